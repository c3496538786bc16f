/*
 * Keeps a slot's price, poured logs and state in step. setData picks the price, build adds logs,
 * and updateUI redraws and then lets actionOnComsuming turn a full slot into Built.
 * requireLogCount holds first the unlock price and later the construction cost, so the lock flag
 * must change together with it. Hero contact starts a delayed unlock prompt, and a tap opens the
 * same popup directly. destroy empties the slot and schedules resetBuildingUi, while the
 * per-second step can lower the cost of an unlocked slot.
 */
#include "battle/units/MapBuilding.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "battle/BattleController.h"
#include "battle/BuffEntity.h"
#include "battle/PlayerMain.h"
#include "battle/StatType.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "battle/hud/PopupCheckBuyBuilding.h"
#include "battle/units/BuildingHome.h"
#include "battle/units/BuildingProgressBar.h"
#include "battle/units/Texts.h"
#include "core/MouseDownUpListener.h"
#include "data/BuildingProgressData.h"
#include "data/StageProgressData.h"
#include "data/config/BuffConditionType.h"
#include "data/config/BuildingAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/world/Collider2D.h"
#include "engine/world/WorldText.h"
#include "ui/CanvasGlobal.h"
#include "ui/Popup.h"

namespace game {

namespace {

bool hasTag(const engine::Collider2D& collider, std::string_view tag) { return collider.object().tag() == tag; }

float constructionCost(const BuildingAsset* asset) { return asset ? asset->requireLogCount : 0.f; }

}  // namespace

void MapBuilding::setData(AssetRef<BuildingAsset> buildingAsset, bool isLock) {
  BaseBuilding::setData(std::move(buildingAsset), isLock);
  // The parameter was moved into the base call above, so the asset is read back through
  // getBuildingAsset. Without an asset the construction cost is 0, and buildingProgress then
  // reports 0 instead of dividing.
  requireLogCount = isLock ? BuildingProgressData::getLogCountToUnlock(buildingType, slotIndex())
                           : constructionCost(getBuildingAsset().get());
  if (engine::SceneObject* marker = markerTapToUnlock.get()) marker->setActive(false);
  wireTap();
  updateUI(isLock);
}

void MapBuilding::onEnable() {
  BaseBuilding::onEnable();
  wireTap();
}

// Wired once, when the building first enables or gets its data with a tap listener set.
void MapBuilding::wireTap() {
  if (tapWired_) return;
  if (MouseDownUpListener* tap = tapListener.get()) {
    // Set only once a listener is found: if onEnable runs before the listener is assigned, the
    // later setData call can still wire it.
    tapWired_ = true;
    const engine::Ref<MapBuilding> self(*this);
    tap->onMouseDown.add(engine::bindWeak(self, [](MapBuilding& b) { b.pressed_ = true; }));
    tap->onMouseUp.add(engine::bindWeak(self, [](MapBuilding& b) {
      // A release counts only after a press seen by this same listener.
      if (!b.pressed_) return;
      b.pressed_ = false;
      b.onTap();
    }));
  }
}

// ---- Texts and completion -----------------------------------------------------------------------------

void MapBuilding::updateUI(bool isLock) {
  engine::WorldText* logText = textLogValue.get();
  if (isLock) {
    if (logText) logText->setText(engine::format("{0}", requireLogCount));
  } else {
    if (engine::WorldText* name = textBuildingName.get()) {
      const BuildingAsset* asset = getBuildingAsset().get();
      name->setText(asset ? asset->displayName : std::string());
    }
    // The cast cuts the fraction, so 7.9 poured logs show as 7 and the text does not run ahead of
    // the real progress.
    if (logText)
      logText->setText(engine::format(Texts::buildingLogProgressFormat, static_cast<int>(logProgress), requireLogCount));
    if (BuildingProgressBar* bar = buildingProgressBar.get()) bar->setValue(buildingProgress());
    actionOnComsuming();
  }
  if (engine::SceneObject* marker = markerLocked.get()) marker->setActive(isLock);
}

// With a cost of 20 and 18.5 poured, build(3) meets the remaining 1.5 and stores 20, dropping the
// surplus; build(1) stores 19.5. The exact landing matters because isComplete compares the ratio
// with 1 by equality.
void MapBuilding::build(float log) {
  // A pour that reaches the cost lands on it exactly, so float rounding never leaves a slot short.
  if (log >= requireLogCount - logProgress)
    logProgress = requireLogCount;
  else
    logProgress += log;
  updateUI(this->isLock());
}

void MapBuilding::actionOnComsuming() {
  // Reached on each redraw of an unlocked slot, also after completion. setBuildingState then sees
  // no change and emits no second trace.
  if (!isComplete()) return;
  setBuildingState(BuildingState::Built);
  if (engine::SceneObject* group = groupConsuming.get()) group->setActive(false);
}

void MapBuilding::setBuildingState(BuildingState state) {
  const bool changed = buildingState != state;
  buildingState = state;
  // Follows the state even when it is unchanged, so this overwrites a value given through
  // setIsExists.
  isExists_ = state == BuildingState::Built;
  if (changed) traceState();
}

void MapBuilding::traceState() const {
  if (!engine::trace::enabled()) return;
  engine::trace::emit(Texts::traceSlotState, {{"slot", slotIndex()},
                                              {"type", engine::enumName(buildingType)},
                                              {"state", engine::enumName(buildingState)}});
}

// ---- Unlock -------------------------------------------------------------------------------------------

void MapBuilding::unlockedBuilding() {
  // A second confirm (the tap's popup and the queued one) must not charge the construction cost.
  if (!this->isLock()) return;
  // Kept aside because requireLogCount switches to the construction cost below, while the trace
  // still needs the price paid. With an unlock price of 50 and a construction cost of 20, the
  // player is charged 50 and the slot then asks for 20.
  const float cost = requireLogCount;
  setIsLock(false);
  if (PlayerMain* player = getPlayer()) player->updateLog(-cost, true);
  requireLogCount = constructionCost(getBuildingAsset().get());
  updateUI(false);
  const int slot = slotIndex();
  StageProgressData::setIsLockedBuildingItem(buildingType, slot, false);
  engine::trace::emit(Texts::traceSlotUnlock, {{"slot", slot}, {"cost", cost}});
}

engine::Ref<Popup> MapBuilding::showUnlockPopup() {
  CanvasGlobal* canvas = CanvasGlobal::instance();
  engine::Ref<PopupCheckBuyBuilding> popup = canvas ? canvas->showPopup<PopupCheckBuyBuilding>() : engine::Ref<PopupCheckBuyBuilding>();
  if (!popup) return {};
  popup->setData(buildingType, requireLogCount,
                 engine::bindWeak(engine::Ref<MapBuilding>(*this), [](MapBuilding& b) { b.unlockedBuilding(); }));
  return popup;
}

void MapBuilding::onTap() {
  if (this->isLock()) showUnlockPopup();
}

bool MapBuilding::logsCoverCost() const {
  const PlayerMain* player = getPlayer();
  // Logs equal to the price are enough. Without a player the answer is false, so a hero contact
  // falls through to the tap marker.
  return player && requireLogCount <= static_cast<float>(player->currencyLogRounded);
}

void MapBuilding::stopUnlockPrompt() {
  if (unlockPopupRoutine_.running()) stopRoutine(unlockPopupRoutine_);
  unlockPopupRoutine_ = {};
}

// stopUnlockPrompt can cancel either wait, the fixed delay or the pause. Once the request is
// enqueued the routine no longer controls it, so the lambda checks for itself that the building
// still exists.
engine::Routine MapBuilding::delayShowPopup() {
  co_await engine::seconds(unlockPopupDelay);
  if (BattleController* controller = BattleController::instance()) co_await engine::wait(controller->waitWhilePausing);
  const engine::Ref<MapBuilding> self(*this);
  if (MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance())
    queue->enqueue([self]() -> engine::Ref<Popup> { return self ? self->showUnlockPopup() : engine::Ref<Popup>(); },
                   true);
}

void MapBuilding::onTriggerEnter2D(engine::Collider2D& other) {
  if (hasTag(other, Texts::treeTag)) {
    // A count, not a flag, because several trees can overlap the slot: with two inside, one
    // leaving gives 1 and the slot stays blocked.
    ++treeBlockCount_;
    return;
  }
  if (!hasTag(other, Texts::heroTag) || !this->isLock()) return;
  if (logsCoverCost()) {
    // Entering again restarts the delay; without the stop, two routines could each queue a popup.
    stopUnlockPrompt();
    unlockPopupRoutine_ = startRoutine(delayShowPopup());
  } else if (engine::SceneObject* marker = markerTapToUnlock.get()) {
    marker->setActive(true);
  }
}

void MapBuilding::onTriggerExit2D(engine::Collider2D& other) {
  if (hasTag(other, Texts::treeTag)) {
    // An exit without a counted entry must not push the count below zero, or the next tree to
    // enter would go unnoticed.
    treeBlockCount_ = std::max(0, treeBlockCount_ - 1);
    return;
  }
  if (hasTag(other, Texts::heroTag) && this->isLock() && logsCoverCost()) stopUnlockPrompt();
}

// ---- Fall and re-arm ----------------------------------------------------------------------------------

void MapBuilding::destroy() {
  BaseBuilding::destroy();
  logProgress = 0;
  if (engine::SceneObject* group = groupConsuming.get()) group->setActive(true);
  if (BattleController* controller = BattleController::instance())
    controller->wait(resetDelay, engine::bindWeak(engine::Ref<MapBuilding>(*this), [](MapBuilding& b) { b.resetBuildingUi(); }));
}

void MapBuilding::resetBuildingUi() {
  onSpawned();
  updateUI(this->isLock());
}

// ---- Home-damage discount -----------------------------------------------------------------------------

void MapBuilding::onEverySecond() {
  BaseBuilding::onEverySecond();
  applyHomeDamageDiscount();
}

void MapBuilding::applyHomeDamageDiscount() {
  // A locked slot's requireLogCount is the unlock price, which the construction-based result below
  // would overwrite.
  if (this->isLock()) return;
  const BuildingHome* home = BuildingHome::instance();
  const PlayerMain* player = getPlayer();
  if (!home || !player) return;
  const float lost = home->getLostHpPercent();
  const float rate = player->getLevelUpBuffValue(BuffEntity::Building, StatType::TriggerRate, BuildingType::All,
                                                 BuffConditionType::ReduceCurrentHp)
                         .percent;
  // Also keeps a zero rate out of the division below.
  if (lost == 0 || rate == 0) return;
  const float perStep = player->getLevelUpBuffValue(BuffEntity::Building, StatType::BeginningValue, BuildingType::All,
                                                    BuffConditionType::ReduceCurrentHp)
                            .value;
  // Partial steps count: lost 25, rate 10 and perStep 1 give 2.5, and a cost of 40 becomes
  // floor(37.5) = 37. The subtraction starts from the asset's cost each time, so repeated seconds
  // do not add up.
  const float discount = lost / rate * perStep;
  // Never below 1: a cost of 0 would make the slot's ratio 0/0 and pay back every poured log.
  requireLogCount = std::max(1.f, std::floor(constructionCost(getBuildingAsset().get()) - discount));
  engine::log::info(engine::format("{0}{1} {2} {3}", Texts::buildingDiscount, slotIndex(), discount, requireLogCount));
  updateUI(this->isLock());
}

}  // namespace game
