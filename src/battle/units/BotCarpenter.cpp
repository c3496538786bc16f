/*
 * Each frame this unit checks its target tree, draws another when the old one is gone, and steers
 * at it, or patrols when there is none. Trigger callbacks keep isTouchingTree in step with the
 * current target. That one flag both stops the walk through checkCanBeMoved and opens the attack
 * through validateBeforeAttacking. OnTreeDestroy and die clear the target and the flag together,
 * so the next frame starts afresh. Stats are computed on request from the building progress data
 * and the player's buffs.
 */
#include "battle/units/BotCarpenter.h"

#include <string>

#include "battle/BattleController.h"
#include "battle/DamageData.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/Player.h"
#include "battle/WeaponBigNumber.h"
#include "battle/units/BotPatrol.h"
#include "battle/units/BuildingCarpenter.h"
#include "battle/units/CharacterAnimationPlayer.h"
#include "battle/units/Enemy.h"
#include "battle/units/MapTree.h"
#include "battle/units/StageMap.h"
#include "battle/units/Texts.h"
#include "core/EventListenerExtensions.h"
#include "core/ResourceLoader.h"
#include "data/BuildingProgressData.h"
#include "data/config/BuildingAsset.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "engine/world/Collider2D.h"

namespace game {

namespace {

// A null tree and a tree without a life both count as not standing, so callers can pass an empty
// target straight in.
bool isStanding(const MapTree* tree) {
  const LifeBigNumber* hp = tree ? tree->life() : nullptr;
  return hp && hp->isAlive();
}

// The tag is tested first, so the parent search runs only for tree colliders. The collider may sit
// on a child object, which is why MapTree is looked up through the parents.
MapTree* treeOf(engine::Collider2D& collider) {
  engine::SceneObject& body = collider.object();
  return body.compareTag(Texts::treeTag) ? body.getComponentInParent<MapTree>() : nullptr;
}

/// The building type of the bot's asset; BotCarpenter before the first set-up.
BuildingType assetType(const CombatantAsset* asset) {
  // A dynamic_cast of null gives null, so a missing asset and an asset of another class both take
  // the fallback.
  const auto* config = dynamic_cast<const BuildingAsset*>(asset);
  return config ? config->buildingType : BuildingType::BotCarpenter;
}

}  // namespace

void BotCarpenter::setTargetTree(MapTree* tree) {
  targetTree_ = tree ? engine::Ref<MapTree>(*tree) : engine::Ref<MapTree>();
}

std::shared_ptr<const BuildingAsset> BotCarpenter::buildingAsset() const {
  return std::dynamic_pointer_cast<const BuildingAsset>(asset);
}

// Looked up again on each call and not cached here, so a stat computed after an upgrade uses the
// new level.
int BotCarpenter::buildingLevel() const { return BuildingProgressData::getLevelBuilding(assetType(asset.get())); }

int BotCarpenter::buildingGrade() const { return BuildingProgressData::getBuildingGrade(assetType(asset.get())); }

void BotCarpenter::recoveryFullHp() {
  // The argument is a share of the maximum, so 1 stands for 100 percent.
  if (LifeBigNumber* hp = life()) hp->healHpPercent(1);
}

// ---- Work ---------------------------------------------------------------------------------------------

void BotCarpenter::updateAttackingTarget() {
  // A living target is kept, so the random draw happens only after a tree falls or when there is
  // none yet.
  if (isStanding(targetTree_.get())) return;
  targetTree_ = {};
  const BattleController* controller = BattleController::instance();
  const StageMap* map = controller ? controller->stageMap.get() : nullptr;
  if (!map || map->listMapTree.empty()) return;
  // The empty list has already returned, so there is at least one index to draw. The drawn tree's
  // life is not checked here: one that is down fails isStanding on the next call and is replaced
  // then.
  const int pick = engine::Random::range(0, static_cast<int>(map->listMapTree.size()));
  targetTree_ = map->listMapTree[static_cast<std::size_t>(pick)];
}

void BotCarpenter::tickFrame() {
  Combatant::tickFrame();
  // This must come before the steering below, which would otherwise aim at a tree that is already
  // down for one more frame.
  updateAttackingTarget();
  if (const MapTree* tree = targetTree_.get()) {
    if (MovementModule* movement = movementModule())
      movement->setMovementDirNormalized(BotPatrol::directionTo(centerPoint()->position(), tree->centerPoint()->position()));
    // Returning here keeps the patrol from overwriting the direction just set, and leaves
    // patrolTimeLeft frozen while there is a tree.
    return;
  }
  BotPatrol::step(*this, patrolPoint, patrolTimeLeft);
}

// Both conditions are needed: the flag alone does not show that the tree still has life.
bool BotCarpenter::validateBeforeAttacking(int /*weaponIndex*/) { return isStanding(targetTree_.get()) && isTouchingTree; }

void BotCarpenter::startAttack(int /*weaponIndex*/, const AttackCallback& callback) {
  if (CharacterSkeletonPlayer* model = characterPlayer()) model->playAnimAttack({});
  // The damage is dealt within this call and does not wait for the clip to reach a certain frame.
  // The callback follows, so whoever is told of the strike finds the hit already made.
  if (WeaponBigNumber* weapon = getDefaultWeapon()) weapon->dealDamageTo(targetTree_.get());
  // Calling an empty std::function throws, hence the test.
  if (callback) callback();
}

void BotCarpenter::onTriggerEnter2D(engine::Collider2D& other) {
  Combatant::onTriggerEnter2D(other);
  // Brushing past other trees on the way must not stop the walk, so only the current target sets
  // the flag.
  if (MapTree* tree = treeOf(other); tree && tree == targetTree_.get()) isTouchingTree = true;
}

void BotCarpenter::onTriggerExit2D(engine::Collider2D& other) {
  Combatant::onTriggerExit2D(other);
  if (MapTree* tree = treeOf(other); tree && tree == targetTree_.get()) isTouchingTree = false;
}

void BotCarpenter::onEvent(OnTreeDestroy e) {
  // The event can concern any tree, so those that are not this bot's target are ignored.
  if (!e.tree || e.tree.get() != targetTree_.get()) return;
  targetTree_ = {};
  // The flag has to be reset here: with the target cleared, onTriggerExit2D can no longer match
  // the fallen tree, and a flag left true would keep checkCanBeMoved false.
  isTouchingTree = false;
}

void BotCarpenter::onEnable() {
  Combatant::onEnable();
  startEventListener<OnTreeDestroy>(*this);
}

void BotCarpenter::onDisable() {
  stopEventListener<OnTreeDestroy>(*this);
  Combatant::onDisable();
}

// ---- Hits and death -------------------------------------------------------------------------------------

void BotCarpenter::onDamageReceived(IAttacker* attacker, const DamageData& damageData, const WeaponEffect* /*weaponEffect*/) {
  // Attackers that are not an Enemy, a null one included, fail the cast and get nothing back.
  auto* enemy = dynamic_cast<Enemy*>(attacker);
  DamageableModule* module = enemy ? enemy->damageableModule() : nullptr;
  if (!module) return;
  const Player* ledger = player();
  // The percent is a fraction: a hit of 40 with a reflect of 0.25 returns 10.
  const float percent = ledger ? ledger->getBotReflectDamageBuff(buildingType()).percent : 0.f;
  // Even a reflect of 0 is a hit: the enemy shows its 0 and flashes.
  module->takeDamage(this, DamageData::make(damageData.damage() * percent), nullptr);
}

void BotCarpenter::die() {
  Combatant::die();
  engine::trace::emit(Texts::traceBotDie, {{"type", engine::enumName(buildingType())}});
  // A carpenter at zero life stops: hidden at once, so it draws no tree and chops no more.
  targetTree_ = {};
  isTouchingTree = false;
  object().setActive(false);
  BuildingCarpenter::removeDeadBotCarpenter(*this);
}

// ---- Stats ----------------------------------------------------------------------------------------------

BuffValueBigNumber BotCarpenter::getFixedAttackPoint(int /*weaponIndex*/) {
  return {BuildingProgressData::getBuildingAtkPower(BuildingType::BotCarpenter, buildingLevel(), buildingGrade()), 0};
}

BuffValueBigNumber BotCarpenter::getFixedMaxHp() {
  return {BuildingProgressData::getHpValueBuff(buildingLevel(), buildingGrade()), 0};
}

// The two buffs are added, not multiplied: 0.2 and 0.1 give 0.3. Without a player there is no
// bonus.
float BotCarpenter::getDynamicAttackPoint(int /*weaponIndex*/) {
  const Player* ledger = player();
  if (!ledger) return 0;
  return ledger->getBuildingAttackMeleeBuff(buildingType()).percent + ledger->getBotAttackBuff(buildingType()).percent;
}

float BotCarpenter::getDynamicAttackSpeed(int /*weaponIndex*/) {
  const Player* ledger = player();
  return ledger ? ledger->getBuildingAttackSpeedBuff(buildingType()).percent : 0;
}

float BotCarpenter::getDynamicMaxHp() {
  const Player* ledger = player();
  return ledger ? ledger->getBuildingMaxHpBuff(buildingType()).percent : 0;
}

// The bot's own buff and the bonus shared by recruited bots add up: 0.1 and 0.06 give 0.16.
float BotCarpenter::getDynamicMovSpeedPercent() {
  const Player* ledger = player();
  return (ledger ? ledger->getBotMoveSpeedBuff(buildingType()).percent : 0) + BotPatrol::botCountMoveBonus();
}

std::string BotCarpenter::modelAssetKey() const {
  return ResourceLoader::joinPath({Texts::unitModelFolder, Texts::buildingTag, engine::enumName(buildingType()),
                                   std::to_string(BuildingProgressData::getBuildingPreviewId(buildingType()))});
}

}  // namespace game
