/*
 * Drives a bot's frame, its fight and its death. Each frame the base step runs, the target is
 * refreshed, and the bot then chases or patrols. Trigger and enemy-death callbacks keep
 * isTouchingTarget in step with the attacking target; that flag permits the strike and, through
 * checkCanBeMoved, holds the bot in place. Level, grade and model follow from the building type
 * read out of the asset, so the asset has to be set before those answers mean anything.
 */
#include "battle/units/BotAttackEnemy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleController.h"
#include "battle/DamageData.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/Player.h"
#include "battle/units/BotPatrol.h"
#include "battle/units/CharacterAnimationPlayer.h"
#include "battle/units/Enemy.h"
#include "battle/units/Texts.h"
#include "core/EventListenerExtensions.h"
#include "core/ResourceLoader.h"
#include "data/BuildingProgressData.h"
#include "data/config/BuildingAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "engine/world/Collider2D.h"

namespace game {

namespace {

// A null target, or one without a module or life, counts as dead, so callers need no null check of
// their own.
bool isAlive(const IDamageable* target) {
  const DamageableModule* module = target ? target->damageableModule() : nullptr;
  const LifeBigNumber* hp = module ? module->life() : nullptr;
  return hp && hp->isAlive();
}

/// The damageable the collider belongs to when it carries the enemy tag.
IDamageable* enemyOf(engine::Collider2D& collider) {
  engine::SceneObject& body = collider.object();
  // The tag is tested on the collider's own object, while the Enemy is looked up through its
  // parents; an untagged child collider of an enemy is therefore ignored.
  if (!body.compareTag(Texts::enemyTag)) return nullptr;
  return body.getComponentInParent<Enemy>();
}

}  // namespace

std::shared_ptr<const BuildingAsset> BotAttackEnemy::buildingAsset() const {
  return std::dynamic_pointer_cast<const BuildingAsset>(asset);
}

BuildingType BotAttackEnemy::buildingType() const {
  // No asset, or one that is not a building asset, gives None.
  const auto* config = dynamic_cast<const BuildingAsset*>(asset.get());
  return config ? config->buildingType : BuildingType::None;
}

int BotAttackEnemy::buildingLevel() const { return BuildingProgressData::getLevelBuilding(buildingType()); }

int BotAttackEnemy::buildingGrade() const { return BuildingProgressData::getBuildingGrade(buildingType()); }

void BotAttackEnemy::recoveryFullHp() {
  if (LifeBigNumber* hp = life()) hp->healHpPercent(1);
}

void BotAttackEnemy::resetEnemyTarget() { setAttackingTarget(nullptr); }

DamageData BotAttackEnemy::buildReflectDamage(const DamageData& received) const {
  const Player* ledger = player();
  const float percent = ledger ? ledger->getBotReflectDamageBuff(buildingType()).percent : 0.f;
  // 40 received at a percent of 0.25 reflects 10; without a ledger it reflects 0.
  return DamageData::make(received.damage() * percent);
}

bool BotAttackEnemy::isInsideChaseSquare(engine::Vector3 point) const {
  // Y grows upwards, so the top left corner has the larger y. Points on the border are outside:
  // around (0, 0), (4.9, -4.9) is in and (5, 0) is not.
  return point.x > chaseTopLeft.x && point.x < chaseBottomRight.x && point.y < chaseTopLeft.y &&
         point.y > chaseBottomRight.y;
}

// ---- Set-up and frame -----------------------------------------------------------------------------

void BotAttackEnemy::initOnce() {
  Combatant::initOnce();
  const engine::Vector3 centre = BotPatrol::bonfirePosition();
  // A bonfire at (2, 3) gives the corners (-3, 8) and (7, -2).
  chaseTopLeft = {centre.x - CHASE_HALF_SIDE, centre.y + CHASE_HALF_SIDE, 0};
  chaseBottomRight = {centre.x + CHASE_HALF_SIDE, centre.y - CHASE_HALF_SIDE, 0};
}

void BotAttackEnemy::onSpawned() {
  Combatant::onSpawned();
  mayChase = true;
  // Counted from now, so each spawn starts with a whole chase phase whatever deadline an earlier
  // one left.
  nextPhaseTime = getGameTime() + UPDATING_MOV_DIR_DURATION;
}

void BotAttackEnemy::tickFrame() {
  Combatant::tickFrame();
  // Before the chase step, which reads the target chosen here.
  updateAttackingTarget();
  updateBotChase();
}

void BotAttackEnemy::updateBotChase() {
  if (getGameTime() > nextPhaseTime) {
    mayChase = !mayChase;
    // Added to the old deadline rather than to the current time, so a late frame does not shift
    // the rhythm. A spawn at 10 chases until 12, patrols until 13 and chases until 15.
    nextPhaseTime += mayChase ? UPDATING_MOV_DIR_DURATION : UNUPDATING_MOV_DIR_DURATION;
  }
  IDamageable* target = attackingTarget();
  if (target && mayChase && !isTouchingTarget) {
    const engine::Vector3 at = target->centerPoint()->position();
    if (isInsideChaseSquare(at)) {
      if (MovementModule* movement = movementModule())
        movement->setMovementDirNormalized(BotPatrol::directionTo(object().transform().position(), at));
      // Returns even without a movement module; falling through would run the patrol step during a
      // chase.
      return;
    }
  }
  BotPatrol::step(*this, patrolPoint, patrolTimeLeft);
}

void BotAttackEnemy::onEnable() {
  Combatant::onEnable();
  startEventListener<OnEnemyDieEvent>(*this);
}

void BotAttackEnemy::onDisable() {
  // Reverse order of onEnable: the listener goes before the base shuts down.
  stopEventListener<OnEnemyDieEvent>(*this);
  Combatant::onDisable();
}

// ---- Fight ------------------------------------------------------------------------------------------

bool BotAttackEnemy::validateBeforeAttacking(int /*weaponIndex*/) {
  return isAlive(attackingTarget()) && isTouchingTarget;
}

void BotAttackEnemy::startAttack(int /*weaponIndex*/, const AttackCallback& callback) {
  if (CharacterSkeletonPlayer* model = characterPlayer()) model->playAnimAttack({});
  // A debug line; skipped whole when info lines go nowhere, so a fight allocates nothing then.
  if (engine::log::threshold() == engine::LogLevel::Info) {
    const auto* enemy = dynamic_cast<const Enemy*>(attackingTarget());
    engine::log::info(std::string(Texts::botAttackLog) + object().name() + " -> " +
                      (enemy ? enemy->object().name() : std::string("-")));
  }
  // The strike does not wait for the clip started above.
  if (callback) callback();
}

BuffValueBigNumber BotAttackEnemy::getFixedAttackPoint(int /*weaponIndex*/) {
  return {BuildingProgressData::getBuildingAtkPower(buildingType(), buildingLevel(), buildingGrade()), 0};
}

BuffValueBigNumber BotAttackEnemy::getFixedMaxHp() {
  return {BuildingProgressData::getHpValueBuff(buildingLevel(), buildingGrade()), 0};
}

std::string BotAttackEnemy::modelAssetKey() const {
  const BuildingType type = buildingType();
  return ResourceLoader::joinPath({Texts::unitModelFolder, Texts::buildingTag, engine::enumName(type),
                                   std::to_string(BuildingProgressData::getBuildingPreviewId(type))});
}

void BotAttackEnemy::onTriggerEnter2D(engine::Collider2D& other) {
  Combatant::onTriggerEnter2D(other);
  IDamageable* enemy = enemyOf(other);
  // Compared with the current target, so other enemies crossing the trigger leave the flag alone.
  if (enemy && enemy == attackingTarget() && isAlive(enemy)) isTouchingTarget = true;
}

void BotAttackEnemy::onTriggerExit2D(engine::Collider2D& other) {
  Combatant::onTriggerExit2D(other);
  IDamageable* enemy = enemyOf(other);
  // No life check here, unlike on entry: a dead target that leaves must be forgotten too.
  if (!enemy || enemy != attackingTarget()) return;
  resetEnemyTarget();
  isTouchingTarget = false;
}

void BotAttackEnemy::onEvent(OnEnemyDieEvent e) {
  const Enemy* dead = e.enemy.get();
  // Every enemy's death arrives here, and only the bot's own target matters. If the flag stayed
  // set after that death, checkCanBeMoved would keep the bot standing.
  if (!dead || static_cast<const IDamageable*>(dead) != attackingTarget()) return;
  resetEnemyTarget();
  isTouchingTarget = false;
}

void BotAttackEnemy::die() {
  Combatant::die();
  engine::trace::emit(Texts::traceBotDie, {{"type", engine::enumName(buildingType())}});
  object().setActive(false);
  // The sweep also removes references whose bot no longer exists.
  if (BattleController* controller = BattleController::instance())
    std::erase_if(controller->listBotAttackEnemy,
                  [this](const engine::Ref<BotAttackEnemy>& b) { return !b || b.get() == this; });
  // Leaves the barracks' list before the event, so listeners to OnBotDie no longer find the bot
  // there.
  leaveBarracks();
  OnBotDie::trigger(engine::Ref<BotAttackEnemy>(*this));
}

}  // namespace game
