/*
 * Prices the next step of a weapon slot from its cached level, its multiplier and, for two slots,
 * a saved unlock flag. Levels and multipliers share one static slot. Change levels through
 * setLevel, because a direct write to Prefs is not seen once the level is cached.
 */
#include "data/WeaponUpgradeLevels.h"

#include <cmath>
#include <string>

#include "data/SaturatingSum.h"
#include "data/Texts.h"
#include "engine/core/StaticRegistry.h"
#include "engine/io/Prefs.h"

namespace game::WeaponUpgradeLevels {

namespace {
struct State {
  std::map<WeaponSlotType, int> levels;
  std::map<WeaponSlotType, float> priceMultipliers{{WeaponSlotType::None, 1.f},
                                                   {WeaponSlotType::MeleeWeapon, 1.f},
                                                   {WeaponSlotType::RangeWeapon, 1.5f},
                                                   {WeaponSlotType::Pet, 2.f}};
};
engine::StaticSlot<State> state("WeaponUpgradeLevels");

std::string levelKey(WeaponSlotType type) { return std::string(Texts::weaponLevelPrefix) + engine::enumName(type); }

bool isUnlocked(WeaponSlotType type) {
  // Any type but RangeWeapon reads the pet's flag, so callers must check that the slot is lockable
  // first, as getPrice does.
  const std::string_view key = type == WeaponSlotType::RangeWeapon ? Texts::rangeWeaponUnlockedKey : Texts::petUnlockedKey;
  return engine::Prefs::getInt(key, 0) == 1;
}
}  // namespace

// The reference is to the live map, so a change made through it alters later prices.
std::map<WeaponSlotType, float>& priceMultipliers() { return state->priceMultipliers; }

int getLevel(WeaponSlotType type) {
  auto& levels = state->levels;
  auto it = levels.find(type);
  if (it == levels.end()) it = levels.emplace(type, engine::Prefs::getInt(levelKey(type), 1)).first;
  return it->second;
}

void setLevel(WeaponSlotType type, int newLevel) {
  state->levels[type] = newLevel;
  engine::Prefs::setInt(levelKey(type), newLevel);
  engine::Prefs::save();
}

int getPrice(WeaponSlotType type, int basePrice) {
  const auto& multipliers = state->priceMultipliers;
  const auto it = multipliers.find(type);
  const float price = (it == multipliers.end() ? 1.f : it->second) * static_cast<float>(basePrice);
  const bool lockable = type == WeaponSlotType::RangeWeapon || type == WeaponSlotType::Pet;
  if (lockable && !isUnlocked(type)) return saturatingCut(price);
  // RangeWeapon at base 100 costs 150 while locked. Unlocked at level 3 it costs 8 × 150 = 1200.
  return saturatingCut(static_cast<double>(std::pow(2.f, static_cast<float>(getLevel(type))) * price));
}

}  // namespace game::WeaponUpgradeLevels
