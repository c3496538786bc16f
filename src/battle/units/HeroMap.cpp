// The hero's dealings with the map: what its probe and body touch, the building slots it pours
// logs into, the sounds of its blade hits, its heal on dealing damage and the experience of kills.
#include <algorithm>

#include "battle/Player.h"
#include "battle/BattleSession.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/hud/MetaDroppingRes.h"
#include "battle/units/BuildingState.h"
#include "battle/units/Enemy.h"
#include "battle/units/MapBuilding.h"
#include "battle/units/MapTree.h"
#include "battle/units/Hero.h"
#include "battle/units/Texts.h"
#include "data/config/BuffCondition.h"
#include "engine/core/Random.h"
#include "engine/world/Collider2D.h"
#include "ui/SoundManager.h"

namespace game {

namespace {
/// The relic whose condition value is the heal of the dealing-damage roll.
constexpr int dealingDamageHealRelicId = 10;
}  // namespace

// ---- Probe and body contacts ------------------------------------------------------------------

void Hero::onContactEnterHook(engine::Collider2D& collider) {
  const engine::SceneObject& other = collider.object();
  if (other.compareTag(Texts::walkAreaTag))
    isInsideWalkArea = true;
  else if (other.compareTag(Texts::treeTag))
    isTouchingTree = true;
}

void Hero::onContactExitHook(engine::Collider2D& collider) {
  const engine::SceneObject& other = collider.object();
  if (other.compareTag(Texts::walkAreaTag))
    isInsideWalkArea = false;
  else if (other.compareTag(Texts::treeTag))
    isTouchingTree = false;
}

void Hero::onTriggerEnter2D(engine::Collider2D& other) {
  const bool wasNearBase = isNearBase;
  Combatant::onTriggerEnter2D(other);
  if (other.object().compareTag(Texts::buildingSlotTag)) enterSlot(other);
  if (other.object().compareTag(Texts::wallTag)) isNearWall_ = true;
  if (isNearBase != wasNearBase) rebuildMovementStatSet(MovementStatType::MovSpeed);
}

void Hero::onTriggerExit2D(engine::Collider2D& other) {
  const bool wasNearBase = isNearBase;
  Combatant::onTriggerExit2D(other);
  if (other.object().compareTag(Texts::buildingSlotTag)) leaveSlot(other);
  if (other.object().compareTag(Texts::wallTag)) isNearWall_ = false;
  if (isNearBase != wasNearBase) rebuildMovementStatSet(MovementStatType::MovSpeed);
}

// ---- Building slots ---------------------------------------------------------------------------

namespace {
MapBuilding* slotOf(engine::Collider2D& collider) {
  engine::Transform* parent = collider.object().transform().parent();
  return parent ? parent->object().getComponent<MapBuilding>() : nullptr;
}
}  // namespace

void Hero::enterSlot(engine::Collider2D& collider) {
  MapBuilding* slot = slotOf(collider);
  if (!slot || slot->buildingState == BuildingState::Built || slot->hasBlockedByTree()) return;
  if (std::any_of(contactedSlots.begin(), contactedSlots.end(),
                  [slot](const engine::Ref<MapBuilding>& s) { return s.get() == slot; }))
    return;
  slot->setIsExists(false);
  slot->setBuildingState(BuildingState::Comsuming);
  contactedSlots.emplace_back(*slot);
}

void Hero::leaveSlot(engine::Collider2D& collider) {
  const MapBuilding* slot = slotOf(collider);
  std::erase_if(contactedSlots, [slot](const engine::Ref<MapBuilding>& s) { return !s || s.get() == slot; });
}

// The pour stops on the logs held with their fraction, not on the rounded count: the rounded
// count reads 0 once less than 0.1 log is left, which would leave a slot that costs exactly what
// is held a sliver short for good.
void Hero::transferLogs() {
  if (contactedSlots.empty()) return;
  MapBuilding* slot = contactedSlots.front().get();
  Player* ledger = player();
  if (!slot || !ledger || slot->isLock() || slot->buildingState != BuildingState::Comsuming || ledger->currencyLog <= 0)
    return;
  const float amount = std::min(logConsumingSpeed.value() * getGameDeltaTime() * slot->requireLogCount,
                                slot->requireLogCount - slot->logProgress);
  slot->build(amount);
  ledger->updateLog(-amount, true);
}

// ---- Hits and kills ---------------------------------------------------------------------------

void Hero::onDamageDealt(int weaponIndex, IDamageable* target, const DamageData& damageData) {
  Combatant::onDamageDealt(weaponIndex, target, damageData);
  const Player* ledger = player();
  const float rate =
      ledger ? ledger->getOutterBuffValue(BuffEntity::Hero, StatType::TriggerRate, BuffConditionType::DealingDamage).percent : 0;
  if (rate > 0 && engine::Random::value() < rate)
    if (LifeBigNumber* heroLife = life())
      heroLife->healHp(BigNumber(BattleSession::getBuffConditionRelic(dealingDamageHealRelicId).valueFormation.value));
  if (weaponIndex != WEAPON_INDEX_MELEE) return;
  SoundManager* sound = SoundManager::existing();
  if (!sound) return;
  if (dynamic_cast<MapTree*>(target))
    sound->playChoppingTree();
  else if (dynamic_cast<Enemy*>(target))
    sound->playHittingMonster();
}

void Hero::onEvent(OnEnemyDieEvent e) {
  const Enemy* enemy = e.enemy.get();
  MetaDroppingRes* drops = MetaDroppingRes::instance();
  if (!enemy || !drops) return;
  drops->dropExp(enemy->dropPosition(), [] {
    if (Player* ledger = player()) ledger->updateExp(true);
  });
}

}  // namespace game
