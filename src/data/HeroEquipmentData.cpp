/*
 * Keeps all equipment levels in one OwnedLevelStore by packing hero and stat into a single id, and
 * keeps the stone counts under preference keys of their own. init must set the store up before a
 * level is read, and the cap also needs the hero levels of HeroProgressData. Price, stones and
 * level are not tied together here: a caller compares price and reserve, takes the stones and
 * raises the level in separate calls.
 */
#include "data/HeroEquipmentData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/BigNumber.h"
#include "core/CommonUtils.h"
#include "data/HeroProgressData.h"
#include "data/PrefReads.h"
#include "data/SaturatingSum.h"
#include "data/Texts.h"
#include "data/config/HeroAsset.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/PetAsset.h"

namespace game {

namespace {

// Given to the level store as its default ids: no equipment starts out owned.
const std::vector<int> noDefaults;

// The enumerator's name is part of the key, so renaming a profession would leave its saved stones
// under the old key.
std::string professionStoneKey(HeroProfession profession) {
  return CommonUtils::FormatString(Texts::equipmentProfessionStoneKeyFormat, engine::enumName(profession));
}

// Shared by heroes and pets through CombatantAsset. A null asset or a weapon list that is too
// short gives 0, which turns the whole attack formula to 0.
float weaponAttack(const CombatantAsset* asset, std::size_t weapon) {
  if (!asset || asset->listWeapon.size() <= weapon) return 0;
  return asset->listWeapon[weapon].stat.attackPoint.value().toValueFloat();
}

}  // namespace

HeroEquipmentData::HeroEquipmentData() : prefKey_(PrefKey::make(PrefCategory::EquipmentHelper)) {}

void HeroEquipmentData::init() { level_.init(noDefaults, maxEquipmentLevel, {prefKey_}); }

const std::vector<ProfessionEquipmentRule>& HeroEquipmentData::professionRules() {
  static const std::vector<ProfessionEquipmentRule> rules = [] {
    std::vector<ProfessionEquipmentRule> r;
    // Built from the enum's entries, so a new profession gets a row without an edit here. The rows
    // share the same increments: 4 attack, 5 defence, 30 maximum health.
    for (const auto& e : engine::EnumTraits<HeroProfession>::entries) r.push_back({e.value, 4, 5, 30});
    return r;
  }();
  return rules;
}

// ---- levels ----

int HeroEquipmentData::buildHeroEquipmentLevelId(int heroId, StatType statBuff) {
  // Hero 3 with a stat numbered 2 gives 32. The stat's number must stay within 0 to 9, or two
  // pairs would share an id. Levels are filed under these ids, so renumbering StatType would
  // attach saved levels to other stats. The product is taken in 64 bits and cut to int last.
  return saturatingInt(static_cast<std::int64_t>(statBuff) + static_cast<std::int64_t>(heroId) * 10);
}

int HeroEquipmentData::getLevel(int heroId, StatType statBuff) {
  return level().getLevel(buildHeroEquipmentLevelId(heroId, statBuff), 1);
}

void HeroEquipmentData::setLevel(int heroId, StatType statBuff, int newLevel) {
  level().setLevel(buildHeroEquipmentLevelId(heroId, statBuff), newLevel);
}

void HeroEquipmentData::increasingLevel(int heroId, StatType statBuff, int levelUp) {
  // An unwritten level counts as 1, so adding 1 to fresh equipment stores 2. Neither the cap nor
  // the stones are looked at here.
  setLevel(heroId, statBuff, saturatingSum(getLevel(heroId, statBuff), levelUp));
}

int HeroEquipmentData::getMaxLevelCanUpgrade(int heroId) {
  // Hero level 3 allows equipment level 15; from hero level 4 on, 5 x 4 = 20 meets
  // maxEquipmentLevel and the cap stops growing.
  const int heroLevel = HeroProgressData::level().getLevel(heroId, 0);
  return static_cast<int>(std::min<std::int64_t>(5 * static_cast<std::int64_t>(heroLevel), maxEquipmentLevel));
}

bool HeroEquipmentData::isReachedMaxLevelCanUpGrade(int heroId, StatType statBuff) {
  return getLevel(heroId, statBuff) == getMaxLevelCanUpgrade(heroId);
}

int HeroEquipmentData::getPriceStoneUpgrade(int currentLevel) {
  return saturatingInt(2 * static_cast<std::int64_t>(currentLevel) + 1);
}

// ---- stones ----

int HeroEquipmentData::getReserveStone() { return PrefReads::getInt(Texts::equipmentStoneKey, 0); }
void HeroEquipmentData::setReserveStone(int amount) { PrefReads::setInt(Texts::equipmentStoneKey, amount); }
// A negative amount takes stones away. The reserve is not compared with it here, so the caller has
// to do that first.
void HeroEquipmentData::updateReserveStone(int amount) { setReserveStone(saturatingSum(getReserveStone(), amount)); }

int HeroEquipmentData::getReserveStone(HeroProfession profession) {
  return PrefReads::getInt(professionStoneKey(profession), 0);
}
void HeroEquipmentData::setReserveStone(HeroProfession profession, int amount) {
  PrefReads::setInt(professionStoneKey(profession), amount);
}
void HeroEquipmentData::updateReserveStone(HeroProfession profession, int amount) {
  setReserveStone(profession, saturatingSum(getReserveStone(profession), amount));
}

// ---- texts and formulas of the hero screens ----

std::string HeroEquipmentData::getEquipmentEffect(const PetAsset*) { return std::string(Texts::equipmentEffect); }

float HeroEquipmentData::getValueBuffIncrement(HeroProfession profession, StatType buffStat) {
  const auto& rules = professionRules();
  const auto row = std::find_if(rules.begin(), rules.end(), [&](const auto& r) { return r.profession == profession; });
  if (row == rules.end()) return 0;
  switch (buffStat) {
    case StatType::Atk: return row->attackIncrement;
    case StatType::Def: return row->defenseIncrement;
    case StatType::MaxHp: return row->maxHpIncrement;
    default: return 0;
  }
}

BuffValue HeroEquipmentData::getStatBuffValueByLevel(const HeroAsset* heroAsset, StatType statBuff) {
  if (!heroAsset) return BuffValue::zero;
  // Equipment at its starting level 1 adds nothing; level 4 gives 3. The size of one step comes
  // separately, from getValueBuffIncrement.
  return {static_cast<float>(getLevel(heroAsset->id(), statBuff) - 1), 0};
}

const PetAsset* HeroEquipmentData::getPetAsset(int petId) {
  // An asset with the right id but another slot type is passed over and the search goes on.
  return findFirst(PersistenceAsset::instance()->listPetAsset, [petId](const PetAsset& p) {
           return p.id() == petId && p.equipmentType == WeaponSlotType::Pet;
         }).get();
}

float HeroEquipmentData::getAttackEquipmentMelee(int currentLevel, const HeroAsset* heroAsset, float multiplier) {
  // At level 1 the power is 1, leaving multiplier x attack point. At level 2 it is about 8.9,
  // against 8 for the cubic curve of the ranged weapon and the pet.
  return std::pow(static_cast<float>(currentLevel), 3.155f) * multiplier * weaponAttack(heroAsset, 0);
}

float HeroEquipmentData::getAttackEquipmentRange(int currentLevel, const HeroAsset* heroAsset, float multiplier) {
  return std::pow(static_cast<float>(currentLevel), 3.f) * multiplier * weaponAttack(heroAsset, 1);
}

float HeroEquipmentData::getAttackEquipmentPet(int currentLevel, const PetAsset* petAsset, float multiplier) {
  return std::pow(static_cast<float>(currentLevel), 3.f) * multiplier * weaponAttack(petAsset, 0);
}

}  // namespace game
