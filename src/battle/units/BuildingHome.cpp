/*
 * Runs the home through standing, falling and being revived, and reports its life to the buffs
 * that depend on it. A fall clears the model, switches the object off and hands over to the battle
 * controller, whose countdown later calls reviveHome. Hits and the hero's presence drive the rest:
 * a survived hit refreshes the forts and raises the alarm, and the trigger hooks set the flag that
 * the per-second heal reads.
 */
#include "battle/units/BuildingHome.h"

#include <string>
#include <utility>

#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/BuffEntity.h"
#include "battle/CurrentInstance.h"
#include "battle/DamageData.h"
#include "battle/LifeBigNumber.h"
#include "battle/PlayerMain.h"
#include "battle/StatType.h"
#include "battle/units/BuildingModeler.h"
#include "battle/units/ISortingOrderTarget.h"
#include "battle/units/Texts.h"
#include "core/BattleEvents.h"
#include "core/EventBus.h"
#include "data/config/BuffConditionType.h"
#include "engine/core/Log.h"
#include "engine/world/Collider2D.h"

namespace game {

namespace {

CurrentInstance<BuildingHome> current("BuildingHome.instance");

}  // namespace

BuildingHome* BuildingHome::instance() { return current.get(); }

void BuildingHome::awake() { current.set(*this); }

void BuildingHome::onDestroy() { current.clear(this); }

void BuildingHome::setData(AssetRef<BuildingAsset> buildingAsset, bool isLock) {
  BaseBuilding::setData(std::move(buildingAsset), isLock);
  placeModel();
}

// Shared by set-up and revive, because the fall clears the model and both need the same drawing
// order and bar position. If the height gives order 40, the home's part gets 41.
void BuildingHome::placeModel() {
  const engine::Ref<engine::SceneObject> model = loadModel();
  if (model)
    if (ISortingOrderTarget* sorting = model->getComponentInChildren<ISortingOrderTarget>(engine::Search::IncludeInactive))
      sorting->setOrderInLayer(BattleSession::getSortingOrderFromPosY(object().transform().position().y) + 1);
  // The bar is placed from the modeler, so it is set even when no model was loaded.
  const BuildingModeler* m = modeler();
  if (LifeBigNumber* l = life(); l && m) l->setPosHpBar(m->object().transform().position() + engine::Vector3{0, 1, 0});
}

float BuildingHome::getDynamicDefensePoint() {
  const PlayerMain* player = getPlayer();
  return player ? player->getBuildingDefenseBuff(buildingType).percent : 0.f;
}

// Life is read as it stands after the hit, so a fatal blow raises no alarm. The forts are
// refreshed because their attack depends on how much life the home has lost.
void BuildingHome::onDamageReceived(IAttacker*, const DamageData& damageData, const WeaponEffect*) {
  const LifeBigNumber* l = life();
  const bool alive = l && l->isAlive();
  if (alive) {
    if (const PlayerMain* player = getPlayer()) player->updateAtkStatFortBuilt();
    EventBus::triggerEvent(HurtAlarmEvent{});
  }
  engine::log::info(std::string(Texts::homeHit) + (alive ? "true " : "false ") + damageData.damage().toString());
}

void BuildingHome::onEverySecond() {
  BaseBuilding::onEverySecond();
  if (!heroNearby_) return;
  const PlayerMain* player = getPlayer();
  LifeBigNumber* l = life();
  if (!player || !l) return;
  const float percent =
      player->getLevelUpBuffValue(BuffEntity::Building, StatType::Recovery, buildingType, BuffConditionType::NearbyHero)
          .percent;
  // The percent is a fraction: 0.05 restores a twentieth of the maximum each second.
  if (percent != 0) l->healHpPercent(percent);
}

void BuildingHome::onTriggerEnter2D(engine::Collider2D& other) {
  if (other.object().tag() == Texts::heroTag) heroNearby_ = true;
}

void BuildingHome::onTriggerExit2D(engine::Collider2D& other) {
  if (other.object().tag() == Texts::heroTag) heroNearby_ = false;
}

void BuildingHome::recoveryFullHp() {
  if (LifeBigNumber* l = life()) l->healHpPercent(1);
}

// With 0.75 of its life left, the home answers 0.25. Without a life module it answers 0 while
// isHpFull answers false, so it counts as neither hurt nor full.
float BuildingHome::getLostHpPercent() const {
  const LifeBigNumber* l = life();
  return l ? 1 - l->hpPercent() : 0.f;
}

bool BuildingHome::isHpFull() const {
  const LifeBigNumber* l = life();
  return l && l->isHpFull();
}

// The revive is offered only through the controller, which offers none once the battle is ending.
void BuildingHome::destroy() {
  BaseBuilding::destroy();
  // Switched off and not destroyed, so that reviveHome can bring the same object back.
  object().setActive(false);
  if (BattleController* controller = BattleController::instance())
    controller->showPopupResurrectionHome();
  else
    engine::log::warning(Texts::homeNoController);
}

void BuildingHome::resurrectionHome() {
  BattleController* controller = BattleController::instance();
  if (!controller) {
    engine::log::warning(Texts::homeNoController);
    return;
  }
  // The countdown runs on the controller because the home is inactive by then. The callback holds
  // the home weakly, so the wait does not keep it alive.
  controller->startRoutine(controller->resurrectionCountdownHome(
      engine::bindWeak(engine::Ref<BuildingHome>(*this), [](BuildingHome& home) { home.reviveHome(); })));
}

void BuildingHome::reviveHome() {
  // The object is switched on before it is re-armed, and the model comes last because destroy
  // cleared the old one.
  object().setActive(true);
  onSpawned();
  placeModel();
}

}  // namespace game
