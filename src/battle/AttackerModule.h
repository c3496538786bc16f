#pragma once
// AttackerModule: owns a unit's weapons. It builds one WeaponStatSet per weapon from the unit's
// configuration and the owner's fixed buffs, hands weapon i stat set i, and rebuilds stats from
// the owner's dynamic buffs when asked.
#include <vector>

#include "battle/CombatantInterfaces.h"
#include "battle/WeaponStatSet.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class WeaponBigNumber;

class AttackerModule : public engine::Behaviour {
 public:
  /// Set on the template; the same list reaches every weapon and projectile of the unit.
  SharedTargetTags listTargetTag;

  /// Once per unit: keeps the owner, builds the stat sets, then gives each weapon (on this
  /// object and its active children, in hierarchy order) the tags, its enabled state and set i.
  AttackerModule& initOnce(IAttacker& attacker, const std::vector<WeaponStatSet>& assetWeapons);
  /// Every weapon's onSpawned, in order; stats are not rebuilt.
  void onSpawned();
  /// The owner's dynamic buff of that stat onto weapon i's stat; then, when asked, the weapon's
  /// onStatUpdated (also for a type the table does not know).
  void rebuildStat(int weaponIndex, WeaponStatType statType, bool applyChangeImmediately);
  /// Every stat in value order, then the knockback effect.
  void rebuildStatSet(int weaponIndex);
  void setWeaponEnabled(int weaponIndex, bool isEnabled);

  /// The first weapon, or none.
  WeaponBigNumber* defaultWeapon() const;
  WeaponBigNumber* weapon(int weaponIndex) const;
  int weaponCount() const { return static_cast<int>(listWeaponInstance_.size()); }
  const std::vector<WeaponStatSet>& listWeaponStatSet() const { return listWeaponStatSet_; }
  IAttacker* attacker() const { return attacker_; }

 private:
  void buildStatSets(const std::vector<WeaponStatSet>& assetWeapons);
  void initWeapons();

  std::vector<WeaponStatSet> listWeaponStatSet_;
  std::vector<engine::Ref<WeaponBigNumber>> listWeaponInstance_;
  IAttacker* attacker_ = nullptr;
};

}  // namespace game
