#pragma once
// PopupOfflineReward: the patrol reward that builds up by one step every half hour, up to 20, away
// or not. It shows the three amounts, the time to the next step (or the full mark) and one claim
// that takes everything; the build-up then starts again from the claim.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class IlvOfflineReward;
class ItemNode;

class PopupOfflineReward : public Popup {
 public:
  /// From this many steps the full mark replaces the countdown.
  static constexpr int fullSteps = 20;

  /// The three rows, bound by index to the calculator's kinds.
  std::vector<engine::Ref<IlvOfflineReward>> listOfflineReward;
  engine::Ref<engine::Button> butonClaim;
  engine::Ref<engine::Text> textTime;
  /// Positive: the countdown; negative: the full mark.
  engine::Ref<ItemNode> nodeTextCountdown_Full;

  bool isReadyClaim() const { return isReadyClaim_; }
  bool isClaiming() const { return isClaiming_; }

  /// Row i gets the calculator's kind i.
  void bindRows();
  /// The amounts from the banked steps, the claim button, and the countdown started again.
  void refreshAmounts();
  /// Takes every banked step: the build-up restarts now and the amounts go to the reward list.
  void onClickClaim();
  void onClickButtonClose() { Close(); }
  /// The base's open (which ends the routines of a former showing), then the countdown again.
  void Open() override;

  static void buildTemplate(PopupOfflineReward& popup);

 protected:
  void onEnable() override;

 private:
  engine::Routine coroutineCountDown();
  void restartCountdown();

  bool isReadyClaim_ = false;
  bool isClaiming_ = false;
  engine::RoutineHandle countdown_;
};

}  // namespace game
