/*
 * Runs an enemy from spawn to death: each frame it steers towards the hero in alternating on and
 * off phases, and it may attack only while touching the hero or a wall. Hits start a timed flash
 * and update the weakened state, which raises the damage it takes. Death notes the position,
 * returns the object to its pool and only then announces itself, ends the game if this was the
 * deciding kill, and hands out gold and quest steps. Because the object is reused, onSpawned puts
 * the per-life flags it covers back to their starting values.
 */
#include "battle/units/Enemy.h"

#include <cmath>
#include <string>

#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/BuffEntity.h"
#include "battle/DamageData.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/MovementStat.h"
#include "battle/Player.h"
#include "battle/PlayerMain.h"
#include "battle/StatType.h"
#include "battle/hud/MetaDroppingRes.h"
#include "battle/units/CharacterAnimationPlayer.h"
#include "battle/units/Hero.h"
#include "battle/units/ISortingOrderTarget.h"
#include "battle/units/IngameResourceHolder.h"
#include "battle/units/MapTree.h"
#include "battle/units/Texts.h"
#include "core/BattleEvents.h"
#include "core/ObjectPooler.h"
#include "core/ResourceLoader.h"
#include "core/UnitEvents.h"
#include "data/QuestData.h"
#include "data/config/BuffCondition.h"
#include "data/config/BuffConditionType.h"
#include "data/config/EnemyAsset.h"
#include "data/config/RoundInfo.h"
#include "engine/core/Trace.h"
#include "engine/tween/Tween.h"
#include "engine/world/Collider2D.h"
#include "engine/world/SkeletonAnimation.h"

