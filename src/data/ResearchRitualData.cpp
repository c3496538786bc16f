/*
 * Keeps research progress as separate saved preferences and holds no progress in memory, so an
 * unlock shows in the next query. The key builders at the top give each ability, ritual chest,
 * ritual type and trait its own entry, and each setter and its getter must go through the same
 * builder. Learned abilities are joined with the ability list only when buildResearchBuff adds up
 * their buffs. Rituals open in a chain: each one looks at the highest item reached in the ritual
 * before it.
 */
#include "data/ResearchRitualData.h"

#include <algorithm>

#include "core/CommonUtils.h"
#include "core/ResourceLoader.h"
#include "data/BuffTextFormatter.h"
#include "data/PrefReads.h"
#include "data/SaturatingSum.h"
#include "data/Texts.h"
#include "data/config/ResearchAsset.h"
#include "data/config/SoulRitualAsset.h"
#include "lobby/UiListItemAbility.h"

namespace game {

namespace {

std::string abilityKey(int id) { return CommonUtils::FormatString(Texts::researchAbilityKeyFormat, id); }
// The type goes into the key by name, not by number, so renaming an enumerator cuts its saved
// flags off.
std::string chestKey(SoulRitualType type, int id) {
  return CommonUtils::FormatString(Texts::soulRitualChestKeyFormat, engine::enumName(type), id);
}
std::string maxIdKey(SoulRitualType type) {
  return CommonUtils::FormatString(Texts::soulRitualMaxIdKeyFormat, engine::enumName(type));
}
std::string traitKey(ResearchType type, int id) {
  return CommonUtils::FormatString(Texts::traitResearchKeyFormat, engine::enumName(type), id);
}

// The list of the research screen when it is open, else the one of its template.
const UiListItemAbility* abilityList() {
  if (const UiListItemAbility* screen = UiListItemAbility::existing()) return screen;
  return ResourceLoader::getTemplateUiListItemAbility().prototype();
}

}  // namespace

// ---- abilities ----

bool ResearchRitualData::isAbilityUnlocked(int id) { return PrefReads::getBool(abilityKey(id), false); }
void ResearchRitualData::setAbilityUnlocked(int id) { PrefReads::setBool(abilityKey(id), true); }

// The integer division pairs the rings: 0 and 1 cost 10, 2 and 3 cost 20, 4 and 5 cost 30.
int ResearchRitualData::getAbilityPointPrice(int ringIndex) {
  return saturatingInt(static_cast<std::int64_t>(ringIndex / 2) * 10 + 10);
}

// Ring 0 costs 1500, ring 1 costs 10000, ring 2 costs 18500. The product is taken in 64 bits
// because from ring 252645 on the sum passes the int range.
int ResearchRitualData::getAbilityGoldPrice(int ringIndex) {
  return saturatingInt(8500 * static_cast<std::int64_t>(ringIndex) + 1500);
}

BuffTable ResearchRitualData::buildResearchBuff() {
  BuffTable table;
  const UiListItemAbility* list = abilityList();
  if (!list) return table;
  for (std::size_t i = 0; i < list->listHolder.size(); ++i) {
    const AbilityHolder* node = list->listHolder[i].get();
    // The position in the list is the ability's id, so reordering the list hands a learned flag to
    // another ability. An empty entry adds nothing but still uses up its id.
    if (node && isAbilityUnlocked(static_cast<int>(i))) BuffTextFormatter::addBuffTo(table, node->buffFormation);
  }
  return table;
}

// ---- soul rituals and traits ----

const std::vector<SoulRitualRecord>& ResearchRitualData::soulRitualRecords() {
  static const std::vector<SoulRitualRecord> none;
  return none;
}

void ResearchRitualData::setSoulRitualChestClaimed(SoulRitualType type, int id) { PrefReads::setBool(chestKey(type, id), true); }
bool ResearchRitualData::isSoulRitualChestClaimed(SoulRitualType type, int id) {
  return PrefReads::getBool(chestKey(type, id), false);
}

// Replaces the saved id without comparing, so a lower id locks the items above it again.
void ResearchRitualData::setSoulRitualMaxIdUnlocked(SoulRitualType type, int id) { PrefReads::setInt(maxIdKey(type), id); }
int ResearchRitualData::getSoulRitualMaxUnlockedId(SoulRitualType type) { return PrefReads::getInt(maxIdKey(type), 0); }

bool ResearchRitualData::isSoulRitualItemUnlocked(SoulRitualType type, int id) {
  // Items unlock as a run: with 3 saved, ids up to 3 are open and 4 is not. With nothing saved the
  // maximum is 0, so id 0 is open from the start.
  return getSoulRitualMaxUnlockedId(type) >= id;
}

const SoulRitualRecord* ResearchRitualData::getSoulRitualInfo(SoulRitualType type) {
  const auto& records = soulRitualRecords();
  const auto it = std::find_if(records.begin(), records.end(), [type](const auto& r) { return r.ritualType == type; });
  return it == records.end() ? nullptr : &*it;
}

bool ResearchRitualData::isSoulRitualUnlocked(SoulRitualType type) {
  if (type == SoulRitualType::Mage) return true;
  // Stepping back by one makes the enumerator order the opening order, so the values must stay
  // consecutive. Mage returns earlier because it has no ritual before it.
  const auto previous = static_cast<SoulRitualType>(static_cast<std::int32_t>(type) - 1);
  const SoulRitualRecord* record = getSoulRitualInfo(previous);
  // Without a record for the previous ritual this one stays locked.
  return record && isSoulRitualItemUnlocked(previous, record->requiredItemId);
}

std::string ResearchRitualData::getSoulRitualPassName(SoulRitualType ritualType) {
  return CommonUtils::GetString(ritualType, Texts::soulRitualPassSuffix);
}

void ResearchRitualData::setTraitResearchUnlocked(ResearchType researchType, int id) {
  PrefReads::setBool(traitKey(researchType, id), true);
}
bool ResearchRitualData::isTraitResearchUnlocked(ResearchType researchType, int id) {
  return PrefReads::getBool(traitKey(researchType, id), false);
}

std::string ResearchRitualData::getStringResearchEffect(const ResearchAsset& researchAsset) {
  return BuffTextFormatter::getStringBuffEffect(researchAsset.buffFormation, Texts::effectHighlightColor);
}

std::string ResearchRitualData::getStringResearchEffect(const SoulRitualAsset& soulRitualAsset) {
  return BuffTextFormatter::getStringBuffEffect(soulRitualAsset.buffFormation, Texts::effectHighlightColor);
}

}  // namespace game
