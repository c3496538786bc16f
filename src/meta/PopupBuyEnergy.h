#pragma once
// PopupBuyEnergy: the second stamina popup, 10 stamina for 180 diamonds or for a rewarded ad. It
// pays the diamonds itself and shows its own toast when they are short, adds the stamina straight
// to the store and shows the gain in the claim popup. Nothing in the game opens it
// (CanvasGlobal::showPopupBuyEnergy); the developer gallery does.
#include <string_view>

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

class PopupBuyEnergy : public Popup, public IEventListener<StaminaUpdatedEvent> {
 public:
  static constexpr int staminaPerOffer = 10;
  static constexpr int diamondPrice = 180;

  engine::Ref<engine::Text> textAmount;
  engine::Ref<engine::Text> textDiamondPrice;
  engine::Ref<engine::Text> textCountdownTime;
  engine::Ref<ItemNode> nodeCountdown_Full;

  void onClickButtonBuyWithDiamond();
  void onClickButtonGetAd();
  void onClickButtonClose() { Close(); }
  /// Shows full, or the countdown and starts it; stops no routine itself.
  void refreshCountdown();
  void onEvent(StaminaUpdatedEvent) override;

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Routine coroutineRecoverCountdown();
  /// The ad's success action: 10 stamina, the claim popup, the close.
  void grantAdEnergy();
  /// Adds the stamina, shows the gain and closes; offer names the trace's offer.
  void grant(std::string_view offer);
};

}  // namespace game
