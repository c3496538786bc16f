/*
 * Fills the offer rows, runs the countdown that closes the popup, and redraws both after a refresh
 * ad succeeds. adPending_ joins the two paths: a click sets it, either ad callback clears it, and
 * the countdown waits for it before closing.
 */
#include "meta/PopupBlackMarket.h"

#include <string>

#include "core/CommonUtils.h"
#include "core/SceneObjectExtensions.h"
#include "data/BlackMarketData.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Trace.h"
#include "engine/ui/Text.h"
#include "meta/ILvBlackMarket.h"
#include "meta/MetaBlackMarket.h"
#include "meta/Texts.h"
#include "platform/AdManager.h"
#include "ui/AdHelper.h"
#include "ui/ButtonText.h"

namespace game {

namespace {
engine::StaticSlot<engine::Ref<PopupBlackMarket>> instanceSlot("PopupBlackMarket.instance");
}  // namespace

PopupBlackMarket* PopupBlackMarket::instance() { return instanceSlot.get().get(); }

void PopupBlackMarket::start() {
  instanceSlot.get() = engine::Ref<PopupBlackMarket>(*this);
  refreshUi();
}

void PopupBlackMarket::refreshUi() {
  const std::vector<BlackMarketPackageItem> offers = BlackMarketData::getListPackageFromCache();
  // The shorter list sets the limit, so rows without an offer keep what they show.
  for (std::size_t i = 0; i < listItem.size() && i < offers.size(); ++i)
    if (ILvBlackMarket* row = listItem[i].get()) row->setData(offers[i], static_cast<int>(i));
  const int remaining = MetaBlackMarket::secondsLeftOpen(MetaBlackMarket::secondsSinceLastOpening());
  // Each refresh replaces the countdown. Without the stop, several would write the same text and
  // each would end in Close.
  stopAllRoutines();
  startRoutine(coroutineCountdownTimeleft(remaining));
  const int left = BlackMarketData::getRefreshCountLeft();
  if (ButtonText* button = buttonRefresh.get()) {
    button->setInteractable(left > 0);
    const std::string_view color = left > 0 ? Texts::blackMarketRefreshColorLeft : Texts::blackMarketRefreshColorNone;
    SceneObjectExtensions::setTextSecondary(
        *button,
        CommonUtils::FormatString(Texts::blackMarketRefreshFormat, color, left, BlackMarketData::rerollsPerShowUp));
  }
}

engine::Routine PopupBlackMarket::coroutineCountdownTimeleft(int duration) {
  // 0 is shown as well: a duration of 2 shows 2, 1, 0 and leaves the loop after three waits. A
  // negative duration goes straight to the ad wait.
  while (duration >= 0) {
    if (engine::Text* text = textTimeLeft.get())
      text->setText(CommonUtils::formatTimerHours(duration, Texts::blackMarketPopupTimeFormat));
    co_await engine::seconds(1);
    --duration;
  }
  // Time is up; a refresh ad still out is answered first.
  while (adPending_) co_await engine::nextFrame();
  Close();
}

void PopupBlackMarket::onClickButtonRefresh() {
  if (adPending_ || BlackMarketData::getRefreshCountLeft() <= 0) return;
  // A show that starts answers once, with the reward or without; no ready ad answers nothing.
  adPending_ = AdManager::isRewardedAdReady();
  // The callbacks test this Ref before use, so an ad that answers after the popup is gone changes
  // nothing.
  engine::Ref<PopupBlackMarket> self(*this);
  AdHelper::showRewardedVideoValidated(
      Texts::blackMarketAdPlacement,
      [self] {
        if (self) self->onRefreshAdWatched();
      },
      [self] {
        if (self) self->adPending_ = false;
      });
}

void PopupBlackMarket::onRefreshAdWatched() {
  adPending_ = false;
  BlackMarketData::refreshListPackage();
  BlackMarketData::decreaseRefreshCountLeft();
  engine::trace::emit(Texts::traceBlackMarketRefresh, {{"left", BlackMarketData::getRefreshCountLeft()}});
  // Comes last because it reads the new offers and the lowered count. It also replaces a countdown
  // that was waiting for the ad with one based on the time now left.
  refreshUi();
}

}  // namespace game
