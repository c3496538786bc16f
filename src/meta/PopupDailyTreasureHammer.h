#pragma once
// PopupDailyTreasureHammer: 10 hammers twice a day, the first claim free, the second after a
// rewarded ad. One three-state button shows which claim is next, or that both are used.
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace game {

class ItemNode3;

class PopupDailyTreasureHammer : public Popup {
 public:
  static constexpr int hammersPerClaim = 10;

  /// First state: the free claim; second: the ad claim; third: both used today.
  engine::Ref<ItemNode3> nodeButton;

  /// The node's state from today's claims left (2, 1, 0); any other count leaves it as it is.
  void refreshButton();
  /// The free claim: only while both of the day's claims are left.
  void onClickButtonDaily();
  /// A rewarded ad; its success claims.
  void onClickButtonAds();
  /// Uses one claim and grants its hammers. Without a claim left it logs and does nothing, so a
  /// repeated call cannot pay twice.
  void claimHammers();
  void onClickButtonClose() { Close(); }

  static void buildTemplate(PopupDailyTreasureHammer& popup);

 protected:
  void onEnable() override;
};

}  // namespace game
