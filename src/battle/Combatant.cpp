/*
 * Runs a unit from set-up through its battle frames to its death, linking its modules, timed
 * effects, model and detected targets. setData stores the asset, builds the unit on first use and
 * then starts the spawn; from onEnable to onDisable the battle's frame callbacks drive tickFrame.
 * A hit with knockback becomes a timed effect, whose notices make the movement module rebuild its
 * speed, for which the getDynamicMovSpeed methods supply the current effect values. Modules,
 * effect holder and model are each optional, so the methods check for them before use.
 */
#include "battle/Combatant.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/AttackerModule.h"
#include "battle/BattleSession.h"
#include "battle/DamageableModule.h"
#include "battle/EffectBehaviourNonMarker.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/PlayerMain.h"
#include "battle/Texts.h"
#include "battle/WeaponBigNumber.h"
#include "battle/WeaponEffect.h"
#include "battle/units/CharacterAnimationPlayer.h"
#include "battle/units/ISortingOrderTarget.h"
#include "battle/units/MovementProbeBehaviour.h"
#include "core/ResourceLoader.h"
#include "data/HeroProgressData.h"
#include "data/config/BuffCondition.h"
#include "data/config/CombatantAsset.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/world/Collider2D.h"
#include "engine/world/SkeletonData.h"

