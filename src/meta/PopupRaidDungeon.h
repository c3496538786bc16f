#pragma once
// PopupRaidDungeon: skips runs of one dungeon. The player picks how many of that dungeon's tickets
// to spend; each pays a draw from the dungeon's one-ticket range (the base range at its best
// wave). The raid pays the tickets, grants the draw through the reward list and stays open with
// the count clamped to the tickets left, so it needs no once-per-opening flag.
#include <cstdint>
#include <vector>

#include "core/MinMaxInt.h"
#include "data/DungeonType.h"
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace engine {
class Text;
}

namespace game {

class ButtonText;

class PopupRaidDungeon : public Popup {
 public:
  std::vector<engine::Ref<engine::SceneObject>> listUiGoldDungeon;
  std::vector<engine::Ref<engine::SceneObject>> listUiSoulDungeon;
  std::vector<engine::Ref<engine::SceneObject>> listUiTimeDungeon;
  engine::Ref<engine::Text> textRewardAmount;
  engine::Ref<engine::Text> textTicketAmount;
  engine::Ref<ButtonText> buttonRaid;
  engine::Ref<engine::Text> bestScore;

  void setData(DungeonType type);
  void onClickButtonToUpdateTicket(int amount);
  void onClickButtonRaid();
  void refreshTickets();
  void onClickButtonClose() { Close(); }

  DungeonType dungeonType() const { return dungeonType_; }
  int ticketCount() const { return ticketCount_; }
  int ticketOwned() const { return ticketOwned_; }
  const MinMaxInt& rewardRange() const { return rewardRange_; }

  /// Both ends times the tickets, each cut to an int (saturated).
  static MinMaxInt rangeForTickets(const MinMaxInt& one, int tickets);
  /// The tickets the player holds of the dungeon.
  static int ticketsOf(DungeonType type);

  static void buildTemplate(PopupRaidDungeon& popup);

 private:
  DungeonType dungeonType_ = DungeonType::Gold;
  int ticketCount_ = 0;
  int ticketOwned_ = 0;
  MinMaxInt rewardRange_;
};

}  // namespace game
