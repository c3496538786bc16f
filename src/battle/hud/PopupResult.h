#pragma once
// PopupResult: the last popup of every battle, won or lost. Opened by the battle controller only.
// When it starts it records the stage progress the battle earned (the reached stage and the
// building unlock on a win, the best passed wave always) and shows the record and the run's gold;
// Lobby, or Double after a rewarded ad, starts the covered switch to the lobby, closes over the
// fade and pays the run's gold (doubled) into the wallet, once per showing. Battle diamonds were
// paid when they were picked up, so leaving pays gold only.
#include <functional>
#include <string_view>

#include "core/BigNumber.h"
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ItemNode;

class PopupResult : public Popup {
 public:
  using Popup::Close;

  engine::Ref<engine::Text> textBestRecord;
  engine::Ref<engine::Text> textGold;
  /// Positive child: the win view; negative: the defeat view.
  engine::Ref<ItemNode> nodeWin_Defeat;
  engine::Ref<engine::Button> buttonX2;
  bool isWin = false;
  /// Runs when the popup has closed after a lobby exit; nothing sets it.
  std::function<void()> onClosedAction;
  BigNumber runGold;

  /// Fills the popup and records the stage progress.
  void init();
  void onClickButtonLobby();
  /// A rewarded ad; when it pays, the same exit with the gold doubled.
  void onClickButtonDoubleReward();
  void closeExit();
  /// The back key does nothing here.
  bool onBackPress() override { return false; }

  static void buildTemplate(PopupResult& popup);

 protected:
  void start() override { init(); }

 private:
  void updateBestRecordText();
  void onDoubleRewardGranted();
  /// The exit: the switch to the lobby, the close, the gold paid (times factor), once per showing.
  void leave(int factor, std::string_view how);
  void onExitClosed();
};

}  // namespace game