namespace game {

namespace {
// The relic whose first condition sets the hp share under which an enemy counts as weakened.
constexpr int weakeningRelicId = 14;

// A null target, a missing module and a missing life all count as dead, so callers need no checks
// of their own.
bool isTargetAlive(IDamageable* target) {
  DamageableModule* module = target ? target->damageableModule() : nullptr;
  const LifeBigNumber* targetLife = module ? module->life() : nullptr;
  return targetLife && targetLife->isAlive();
}

int comingWaveIndex() {
  const BattleController* controller = BattleController::instance();
  return controller ? controller->comingWaveIndex : 0;
}
}  // namespace

// Reads asset rather than enemyAsset, so the id does not depend on initOnce having run; an asset
// of another type gives 0.
int Enemy::enemyId() const {
  const auto* config = dynamic_cast<const EnemyAsset*>(asset.get());
  return config ? config->id() : 0;
}

bool Enemy::isBoss() const { return isBoss_; }

// After death the noted place is used, since the pool may already have moved the object; this
// holds until the next onSpawned clears hasDied_.
engine::Vector3 Enemy::dropPosition() const { return hasDied_ ? deathPosition_ : object().transform().position(); }

void Enemy::initOnce() {
  enemyAsset = std::dynamic_pointer_cast<const EnemyAsset>(asset);
  isBoss_ = enemyAsset && enemyAsset->id() >= FIRST_BOSS_ID;
  lastHitTime = getGameTime() + HIT_FLASH_DURATION;
  Combatant::initOnce();
}

void Enemy::onSpawned() {
  Combatant::onSpawned();
  hasDied_ = false;
  if (engine::SceneObject* effect = effectEnrage.get()) effect->setActive(false);
  isEnraged = false;
  isHitFlashing = false;
  setHitting(false);
  if (CharacterSkeletonPlayer* model = characterPlayer()) {
    model->onSpawned();  // the art's own facing, then the idle
    // Replaces the idle that the model's onSpawned has just started on the same track.
    model->playAnimMove();
  }
  subscribeAnimationEvents();
  isUpdatingDirection = true;
  nextDirectionToggleTime = getGameTime() + UPDATING_MOV_DIR_DURATION;
}

void Enemy::subscribeAnimationEvents() {
  CharacterSkeletonPlayer* model = characterPlayer();
  engine::SkeletonAnimation* skeleton = model ? model->skeletonAnimation.get() : nullptr;
  // A pooled enemy spawns many times with the same skeleton; without this check each spawn would
  // add the handler again and one event would arrive several times.
  if (!skeleton || skeleton == subscribedSkeleton_.get()) return;
  subscribedSkeleton_ = engine::Ref<engine::SkeletonAnimation>(*skeleton);
  skeleton->state().onEvent().add(engine::Ref<Enemy>(*this), &Enemy::onSkeletonEvent);
}

void Enemy::onSkeletonEvent(engine::TrackHandle trackEntry, const engine::SkeletonEvent& event) {
  onAnimationEvent(trackEntry, event);
}

void Enemy::tickFrame() {
  Combatant::tickFrame();
  updateChase();
  updateHitFlash();
}

void Enemy::updateChase() {
  // A lost or dead target is looked up again every frame, so the chase resumes by itself once the
  // hero is alive.
  if (!isTargetAlive(attackingTarget())) updateAttackingTarget();
  IDamageable* target = attackingTarget();
  if (!target) return;
  if (getGameTime() > nextDirectionToggleTime) {
    isUpdatingDirection = !isUpdatingDirection;
    // The duration is added to the planned time, not to the current one, so lateness does not
    // build up: a toggle due at 10.0 but seen at 10.02 still counts from 10.0. At most one toggle
    // happens per frame.
    nextDirectionToggleTime += isUpdatingDirection ? UPDATING_MOV_DIR_DURATION : UNUPDATING_MOV_DIR_DURATION;
  }
  if (isTouchingHero() || !isUpdatingDirection) return;
  MovementModule* movement = movementModule();
  if (!movement) return;
  const engine::Vector3 d = target->centerPoint()->position() - centerPoint()->position();
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // Nearly coinciding centres give a zero direction, as dividing by a length of 0 would yield
  // invalid numbers. Otherwise an offset of (3, 4, 0) has length 5 and gives (0.6, 0.8).
  if (length <= 1e-5f)
    movement->setMovementDirNormalized({0, 0});
  else
    movement->setMovementDirNormalized({d.x / length, d.y / length});
}

void Enemy::updateHitFlash() {
  // Each hit survived moves lastHitTime forward, so quick hits stretch one flash instead of ending
  // it early.
  if (!isHitFlashing || !(getGameTime() - lastHitTime > HIT_FLASH_DURATION)) return;
  isHitFlashing = false;
  setHitting(false);
}

void Enemy::updateAttackingTarget() {
  Player* ledger = player();
  // Without a ledger the target becomes null, and updateChase then stops before steering.
  setAttackingTarget(ledger ? ledger->hero() : nullptr);
  setEnemyState(EnemyTargetType::TargetHero);
}

void Enemy::setEnemyState(EnemyTargetType state) {
  enemyState = state;
  Player* ledger = player();
  if (Hero* hero = ledger ? ledger->hero() : nullptr) hero->setEnemyAttackingBuilding(state == EnemyTargetType::TargetBuilding);
}

bool Enemy::validateBeforeAttacking(int weaponIndex) {
  return Combatant::validateBeforeAttacking(weaponIndex) && (isTouchingHero() || isTouchingWall);
}

// The callback runs at once and does not wait for the animation; the empty completion lets the
// model go back to its idle after the attack.
void Enemy::startAttack(int /*weaponIndex*/, const AttackCallback& callback) {
  if (CharacterSkeletonPlayer* model = characterPlayer()) model->playAnimAttack({});
  if (callback) callback();
}

BuffValueBigNumber Enemy::getFixedAttackPoint(int /*weaponIndex*/) {
  // Stage 3 with wave index 2 gives 3 * 20 + 2 * 5 = 70.
  const int attack = BattleSession::stageId() * 20 + comingWaveIndex() * 5;
  return {BigNumber(static_cast<float>(attack)), 0};
}

float Enemy::getDynamicAttackPoint(int weaponIndex) {
  return Combatant::getDynamicAttackPoint(weaponIndex) + (isEnraged ? ENRAGE_ATTACK_PERCENT : 0.0f);
}

BuffValueBigNumber Enemy::getFixedMaxHp() {
  // The index counts from 0 while the hp lookup is given the index plus one: index 2 asks for 3.
  return {BattleSession::getEnemyHp(BattleSession::stageId(), comingWaveIndex() + 1), 0};
}

float Enemy::getDynamicMovSpeedPercent() {
  const Player* ledger = player();
  const float relics = ledger ? ledger->getEnemyMoveSpeedBuff().percent : 0.0f;
  // The enrage share is added to the relics' share, not multiplied with it.
  return relics + (isEnraged ? ENRAGE_SPEED_PERCENT : 0.0f);
}

float Enemy::getExtraReceivingDamageBuff(IAttacker* /*attacker*/) {
  const Player* ledger = player();
  if (!ledger) return 0;
  // The shares add up: a weakened boss with 0.2 for bosses and 0.1 for weakened enemies takes 0.3
  // extra.
  float percent = 0;
  if (isBoss()) percent += ledger->getOutterBuffValue(BuffEntity::Enemy, StatType::DmgTaken, BuffConditionType::IsBoss).percent;
  if (isWeakened)
    percent += ledger->getOutterBuffValue(BuffEntity::Enemy, StatType::DmgTaken, BuffConditionType::EnemyWeakened).percent;
  return percent;
}

void Enemy::onDamageReceived(IAttacker* attacker, const DamageData& damageData, const WeaponEffect* weaponEffect) {
  Combatant::onDamageReceived(attacker, damageData, weaponEffect);
  ShowingFloatTextEvent::trigger(damageData.isCrit() ? FloatTextType::CritDamage : FloatTextType::NormalDamage,
                                 centerPoint()->position(), damageData.damage().toString());
  setHitting(true);
  const LifeBigNumber* hp = life();
  // A killing hit starts no flash timer, so the tint it set may stay on until onSpawned clears it.
  if (!hp || !hp->isAlive()) return;
  isHitFlashing = true;
  lastHitTime = getGameTime();
  // Judged anew at each hit survived, with a strict comparison: hp exactly at the relic's value is
  // not weakened. A change of hp between hits does not show here until the next one.
  isWeakened = hp->hpPercent() < BattleSession::getBuffConditionRelic(weakeningRelicId).valueFormation.value;
}

void Enemy::setHitting(bool isHitting) {
  Combatant::setHitting(isHitting);
  engine::Transform& body = object().transform();
  // The tween ends at PUNCH_SCALE, so its completion is what brings the body back to scale 1.
  engine::tween::scale(body, PUNCH_SCALE, PUNCH_DURATION)
      .setEase(engine::tween::Ease::OutQuart)
      .setLink(object())
      .onComplete([&body] { body.setLocalScale({1, 1, 1}); });
}

void Enemy::Enrage() {
  // Set before the rebuilds, because the speed and attack getters add their enrage shares only
  // when this flag is true.
  isEnraged = true;
  if (engine::SceneObject* effect = effectEnrage.get()) effect->setActive(true);
  rebuildMovementStatSet(MovementStatType::MovSpeed);
  rebuildWeaponStatSet(0);
}

void Enemy::updateSortingOrder() {
  // One below the order for this height, so a value of 50 becomes 49 for every listed target.
  const int order = BattleSession::getSortingOrderFromPosY(object().transform().position().y) - 1;
  for (ISortingOrderTarget* target : listSortingTarget()) target->setOrderInLayer(order);
}

void Enemy::onTriggerEnter2D(engine::Collider2D& other) {
  Combatant::onTriggerEnter2D(other);
  engine::SceneObject& body = other.object();
  if (body.compareTag(Texts::heroTag)) {
    // The collider may sit on a child of the hero, so the component is searched for up the
    // parents.
    if (Hero* hero = body.getComponentInParent<Hero>()) touchingHero = engine::Ref<Hero>(*hero);
  } else if (body.compareTag(Texts::treeTag)) {
    if (MapTree* tree = body.getComponentInParent<MapTree>()) tree->shake();
  } else if (body.compareTag(Texts::wallTag)) {
    // This flag alone is enough for validateBeforeAttacking to accept an attack without the hero
    // in reach, provided the base check passes.
    isTouchingWall = true;
  }
}

void Enemy::onTriggerExit2D(engine::Collider2D& other) {
  Combatant::onTriggerExit2D(other);
  engine::SceneObject& body = other.object();
  if (body.compareTag(Texts::heroTag))
    touchingHero = {};
  else if (body.compareTag(Texts::wallTag))
    isTouchingWall = false;
}

std::string Enemy::modelAssetKey() const {
  return ResourceLoader::joinPath({Texts::unitModelFolder, Texts::enemyTag, std::to_string(enemyId())});
}

void Enemy::showDeathEffect(engine::Vector3 center) {
  const IngameResourceHolder* holder = IngameResourceHolder::existing();
  ObjectPooler* pool = holder ? holder->effectDie.get() : nullptr;
  if (!pool) return;
  // Only z changes, by -10; x and y stay at the centre passed in.
  pool->pullObject({center.x, center.y, center.z - 10}, nullptr, true);
}

void Enemy::noteDeathPosition() {
  deathPosition_ = object().transform().position();
  hasDied_ = true;
}

void Enemy::die() {
  Combatant::die();
  // Taken before the pool moves the object: the effect and the drops start where it fell.
  noteDeathPosition();
  // Read while the object still stands where it died, since showDeathEffect runs after the return
  // to the pool.
  const engine::Vector3 center = centerPoint()->position();
  BattleController* controller = BattleController::instance();
  if (controller) controller->returnEnemyToPool(*this);
  showDeathEffect(center);
  // The unit names the pooled object: two enemies of one ring point die at one place in one frame.
  engine::trace::emit(Texts::traceEnemyDie, {{"id", enemyId()},
                                             {"unit", object().instanceId()},
                                             {"boss", isBoss()},
                                             {"x", deathPosition_.x},
                                             {"y", deathPosition_.y}});
  // Listeners receive an enemy that has already gone back to the pool, so they should take its
  // place from dropPosition, not from its transform.
  OnEnemyDieEvent::trigger(engine::Ref<Enemy>(*this));
  if (!controller) return;
  // The return to the pool comes before this question, which asks whether enemies remain. A boss
  // wins the game even with others left; an ordinary enemy does so only as the last of a boss
  // round.
  const bool lastOfBossRound = !controller->hasEnemy() && controller->roundInfo && controller->roundInfo->roundBoss;
  if (isBoss() || lastOfBossRound) controller->endGameSlowMotion(GameResult::Win);
  if (MetaDroppingRes* drops = MetaDroppingRes::instance()) {
    drops->dropGold(dropPosition(), [] {
      // The callback captures nothing from this enemy, which may be in use again by then, and
      // looks the ledger up afresh in case it is gone.
      if (PlayerMain* ledger = PlayerMain::instance()) ledger->updateGold(ledger->goldPerEnemy, true);
    });
  }
  QuestData::countStepForQuest(TimedRewardId::QdDefeatEnemies, 1);
  // A boss counts towards both quests, as the step above is taken for every enemy.
  if (isBoss()) QuestData::countStepForQuest(TimedRewardId::QdDefeatBoss, 1);
}

}  // namespace game
