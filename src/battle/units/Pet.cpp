/*
 * Runs the companion's frame as a choice between chasing and wandering, and supplies attack and
 * speed figures that override the Combatant ones. Each frame refreshes the target; with one,
 * chaseStep steers and may call dash, and without one BotPatrol advances the wander leg. dash sets
 * isDashing, and a battle wait begun when the tween completes clears it; until then chaseStep does
 * nothing.
 */
#include "battle/units/Pet.h"

#include <string>

#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/BuffEntity.h"
#include "battle/MovementModule.h"
#include "battle/Player.h"
#include "battle/StatType.h"
#include "battle/WeaponPet.h"
#include "battle/units/BotPatrol.h"
#include "battle/units/CharacterAnimationPlayer.h"
#include "battle/units/Texts.h"
#include "core/ResourceLoader.h"
#include "data/HeroProgressData.h"
#include "engine/core/Trace.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {
/// The equipment categories whose power a pet's attack adds: the pet's own, and the one the
/// hero's weapons add too.
constexpr int petEquipmentCategory = 3;
constexpr int sharedEquipmentCategory = 4;
}  // namespace

// Null when there is no default weapon or it is of another class, so callers test the result.
WeaponPet* Pet::weapon() const { return dynamic_cast<WeaponPet*>(getDefaultWeapon()); }

void Pet::startAttack(int weaponIndex, const AttackCallback& callback) {
  // The stat set at index 0 is rebuilt before the base attack starts, whatever weaponIndex was
  // passed.
  rebuildWeaponStatSet(0);
  Combatant::startAttack(weaponIndex, callback);
  if (CharacterSkeletonPlayer* model = characterPlayer()) model->playAnimAttack({});
}

BuffValueBigNumber Pet::getFixedAttackPoint(int /*weaponIndex*/) {
  return {BattleSession::getEquipmentPower(petEquipmentCategory) + BattleSession::getEquipmentPower(sharedEquipmentCategory),
          0};
}

float Pet::getFixedAttackSpeed(int /*weaponIndex*/) {
  const Player* ledger = player();
  return ledger ? ledger->getPetAttackSpeedBuff().percent : 0;
}

float Pet::getDynamicAttackPoint(int weaponIndex) {
  const Player* ledger = player();
  // The level-up percent is added to the base figure, not multiplied with it; without a player it
  // counts as 0.
  return Combatant::getDynamicAttackPoint(weaponIndex) +
         (ledger ? ledger->getLevelUpBuffValue(BuffEntity::Pet, StatType::AtkMelee).percent : 0);
}

float Pet::getFixedMovSpeed() {
  const Player* ledger = player();
  return ledger ? ledger->getPetMoveSpeedBuff().percent : 0;
}

std::string Pet::modelAssetKey() const {
  return ResourceLoader::joinPath({Texts::petModelFolder, Texts::petModelKind,
                                   std::to_string(HeroProgressData::getMaxPreviewLevel(HeroProgressData::upgradePet))});
}

// ---- Frame ------------------------------------------------------------------------------------------

void Pet::tickFrame() {
  Combatant::tickFrame();
  updateAttackingTarget();
  // The target must be refreshed before this test, because chaseStep and dash use
  // attackingTarget() without checking it for null.
  if (attackingTarget())
    chaseStep();
  else
    BotPatrol::step(*this, wanderTarget, wanderTimeLeft);
}

void Pet::chaseStep() {
  if (isDashing) return;
  MovementModule* movement = movementModule();
  const engine::Vector3 centre = attackingTarget()->centerPoint()->position();
  const engine::Vector3 at = object().transform().position();
  // The direction is set before the distance test because dash reads it back to work out how far
  // past the target to go.
  if (movement) movement->setMovementDirNormalized(BotPatrol::directionTo(at, centre));
  const float dx = centre.x - at.x, dy = centre.y - at.y, dz = centre.z - at.z;
  // Squares are compared, which spares a square root: with a trigger distance of 3, a target 2
  // right and 2 up gives 8 < 9 and starts a dash. Exactly 3 units away does not.
  if (dx * dx + dy * dy + dz * dz < dashTriggerDistance * dashTriggerDistance) dash();
}

void Pet::dash() {
  if (WeaponPet* w = weapon()) w->setActiveCollider(true);
  if (CharacterSkeletonPlayer* model = characterPlayer()) model->playAnimAttack({});
  // The end point is fixed now: a target that dies or leaves during the dash does not move it.
  const engine::Vector3 centre = attackingTarget()->centerPoint()->position();
  MovementModule* movement = movementModule();
  // The direction has to be read before it is zeroed below; read afterwards, it would make the
  // dash stop on the target's centre.
  const engine::Vector2 direction = movement ? movement->movDirectionNormalized() : engine::Vector2{0, 0};
  isDashing = true;
  // Normal movement is stopped so that the tween alone carries the pet.
  if (movement) movement->setMovementDirNormalized({0, 0});
  // A target centred at (2, 0), direction (1, 0) and dashDistance 3 give an end point of (5, 0).
  const engine::Vector3 end{centre.x + direction.x * dashDistance, centre.y + direction.y * dashDistance, centre.z};
  engine::trace::emit(Texts::tracePetDash, {{"x", end.x}, {"y", end.y}});
  const engine::Ref<Pet> self(*this);
  engine::tween::move(transform(), end, DASH_DURATION)
      .setEase(engine::tween::Ease::OutQuad)
      .setLink(object())
      .onComplete([self] {
        // The callbacks hold a Ref and look the pet up again, since it may be gone by the time the
        // tween or the rest ends.
        Pet* pet = self.get();
        if (!pet) return;
        if (BattleController* controller = BattleController::instance())
          controller->wait(pet->restDuration, [self] {
            if (Pet* rested = self.get()) rested->isDashing = false;
          });
        // The trigger goes off as soon as the tween completes, not after the rest, so the resting
        // pet does not strike with it.
        if (WeaponPet* w = pet->weapon()) w->setActiveCollider(false);
      });
}

}  // namespace game
