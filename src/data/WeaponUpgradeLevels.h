#pragma once
// The upgrade level of each weapon slot and its price: 2^level × multiplier × base once the
// weapon is unlocked; the ranged weapon and the pet cost multiplier × base to unlock. A level is
// read once and cached for the rest of the process.
#include <map>

#include "data/config/WeaponSlotType.h"

namespace game::WeaponUpgradeLevels {

/// None 1, MeleeWeapon 1, RangeWeapon 1.5, Pet 2.
std::map<WeaponSlotType, float>& priceMultipliers();
/// The saved level (default 1), cached from the first read.
int getLevel(WeaponSlotType type);
/// Sets the cache, writes and saves.
void setLevel(WeaponSlotType type, int newLevel);
/// Cut toward zero and held to the int range.
int getPrice(WeaponSlotType type, int basePrice);

}  // namespace game::WeaponUpgradeLevels
