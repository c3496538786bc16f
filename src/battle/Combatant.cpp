#include "battle/Combatant.h"

#include <algorithm>
#include <utility>

#include "battle/AttackerModule.h"
#include "battle/BattleSession.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/PlayerMain.h"
#include "battle/Texts.h"
#include "battle/WeaponBigNumber.h"
#include "battle/units/CharacterAnimationPlayer.h"
#include "battle/units/ISortingOrderTarget.h"
#include "battle/units/MovementProbeBehaviour.h"
#include "data/HeroProgressData.h"
#include "data/config/BuffCondition.h"
#include "data/config/CombatantAsset.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/world/Collider2D.h"
#include "engine/world/SkeletonData.h"

namespace game {

Combatant::Combatant() : knockbackEffectStat{EffectStackType::NoStackLonger, 0, KNOCKBACK_DURATION, 0} {}

Combatant::~Combatant() = default;

// ---- Set-up -----------------------------------------------------------------------------------

void Combatant::setData(std::shared_ptr<const CombatantAsset> newAsset) {
  asset = std::move(newAsset);
  if (!isInitialized) {
    isInitialized = true;
    initOnce();
  }
  onSpawned();
}

void Combatant::initOnce() {
  movementModule_ = object().getComponentInChildren<MovementModule>();
  damageableModule_ = object().getComponentInChildren<DamageableModule>();
  attackerModule_ = object().getComponentInChildren<AttackerModule>();
  static const CombatantAsset noAsset;
  const CombatantAsset& config = asset ? *asset : noAsset;
  if (movementModule_) movementModule_->initOnce(*this, config.movementStat);
  if (damageableModule_) damageableModule_->initOnce(*this, config.damageableStat);
  if (attackerModule_) attackerModule_->initOnce(*this, config.listWeapon);
  loadModel();
}

void Combatant::loadModel() {
  const std::string key = modelAssetKey();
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
  listSortingTarget_.clear();
  object().getComponentsInChildren<ISortingOrderTarget>(listSortingTarget_, engine::Search::IncludeInactive);
}

void Combatant::onSpawned() {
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

bool Combatant::validateBeforeTakeDamage(IAttacker* /*attacker*/, const DamageData& /*damageData*/) { return true; }

void Combatant::onDamageReceived(IAttacker* /*attacker*/, const DamageData& /*damageData*/,
                                 const WeaponEffect* /*weaponEffect*/) {}

float Combatant::getDynamicMovSpeedValue() { return 0; }

float Combatant::getDynamicMovSpeedPercent() { return 0; }

void Combatant::startAttack(int /*weaponIndex*/, std::function<void()> callback) {
  if (callback) callback();
}

void Combatant::die() {
  if (CharacterSkeletonPlayer* model = characterPlayer_.get()) model->playAnimDie({});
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
  auto it = std::find_if(listDetectedTarget_.begin(), listDetectedTarget_.end(),
                         [target](const DamageableRef& ref) { return ref.refersTo(target); });
  if (it != listDetectedTarget_.end()) listDetectedTarget_.erase(it);
}

void Combatant::updateAttackingTarget() {
  sortingBuffer_.clear();
  const engine::Vector3 from = centerPoint()->position();
  for (const DamageableRef& ref : listDetectedTarget_) {
    IDamageable* target = ref.get();
    if (!target) continue;
    DamageableModule* module = target->damageableModule();
    LifeBigNumber* targetLife = module ? module->life() : nullptr;
    if (!targetLife || !targetLife->isAlive()) continue;
    const engine::Vector3 d = target->centerPoint()->position() - from;
    const float distanceSqr = d.x * d.x + d.y * d.y + d.z * d.z;
    // Stable insertion: an entry goes after every one at the same distance.
    auto at = std::upper_bound(sortingBuffer_.begin(), sortingBuffer_.end(), distanceSqr,
                               [](float value, const auto& entry) { return value < entry.first; });
    sortingBuffer_.insert(at, {distanceSqr, target});
  }
  setAttackingTarget(sortingBuffer_.empty() ? nullptr : sortingBuffer_.front().second);
}

// ---- Frame ------------------------------------------------------------------------------------

void Combatant::onEnable() { BattleSession::registerFrameCallback<&Combatant::tickFrame>(*this); }

void Combatant::onDisable() { BattleSession::unregisterFrameCallback<&Combatant::tickFrame>(*this); }

void Combatant::tickFrame() {
  if (MovementProbeBehaviour* probe = movementProbe.get())
    if (movementModule_) probe->updateMovProbe(movementModule_->movDirectionNormalized());
  updateSortingOrder();
  checkSecondTick();
}

void Combatant::updateSortingOrder() {
  const int order = BattleSession::getSortingOrderFromPosY(object().transform().position().y);
  for (ISortingOrderTarget* target : listSortingTarget_) target->setOrderInLayer(order);
}

void Combatant::checkSecondTick() {
  if (!(getGameTime() > nextSecondTime)) return;
  refreshHook();
  nextSecondTime += 1;
}

void Combatant::onTriggerEnter2D(engine::Collider2D& other) {
  if (other.object().compareTag(Texts::baseAreaTag)) isNearBase = true;
}

void Combatant::onTriggerExit2D(engine::Collider2D& other) {
  if (other.object().compareTag(Texts::baseAreaTag)) isNearBase = false;
}

}  // namespace game
