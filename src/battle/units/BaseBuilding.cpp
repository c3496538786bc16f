/*
 * Ties a building to its collaborators: the damageable module that holds its life, the modeler
 * that loads its look, and the battle clock that drives its tick. Each may be absent, and the
 * calls that need it then do nothing or give back null, zero or an empty reference. The level and
 * grade read during set-up feed both the life stats and the model, so setData has to come before a
 * model is loaded; until then both are 0.
 */
#include "battle/units/BaseBuilding.h"

#include <string>
#include <utility>

#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/DamageableModule.h"
#include "battle/DamageableStat.h"
#include "battle/LifeBigNumber.h"
#include "battle/PlayerMain.h"
#include "battle/units/BuildingAnimationModel.h"
#include "battle/units/BuildingModeler.h"
#include "battle/units/Hero.h"
#include "battle/units/StageMap.h"
#include "battle/units/Texts.h"
#include "data/BuildingProgressData.h"
#include "data/config/BuildingAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"

namespace game {

engine::Transform* BaseBuilding::centerPoint() const {
  engine::Transform* point = centerPoint_.get();
  return point ? point : &object().transform();
}

void BaseBuilding::setCenterPoint(engine::Transform* point) {
  centerPoint_ = point ? engine::Ref<engine::Transform>(*point) : engine::Ref<engine::Transform>();
}

void BaseBuilding::setDamageableModule(DamageableModule* module) {
  damageableModule_ = module ? engine::Ref<DamageableModule>(*module) : engine::Ref<DamageableModule>();
}

LifeBigNumber* BaseBuilding::life() const {
  const DamageableModule* module = damageableModule_.get();
  return module ? module->life() : nullptr;
}

// ---- Set-up and life --------------------------------------------------------------------------------

void BaseBuilding::setData(AssetRef<BuildingAsset> buildingAsset, bool isLock) {
  buildingAsset_ = std::move(buildingAsset);
  isLock_ = isLock;
  // The flag goes up before initOnce, so a setData call made from inside the set-up cannot start
  // it again.
  if (!initialized_) {
    initialized_ = true;
    initOnce();
  }
  onSpawned();
}

void BaseBuilding::initOnce() {
  // Replaces any module handed to setDamageableModule earlier, even with none when no child has
  // one.
  setDamageableModule(object().getComponentInChildren<DamageableModule>(engine::Search::IncludeInactive));
  // Grade is keyed by the template's buildingType, level by the asset's own type. Both are read
  // before the module check, so a building without a module still has them for its model.
  grade_ = BuildingProgressData::getBuildingGrade(buildingType);
  level_ = buildingAsset_ ? BuildingProgressData::getLevelBuilding(buildingAsset_->buildingType) : 0;
  DamageableModule* module = damageableModule_.get();
  if (!module) {
    engine::log::warning("BaseBuilding: " + object().name() + " has no damageable module; it takes no hits");
    return;
  }
  // Static, so that the reference passed below stays valid after this call when there is no asset.
  static const DamageableStat noStat;
  module->initOnce(*this, buildingAsset_ ? buildingAsset_->damageableStat : noStat);
}

void BaseBuilding::onSpawned() {
  // Spawning at 12.4 puts the mark at 13.4; spawning again restarts the wait.
  nextSecondTime_ = getGameTime() + 1;
  if (DamageableModule* module = damageableModule_.get()) module->onSpawned();
}

void BaseBuilding::onEnable() { BattleSession::registerFrameCallback<&BaseBuilding::tickFrame>(*this); }

// The mark stays put while the building is disabled. With a mark of 13.4 and re-enabling at 16.5,
// four frames in a row tick before the mark, now 17.4, is ahead of the clock again.
void BaseBuilding::onDisable() { BattleSession::unregisterFrameCallback<&BaseBuilding::tickFrame>(*this); }

void BaseBuilding::tickFrame() {
  if (getGameTime() <= nextSecondTime_) return;
  onEverySecond();
  // Moves on from the mark, not from the current time, so the beat does not drift: a mark of 13.4
  // noticed at 13.45 becomes 14.4, not 14.45.
  nextSecondTime_ += 1;
}

void BaseBuilding::updateHp(const BigNumber& amount) {
  if (LifeBigNumber* l = life()) l->updateHp(amount);
}

void BaseBuilding::updateHpPercent(float percent) {
  if (LifeBigNumber* l = life()) l->updateHpPercent(percent);
}

void BaseBuilding::rebuildLifeStatSet(DamageableStatType statType) {
  if (DamageableModule* module = damageableModule_.get()) module->rebuildStat(statType);
}

void BaseBuilding::die() {
  engine::log::info(std::string(Texts::buildingFell) + engine::enumName(buildingType));
  if (engine::trace::enabled())
    engine::trace::emit(Texts::traceBuildingFall, {{"type", engine::enumName(buildingType)}, {"slot", slotIndex()}});
  // Virtual, so a subclass can add its own clean-up. Here it clears the model only; the building
  // object itself is not destroyed.
  destroy();
}

int BaseBuilding::slotIndex() const {
  const StageMap* map = StageMap::instance();
  return map ? map->slotIndexOf(*this) : -1;
}

void BaseBuilding::destroy() {
  // The modeler is known only after a load, so before the first one this does nothing.
  if (BuildingModeler* m = modeler_.get()) m->clear();
}

// ---- Stats ------------------------------------------------------------------------------------------

BuffValueBigNumber BaseBuilding::getFixedMaxHp() { return {BuildingProgressData::getHpValueBuff(level_, grade_), 0}; }

BuffValue BaseBuilding::getFixedDefensePoint() {
  return {static_cast<float>(BuildingProgressData::getDefensePointBuff(level_, grade_)), 0};
}

float BaseBuilding::getDynamicMaxHp() {
  const PlayerMain* player = getPlayer();
  return player ? player->getBuildingMaxHpBuff(buildingType).percent : 0.f;
}

// ---- Model ------------------------------------------------------------------------------------------

BuildingModeler* BaseBuilding::findModeler() {
  // Searched afresh on each load, so a modeler that has since been swapped or removed is not used
  // again.
  BuildingModeler* found = object().getComponentInChildren<BuildingModeler>(engine::Search::IncludeInactive);
  modeler_ = found ? engine::Ref<BuildingModeler>(*found) : engine::Ref<BuildingModeler>();
  return found;
}

// The model is already loaded when this body runs, so the search under the modeler can find its
// animation component. With none found the kept reference is emptied, so no earlier model's
// animation lingers. The model passes through unchanged.
engine::Ref<engine::SceneObject> BaseBuilding::keepModel(engine::Ref<engine::SceneObject> model) {
  BuildingModeler* m = modeler_.get();
  BuildingAnimationModel* animation =
      m ? m->object().getComponentInChildren<BuildingAnimationModel>(engine::Search::IncludeInactive) : nullptr;
  animationModel_ = animation ? engine::Ref<BuildingAnimationModel>(*animation) : engine::Ref<BuildingAnimationModel>();
  return model;
}

engine::Ref<engine::SceneObject> BaseBuilding::loadModel() {
  BuildingModeler* m = findModeler();
  if (!m) return {};
  return keepModel(m->loadBuildingModel(buildingType, grade_));
}

engine::Ref<engine::SceneObject> BaseBuilding::loadModelAt(engine::Vector3 position) {
  BuildingModeler* m = findModeler();
  if (!m) return {};
  return keepModel(m->loadBuildingModelNSetPos(buildingType, grade_, position));
}

// ---- Battle links -----------------------------------------------------------------------------------

PlayerMain* BaseBuilding::getPlayer() {
  const BattleController* controller = BattleController::instance();
  // An existing controller decides, even when its player is null; PlayerMain's own instance serves
  // only when there is no controller.
  return controller ? controller->player() : PlayerMain::instance();
}

Hero* BaseBuilding::getHero() { return Hero::instance(); }

float BaseBuilding::getGameTime() {
  const BattleController* controller = BattleController::instance();
  // With no controller the time stays 0, so a building spawned then has its mark at 1 and does not
  // tick.
  return controller ? controller->time : 0.f;
}

}  // namespace game
