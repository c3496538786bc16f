#pragma once
// PopupRewardPack: once a day, a fixed pack for a rewarded ad during the first six hours of the
// day's online time. It shows the pack and the time left, and closes itself when the time is up;
// while its ad is still playing it waits for the ad's answer first, so a watched ad always pays.
#include <vector>

#include "core/AppEvents.h"
#include "core/IEventListener.h"
#include "data/config/PackageItem.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/Popup.h"

namespace engine {
class Text;
}

namespace game {

class ButtonText;
class IlvRewardPack;

class PopupRewardPack : public Popup, public IEventListener<AdActionEvent> {
 public:
  /// The day's online seconds during which the pack is offered.
  static constexpr int windowSeconds = 21600;

  std::vector<engine::Ref<IlvRewardPack>> listRewardPack;
  engine::Ref<engine::Text> textTimeRemaining;
  /// Wired to onClickClaimAds by the template; no code changes it.
  engine::Ref<ButtonText> buttonClaim;

  /// The pack, in display order; its amounts never change.
  static const std::vector<PackageItem>& listReward();

  /// Cell i shows the pack's item i.
  void initUi();
  /// A rewarded ad; its success claims the pack.
  void onClickClaimAds();
  /// Marks today's pack claimed, grants it through the reward list and closes. Once per opening.
  void claimPack();
  void onClickButtonClose() { Close(); }
  /// True from the show of this popup's ad until the ad's answer.
  bool isAdPending() const { return adPending_; }

  void onEvent(AdActionEvent event) override;
  /// The base's open (which ends the routines of a former showing), then the countdown.
  void Open() override;

  static void buildTemplate(PopupRewardPack& popup);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Routine coroutineCountDownClaimReward();
  int writeTimeLeft();
  void closeOnce();

  bool askingAd_ = false;
  bool adPending_ = false;
  bool timeUp_ = false;
  bool closing_ = false;
};

}  // namespace game
