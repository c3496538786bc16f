#pragma once
// PopupBuyStamina: the time to the next stamina step and two offers, 15 stamina for 60 diamonds or
// 5 for a rewarded ad, each granted through the reward list, which then closes this popup. Neither
// offer has a daily limit and both work at full stamina. The countdown only shows the time: the
// recoverer applies the step, and the StaminaUpdatedEvent that follows restarts the countdown.
// A tap on a stamina counter opens it (CanvasGlobal::showPopupBuyStamina).
#include "core/AppEvents.h"
#include "core/IEventListener.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/Popup.h"

namespace engine {
class Text;
}

namespace game {

class ItemNode;

class PopupBuyStamina : public Popup, public IEventListener<StaminaUpdatedEvent> {
 public:
  static constexpr int staminaForDiamond = 15;
  static constexpr int staminaForAd = 5;
  static constexpr int diamondPrice = 60;

  engine::Ref<engine::Text> textAmountDiamond;
  engine::Ref<engine::Text> textDiamondPrice;
  engine::Ref<engine::Text> textAmountFree;
  engine::Ref<engine::Text> textCountdownTime;
  /// Positive: the countdown; negative: stamina is full.
  engine::Ref<ItemNode> nodeCountdown_Full;

  void onClickButtonBuyWithDiamond();
  void onClickButtonGetAd();
  void onClickButtonClose() { Close(); }
  /// Stops the popup's routines; shows full, or the countdown and starts it.
  void refreshCountdown();
  void onEvent(StaminaUpdatedEvent) override { refreshCountdown(); }

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onApplicationFocus(bool focused) override;
  void onApplicationPause(bool paused) override;

 private:
  engine::Routine coroutineRecoverCountdown();
  /// The ad's success action: 5 stamina through the reward list, then the close.
  void grantAdStamina();
};

}  // namespace game