namespace game {

Combatant::Combatant() : knockbackEffectStat(EffectStackType::NoStackLonger, 0, KNOCKBACK_DURATION, 0) {}

Combatant::~Combatant() = default;

// ---- Set-up -----------------------------------------------------------------------------------

void Combatant::setData(std::shared_ptr<const CombatantAsset> newAsset) {
  // The asset has to be in place first, because initOnce reads the module configurations from it.
  asset = std::move(newAsset);
  if (!isInitialized) {
    // Set before the call, so a setData reached from inside initOnce would not build the unit a
    // second time. A reused unit skips the building and goes straight to onSpawned.
    isInitialized = true;
    initOnce();
  }
  onSpawned();
}

void Combatant::initOnce() {
  // All three modules are looked up before one is initialised, so each initOnce below, which
  // receives this unit, can already reach the others through the accessors.
  movementModule_ = object().getComponentInChildren<MovementModule>();
  damageableModule_ = object().getComponentInChildren<DamageableModule>();
  attackerModule_ = object().getComponentInChildren<AttackerModule>();
  // Stands in for a null asset so that the modules still get a configuration. It is static because
  // the references handed out below must not point at a local that dies with this call.
  static const CombatantAsset noAsset;
  const CombatantAsset& config = asset ? *asset : noAsset;
  if (movementModule_) movementModule_->initOnce(*this, config.movementStat);
  if (damageableModule_) damageableModule_->initOnce(*this, config.damageableStat);
  if (attackerModule_) attackerModule_->initOnce(*this, config.listWeapon);
  createEffectHolder();
  loadModel();
}

void Combatant::createEffectHolder() {
  // The holder hangs under the scaler when there is one, else directly under the unit.
  effectBehaviour_ = engine::instantiate(ResourceLoader::getTemplateEffectBehaviourNonMarker(),
                                         scaler ? scaler.get() : &object().transform());
  EffectBehaviourNonMarker* holder = effectBehaviour_.get();
  if (!holder) return;
  holder->setCallback([this](NonMarkerEffectType type, EffectAction action) { onNonMarkerEffectChanged(type, action); });
  // The growth is negative, so the value shrinks while the effect runs: a knockback of 20 is down
  // to 14 after half a second.
  holder->initEffectData(NonMarkerEffectType::Knockback).setGrowing(-KNOCKBACK_DECAY_SPEED);
  holder->initEffectData(NonMarkerEffectType::Invincible);
}

void Combatant::loadModel() {
  const std::string key = modelAssetKey();
  // Without a key or a slot the method ends before sorting targets are collected, and
  // updateSortingOrder then has nothing to set.
  if (key.empty()) return;
  engine::Transform* slot = scaler && scaler->childCount() > 0 ? &scaler->child(0) : nullptr;
  if (!slot) {
    engine::log::error("Combatant: '" + object().name() + "' has no model slot under its scaler for '" + key + "'");
    return;
  }
  characterPlayer_ = engine::instantiate(engine::Resources::loadTemplate<CharacterSkeletonPlayer>(key), slot);
  if (CharacterSkeletonPlayer* model = characterPlayer_.get()) {
    model->object().transform().setAsFirstSibling();
    model->setFlipXTransform(*slot);
  }
  // The list holds raw pointers, so those from an earlier load are dropped before the new search.
  // Inactive children are included, so a part that is switched on later already receives its
  // order.
  listSortingTarget_.clear();
  object().getComponentsInChildren<ISortingOrderTarget>(listSortingTarget_, engine::Search::IncludeInactive);
}

void Combatant::onSpawned() {
  // Restarted at each spawn: a pooled unit would otherwise keep a due time from its last life, and
  // checkSecondTick would fire on frame after frame to catch up. A spawn at 40.3 makes the first
  // refresh due after 41.3.
  nextSecondTime = getGameTime() + 1;
  if (movementModule_) movementModule_->onSpawned();
  if (damageableModule_) damageableModule_->onSpawned();
  if (attackerModule_) attackerModule_->onSpawned();
}

// ---- Accessors --------------------------------------------------------------------------------

LifeBigNumber* Combatant::life() const { return damageableModule_ ? damageableModule_->life() : nullptr; }

WeaponBigNumber* Combatant::getDefaultWeapon() const {
  return attackerModule_ ? attackerModule_->defaultWeapon() : nullptr;
}

Player* Combatant::player() { return PlayerMain::instance(); }

float Combatant::getGameTime() { return BattleSession::timeGetter()(); }

float Combatant::getGameDeltaTime() { return BattleSession::deltaTimeGetter()(); }

float Combatant::getMultiplierBuff(int id, std::string_view targetKey) {
  return BattleSession::checkCondition(targetKey, BattleSession::getBuffConditionRelic(id)).multiplier;
}

// Falls back to the unit's root, so the result is not null here; updateAttackingTarget relies on
// that and dereferences it unchecked.
engine::Transform* Combatant::centerPoint() const {
  engine::Transform* point = centerPoint_.get();
  return point ? point : &object().transform();
}

void Combatant::setCenterPoint(engine::Transform* point) {
  centerPoint_ = point ? engine::Ref<engine::Transform>(*point) : engine::Ref<engine::Transform>();
}

void Combatant::rebuildWeaponStatSet(int weaponIndex) {
  if (attackerModule_) attackerModule_->rebuildStatSet(weaponIndex);
}

void Combatant::rebuildLifeStatSet(DamageableStatType statType) {
  if (damageableModule_) damageableModule_->rebuildStat(statType);
}

void Combatant::rebuildMovementStatSet(MovementStatType statType) {
  if (movementModule_) movementModule_->rebuildStat(statType);
}

// ---- Owner answers ----------------------------------------------------------------------------

float Combatant::getExtraReceivingDamageBuff(IAttacker* /*attacker*/) { return 0; }

bool Combatant::validateBeforeTakeDamage(IAttacker* /*attacker*/, const DamageData& /*damageData*/) {
  // Read afresh for each hit, so nothing has to be rebuilt when the effect starts or ends. Before
  // the effect holder exists the answer is true.
  return !isEffectActive(NonMarkerEffectType::Invincible);
}

// A knockback lands only when its end is later than the running one's (NoStackLonger, 1 s); the
// effect decays by KNOCKBACK_DECAY_SPEED a second and each of its notices rebuilds the speed.
void Combatant::onDamageReceived(IAttacker* /*attacker*/, const DamageData& /*damageData*/,
                                 const WeaponEffect* weaponEffect) {
  if (!weaponEffect || weaponEffect->knockback.value() == 0) return;
  // Only the strength changes from hit to hit; the duration stays as constructed. With a knockback
  // running from 10.0 to 11.0, a hit at 10.4 would end at 11.4 and replaces it even if weaker,
  // while a second hit at 10.0 ends no later and is refused.
  knockbackEffectStat.value = weaponEffect->knockback.value();
  applyEffect(NonMarkerEffectType::Knockback, knockbackEffectStat);
}

float Combatant::getDynamicMovSpeedValue() {
  if (!isEffectActive(NonMarkerEffectType::Knockback)) return 0;
  // The minus sign turns a positive knockback against the unit's movement. A value of 7.8 gives
  // -7, and once it has decayed below 1 the push is zero although the effect is still active.
  return -std::trunc(effectValue(NonMarkerEffectType::Knockback));
}

float Combatant::getDynamicMovSpeedPercent() {
  if (!isEffectActive(NonMarkerEffectType::MovSpeed)) return 0;
  // Truncation goes toward zero and the sign is kept: -30.6 gives -30, and a value between -1 and
  // 1 has no influence.
  return std::trunc(effectValue(NonMarkerEffectType::MovSpeed));
}

// ---- Effects ----------------------------------------------------------------------------------

bool Combatant::applyEffect(NonMarkerEffectType effectSource, const EffectStat& effectStat) {
  EffectBehaviourNonMarker* holder = effectBehaviour_.get();
  return holder && holder->applyEffect(effectSource, effectStat);
}

void Combatant::onNonMarkerEffectChanged(NonMarkerEffectType effectType, EffectAction /*action*/) {
  // The action is ignored, so whatever the notice reports, the speed is rebuilt from the effect's
  // present state. Other effect types cause no rebuild here.
  if (effectType == NonMarkerEffectType::MovSpeed || effectType == NonMarkerEffectType::Knockback)
    rebuildMovementStatSet(MovementStatType::MovSpeed);
}

bool Combatant::isEffectActive(NonMarkerEffectType type) const {
  const EffectBehaviourNonMarker* holder = effectBehaviour_.get();
  return holder && holder->isActivating(type);
}

float Combatant::effectValue(NonMarkerEffectType type) const {
  const EffectBehaviourNonMarker* holder = effectBehaviour_.get();
  return holder ? holder->getEffectValue(type) : 0;
}

void Combatant::startAttack(int /*weaponIndex*/, const AttackCallback& callback) {
  // The base waits for no animation: the callback has finished by the time startAttack returns,
  // and an empty one is skipped.
  if (callback) callback();
}

void Combatant::die() {
  if (CharacterSkeletonPlayer* model = characterPlayer_.get()) model->playAnimDie({});
  // Runs with or without a model, and while the unit is still in place, since subclasses pool or
  // hide it only after this call.
  HeroProgressData::checkRecoveryHpWhenBotDie(this);
}

void Combatant::setHitting(bool isHitting) {
  if (CharacterSkeletonPlayer* model = characterPlayer_.get()) model->setHitting(isHitting);
}

void Combatant::onMovStateUpdated() {
  CharacterSkeletonPlayer* model = characterPlayer_.get();
  if (!model || !movementModule_) return;
  if (movementModule_->isMoving())
    model->playAnimMove();
  else
    model->playAnimIdle();
}

void Combatant::onFaceDirectionUpdated() {
  CharacterSkeletonPlayer* model = characterPlayer_.get();
  if (model && movementModule_) model->faceTo(movementModule_->faceDirection());
}

void Combatant::onAnimationEvent(const engine::TrackHandle& /*trackEntry*/, const engine::SkeletonEvent& event) {
  if (event.name == Texts::animationEventAttackHit || event.name == Texts::animationEventHit) onAttackHitEvent();
}

// ---- Targets ----------------------------------------------------------------------------------

const TargetTagList* Combatant::listTargetTag() const {
  return attackerModule_ ? attackerModule_->listTargetTag.get() : nullptr;
}

void Combatant::onAttackingTargetEnter(IDamageable* target) { listDetectedTarget_.emplace_back(target); }

void Combatant::onAttackingTargetExit(IDamageable* target) {
  // One exit removes one entry, so a target that entered twice stays listed until its second exit.
  // An exit with no matching entry changes nothing.
  auto it = std::find_if(listDetectedTarget_.begin(), listDetectedTarget_.end(),
                         [target](const DamageableRef& ref) { return ref.refersTo(target); });
  if (it != listDetectedTarget_.end()) listDetectedTarget_.erase(it);
}

void Combatant::updateAttackingTarget() {
  // clear keeps the capacity, so the buffer allocates only when more targets qualify than ever
  // before.
  sortingBuffer_.clear();
  const engine::Vector3 from = centerPoint()->position();
  for (const DamageableRef& ref : listDetectedTarget_) {
    IDamageable* target = ref.get();
    // Gone and dead targets are passed over but stay in the list; only onAttackingTargetExit takes
    // entries out.
    if (!target) continue;
    DamageableModule* module = target->damageableModule();
    LifeBigNumber* targetLife = module ? module->life() : nullptr;
    if (!targetLife || !targetLife->isAlive()) continue;
    const engine::Vector3 d = target->centerPoint()->position() - from;
    // Squared distances sort the same way as distances and spare the root: offsets (3, 4, 0) and
    // (0, 6, 0) give 25 and 36, so the first is nearer. Depth counts too.
    const float distanceSqr = d.x * d.x + d.y * d.y + d.z * d.z;
    // Stable insertion: an entry goes after every one at the same distance.
    auto at = std::upper_bound(sortingBuffer_.begin(), sortingBuffer_.end(), distanceSqr,
                               [](float value, const auto& entry) { return value < entry.first; });
    sortingBuffer_.insert(at, {distanceSqr, target});
  }
  // With no candidate left the old target is cleared, which makes validateBeforeAttacking answer
  // false. tickFrame does not call this method, so the target stays as it is until some caller
  // updates it.
  setAttackingTarget(sortingBuffer_.empty() ? nullptr : sortingBuffer_.front().second);
}

// ---- Frame ------------------------------------------------------------------------------------

void Combatant::onEnable() { frameCallback_ = BattleSession::registerFrameCallback<&Combatant::tickFrame>(*this); }

// The exchange leaves an empty handle behind, so a handle that was already given back is not used
// again.
void Combatant::onDisable() { BattleSession::unregisterFrameCallback(std::exchange(frameCallback_, {})); }

void Combatant::tickFrame() {
  if (MovementProbeBehaviour* probe = movementProbe.get())
    if (movementModule_) probe->updateMovProbe(movementModule_->movDirectionNormalized());
  updateSortingOrder();
  checkSecondTick();
  // Effects advance last, so refreshHook and the probe still see them as the previous frame left
  // them.
  if (EffectBehaviourNonMarker* holder = effectBehaviour_.get()) holder->onGameFrame();
}

void Combatant::updateSortingOrder() {
  const int order = BattleSession::getSortingOrderFromPosY(object().transform().position().y);
  for (ISortingOrderTarget* target : listSortingTarget_) target->setOrderInLayer(order);
}

void Combatant::checkSecondTick() {
  // Fires at most once per frame. After a jump from 41.0 to 44.5 with 41.3 due, the refreshes for
  // 41.3, 42.3, 43.3 and 44.3 run on four successive frames.
  if (!(getGameTime() > nextSecondTime)) return;
  refreshHook();
  // Counted from the due time and not from the current time, so the beat does not drift: a refresh
  // due at 41.3 that runs at 41.35 is followed by one due at 42.3.
  nextSecondTime += 1;
}

void Combatant::onTriggerEnter2D(engine::Collider2D& other) {
  if (other.object().compareTag(Texts::baseAreaTag)) isNearBase = true;
}

void Combatant::onTriggerExit2D(engine::Collider2D& other) {
  // The flag is no counter: one exit clears it however many enters came before.
  if (other.object().compareTag(Texts::baseAreaTag)) isNearBase = false;
}

}  // namespace game
