/*
 * Sells stamina for diamonds or a rewarded ad through the reward list and counts down to the next
 * recovery step. The countdown starts afresh on start, on StaminaUpdatedEvent and when the app
 * comes back, each time through refreshCountdown. An offer that is granted has first taken the
 * showing's single action with beginAction.
 */
#include "meta/PopupBuyStamina.h"

#include <cstdint>
#include <string>

#include "core/CommonUtils.h"
#include "core/EventBus.h"
#include "data/Currencies.h"
#include "data/NumberFormatter.h"
#include "data/StaminaStore.h"
#include "engine/core/Trace.h"
#include "engine/ui/Text.h"
#include "meta/MetaStaminaRecover.h"
#include "meta/StaminaOffers.h"
#include "meta/Texts.h"
#include "ui/CanvasGlobal.h"

namespace game {

namespace {

/// One offer of stamina through the reward list, which grants it.
void grantThroughRewardList(int amount, std::string_view offer) {
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    canvas->showPopupListPackageReward(RewardType::Stamina, amount, Texts::staminaRewardDescription, true);
  engine::trace::emit(Texts::traceStaminaBuy, {{"offer", offer}, {"value", StaminaStore::stamina()}});
}

}  // namespace

void PopupBuyStamina::start() {
  StaminaOffers::setText(textAmountDiamond, CommonUtils::FormatString(Texts::staminaAmountFormat, staminaForDiamond));
  StaminaOffers::setText(textAmountFree, CommonUtils::FormatString(Texts::staminaAmountFormat, staminaForAd));
  StaminaOffers::setText(textDiamondPrice, NumberFormatter::formatNumber(diamondPrice, Texts::staminaPricePrefix,
                                                                         Texts::staminaPriceSuffix));
  refreshCountdown();
}

void PopupBuyStamina::onEnable() { EventBus::addListener<StaminaUpdatedEvent>(*this); }

void PopupBuyStamina::onDisable() { EventBus::removeListener<StaminaUpdatedEvent>(*this); }

void PopupBuyStamina::onApplicationFocus(bool focused) {
  // The countdown measures time by its own one-second waits, so it may lag after time spent away
  // from the app. A fresh reading corrects it.
  if (focused) refreshCountdown();
}

void PopupBuyStamina::onApplicationPause(bool paused) {
  // A return may raise both this and the focus event; the second call merely restarts the
  // countdown.
  if (!paused) refreshCountdown();
}

void PopupBuyStamina::refreshCountdown() {
  // Stopped before the side is chosen: when showCountdownSide returns false, no countdown is left
  // running behind it.
  stopAllRoutines();
  if (StaminaOffers::showCountdownSide(nodeCountdown_Full)) startRoutine(coroutineRecoverCountdown());
}

engine::Routine PopupBuyStamina::coroutineRecoverCountdown() {
  std::int64_t left = StaminaOffers::secondsToNextStep();
  // The gain per step does not change during a countdown, so it is formatted once outside the
  // loop.
  const std::string gain = CommonUtils::FormatString(Texts::staminaGainFormat, MetaStaminaRecover::staminaPerStep);
  while (true) {
    const std::string time = CommonUtils::GetString(
        Texts::staminaTimePrefix, CommonUtils::formatTimerMins(left > 0 ? left : 0, Texts::staminaTimerFormat),
        Texts::staminaTimeSuffix);
    StaminaOffers::setText(textCountdownTime, CommonUtils::FormatString(Texts::staminaCountdownFormat, gain, time));
    // Tested after the text is written, so 0 is still shown before the routine ends.
    if (left <= 0) co_return;
    co_await engine::seconds(1);
    --left;
  }
}

void PopupBuyStamina::onClickButtonBuyWithDiamond() {
  // Only a payment that will go through takes the showing's one action: a refused one leaves the
  // ad offer open.
  if (DiamondResource::value() >= diamondPrice && !beginAction()) return;
  // Also handles the refusal: with 59 diamonds the test above skips beginAction and this call
  // returns false. With 60 the action is taken first and then the price is paid.
  if (!DiamondResource::tryToConsume(diamondPrice)) return;
  grantThroughRewardList(staminaForDiamond, "diamond");
  Close();
}

void PopupBuyStamina::onClickButtonGetAd() {
  StaminaOffers::askAd(*this, Texts::buyStaminaAdPlacement, &PopupBuyStamina::grantAdStamina);
}

void PopupBuyStamina::grantAdStamina() {
  // Taken only once the ad has succeeded, so a diamond purchase made in the meantime leaves
  // nothing for the ad to grant.
  if (!beginAction()) return;
  grantThroughRewardList(staminaForAd, "ad");
  Close();
}

}  // namespace game
