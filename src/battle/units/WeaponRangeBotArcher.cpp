/*
 * Set-up and target loss both run the ranged base first and then add one step each: the pool's
 * arrow template, and the owner's target.
 */
#include "battle/units/WeaponRangeBotArcher.h"

#include "battle/CombatantInterfaces.h"
#include "battle/units/Texts.h"
#include "core/ResourceLoader.h"
#include "data/BuildingProgressData.h"
#include "data/config/BuildingType.h"
#include "engine/io/Resources.h"

namespace game {

std::string WeaponRangeBotArcher::arrowPath(int grade) {
  return ResourceLoader::joinPath({Texts::unitModelFolder, Texts::botProjectileFolder, Texts::buildingTag,
                                   Texts::botArrowKind, std::to_string(grade)});
}

void WeaponRangeBotArcher::initOnce(IAttacker& attacker, int weaponIndex, WeaponStatSet& statSet) {
  WeaponRanged::initOnce(attacker, weaponIndex, statSet);
  // Assigned after the base set-up, so the template of the current grade is the one that stays.
  projectilePooling.templateAsset =
      engine::Resources::load<engine::Template>(arrowPath(BuildingProgressData::getBuildingGrade(BuildingType::BotArcher)));
}

void WeaponRangeBotArcher::onTargetLost(IDamageable* target) {
  WeaponRanged::onTargetLost(target);
  IAttacker* owner = attacker();
  // The owner may already aim at something else; the comparison keeps this loss from wiping that
  // newer target.
  if (owner && target && owner->attackingTarget() == target) owner->setAttackingTarget(nullptr);
}

}  // namespace game
