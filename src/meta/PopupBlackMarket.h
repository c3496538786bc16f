#pragma once
// PopupBlackMarket: the six offers of the current opening, the time it has left and the refresh
// button (a rewarded ad draws six new offers, up to three times an opening). It closes itself when
// its countdown passes 0, but never while its refresh ad is out: once the ad answers, a success
// refreshes first and the close follows.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/Popup.h"

namespace engine {
class Text;
}

namespace game {

class ButtonText;
class ILvBlackMarket;

class PopupBlackMarket : public Popup {
 public:
  /// The popup that ran last (set when it first runs).
  static PopupBlackMarket* instance();

  engine::Ref<engine::Text> textTimeLeft;
  engine::Ref<ButtonText> buttonRefresh;
  /// The six rows, in slot order.
  std::vector<engine::Ref<ILvBlackMarket>> listItem;

  void refreshUi();
  void onClickButtonRefresh();
  void onClickButtonClose() { Close(); }
  /// True while a refresh ad is out.
  bool isAdPending() const { return adPending_; }

 protected:
  void start() override;

 private:
  engine::Routine coroutineCountdownTimeleft(int duration);
  void onRefreshAdWatched();

  bool adPending_ = false;
};

}  // namespace game
