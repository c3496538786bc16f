#pragma once
// PopupDailyReward: the seven-day login calendar. Each calendar day the next table day may be
// claimed once, plainly or doubled after a rewarded ad. The week position is the signed-day count
// mod 7, moved on only by claims, so a missed day skips nothing. The popup stays open after a claim.
#include <vector>

#include "data/config/PackageItem.h"
#include "engine/core/Ref.h"
#include "ui/PopupSingleton.h"

namespace engine {
class Button;
}

namespace game {

class ILvDailyReward;

class PopupDailyReward : public PopupSingleton<PopupDailyReward> {
 public:
  engine::Ref<engine::Button> buttonGet;
  engine::Ref<engine::Button> buttonAdx2;
  /// The seven cells, in day order.
  std::vector<engine::Ref<ILvDailyReward>> listItemDailyReward;

  /// The seven days' rewards, in day order; never changed by a claim.
  static const std::vector<PackageItem>& listReward();

  /// Redraws the cells and the buttons from the signed-day count and today's claim.
  void updateUi();
  void onClickButtonGet();
  /// A rewarded ad; its success claims the day doubled.
  void onClickButtonGetX2();
  /// Claims today's table day with its amount times multiply. Without today's claim left it logs and
  /// does nothing, so a repeated call cannot pay twice.
  void claimTheReward(int multiply);
  void onClickButtonClose() { Close(); }

  /// The popup's layout and its cells.
  static void buildTemplate(PopupDailyReward& popup);

 protected:
  void onEnable() override;
};

}  // namespace game
