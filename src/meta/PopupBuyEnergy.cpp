/*
 * Sells a fixed amount of stamina for diamonds or a rewarded ad and shows the time to the next
 * recovery step. Both offers must get past beginAction before they reach grant, which adds the
 * stamina, shows the gain and closes. While enabled, the popup restarts its countdown on each
 * StaminaUpdatedEvent.
 */
#include "meta/PopupBuyEnergy.h"

#include <cstdint>
#include <string>

#include "core/CommonUtils.h"
#include "core/EventBus.h"
#include "data/Currencies.h"
#include "data/NumberFormatter.h"
#include "data/StaminaStore.h"
#include "engine/core/Trace.h"
#include "engine/ui/Text.h"
#include "meta/StaminaOffers.h"
#include "meta/Texts.h"
#include "ui/CanvasGlobal.h"

namespace game {

namespace {
constexpr float kToastLifeTime = 1.5f;

}  // namespace

void PopupBuyEnergy::start() {
  StaminaOffers::setText(textAmount, CommonUtils::FormatString(Texts::staminaAmountFormat, staminaPerOffer));
  StaminaOffers::setText(textDiamondPrice, NumberFormatter::formatNumber(diamondPrice, Texts::staminaPricePrefix,
                                                                         Texts::staminaPriceSuffix));
  refreshCountdown();
}

void PopupBuyEnergy::onEnable() { EventBus::addListener<StaminaUpdatedEvent>(*this); }

void PopupBuyEnergy::onDisable() { EventBus::removeListener<StaminaUpdatedEvent>(*this); }

void PopupBuyEnergy::onEvent(StaminaUpdatedEvent) {
  // The old countdown has to end here, or two would write the same text.
  stopAllRoutines();
  refreshCountdown();
}

void PopupBuyEnergy::refreshCountdown() {
  if (StaminaOffers::showCountdownSide(nodeCountdown_Full)) startRoutine(coroutineRecoverCountdown());
}

engine::Routine PopupBuyEnergy::coroutineRecoverCountdown() {
  // Read once and then counted down locally, so a change in stamina shows only when an event
  // starts a new routine. With 2 left it writes 2, 1, 0 and ends.
  std::int64_t left = StaminaOffers::secondsToNextStep();
  while (true) {
    StaminaOffers::setText(textCountdownTime,
                           CommonUtils::formatTimerMins(left > 0 ? left : 0, Texts::staminaTimerFormat));
    if (left <= 0) co_return;
    co_await engine::seconds(1);
    --left;
  }
}

void PopupBuyEnergy::onClickButtonBuyWithDiamond() {
  // Tested before beginAction, so a refusal does not use up the action and the ad offer stays
  // open. With 179 diamonds only the toast appears; with 200 the purchase leaves 20.
  if (DiamondResource::value() < diamondPrice) {
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
      canvas->showToast(Texts::buyEnergyNotEnoughDiamonds, kToastLifeTime);
    return;
  }
  if (!beginAction()) return;
  DiamondResource::update(-diamondPrice, true, true);
  DiamondResource::instance().refreshDisplay();
  grant("energyDiamond");
}

void PopupBuyEnergy::onClickButtonGetAd() {
  StaminaOffers::askAd(*this, Texts::buyEnergyAdPlacement, &PopupBuyEnergy::grantAdEnergy);
}

void PopupBuyEnergy::grantAdEnergy() {
  // The action is taken when the ad succeeds, not when it is asked for. If the diamond offer was
  // used in between, this grants nothing more.
  if (!beginAction()) return;
  grant("energyAd");
}

void PopupBuyEnergy::grant(std::string_view offer) {
  StaminaStore::update(staminaPerOffer);
  // The claim popup only shows the gain: the stamina is already in the store.
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    canvas->showPopupClaimReward(ClaimRewardType::Energy, staminaPerOffer);
  // Sent after the store update, so value is the stamina with this offer included.
  engine::trace::emit(Texts::traceStaminaBuy, {{"offer", offer}, {"value", StaminaStore::stamina()}});
  Close();
}

}  // namespace game
