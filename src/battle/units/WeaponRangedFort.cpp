/*
 * Gives the pool its projectile template once the base set-up is done, and hands each dealt hit to
 * the ranged base before looking up a level-up buff through the player singleton. The lookup
 * changes neither the target nor the damage.
 */
#include "battle/units/WeaponRangedFort.h"

#include <string>

#include "battle/BuffEntity.h"
#include "battle/PlayerMain.h"
#include "battle/StatType.h"
#include "battle/units/Texts.h"
#include "core/ResourceLoader.h"
#include "data/BuildingProgressData.h"
#include "data/config/BuffConditionType.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace game {

// The grade is the last path part, in decimal, so each grade needs a template of its own; nothing
// here falls back to another grade.
std::string WeaponRangedFort::projectilePath(int grade) {
  return ResourceLoader::joinPath({Texts::fortProjectileFolder, Texts::fortProjectileOwner, Texts::fortProjectileKind,
                                   Texts::fortProjectileName, std::to_string(grade)});
}

void WeaponRangedFort::initOnce(IAttacker& attacker, int weaponIndex, WeaponStatSet& statSet) {
  WeaponBigNumber::initOnce(attacker, weaponIndex, statSet);
  projectilePooling.templateAsset =
      engine::Resources::load<engine::Template>(projectilePath(BuildingProgressData::getBuildingGrade(BuildingType::Fort)));
}

void WeaponRangedFort::notifyDamageDealt(IDamageable* target, const DamageData& damageData) {
  WeaponRanged::notifyDamageDealt(target, damageData);
  const PlayerMain* player = PlayerMain::instance();
  // Without a player there are no buffs to ask for, and only the log line is skipped.
  if (player &&
      player->getLevelUpBuffValue(BuffEntity::Building, StatType::LimitCount, BuildingType::Fort, BuffConditionType::OnHit)
              .value > 0)
    engine::log::info(Texts::fortOnHitCount);
}

}  // namespace game
