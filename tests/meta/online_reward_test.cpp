// The online-time rewards: rows counting down and turning claimable while open, one claim collecting
// every ready row, the order of claimed rows, the next day, and repeated claims.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/OnlineRewardData.h"
#include "data/config/OnlineRewardAsset.h"
#include "engine/ui/Text.h"
#include "meta/DailyFixture.h"
#include "meta/IlvOnLineReward.h"
#include "meta/PopupOnlineReward.h"

namespace {

using namespace game;
using game::testing::NotificationCount;
using S = RewardTriStatus;

// The content's rows: 5, 10, 20, 30, 45 and 60 minutes.
class OnlineRewardTest : public game::testing::DailyFixture {
 protected:
  // Follows listItem, which keeps asset order even after claimed rows move on screen;
  // layoutOrder() is the one that sees the move.
  static std::vector<S> statuses(const PopupOnlineReward& popup) {
    std::vector<S> out;
    for (const auto& row : popup.listItem) out.push_back(row->rewardStatus);
    return out;
  }
  /// The asset ids in layout order.
  static std::vector<int> layoutOrder(const PopupOnlineReward& popup) {
    std::vector<int> out;
    engine::Transform& content = *popup.content;
    // Reads the children by position, which is the order on screen, and skips any child that isn't
    // a reward row.
    for (int i = 0; i < content.childCount(); ++i)
      if (auto* row = content.child(i).object().getComponent<IlvOnLineReward>()) out.push_back(row->onlineRewardAsset->id());
    return out;
  }
  // In these tests State1 is the countdown shown while in progress and State2 the button of a
  // claimable row.
  static engine::SceneObject* buttonState(const IlvOnLineReward& row, TriState state) {
    return row.nodeButton->getItem(state);
  }
};

TEST_F(OnlineRewardTest, ARowTurnsClaimableWithinASecondOfItsThreshold) {
  // 297 seconds, three short of the first row's five minutes, which is why its label reads
  // "00:03".
  setOnlineTime(5 * 60 - 3);
  PopupOnlineReward* popup = open<PopupOnlineReward>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->listItem.size(), 6u);
  IlvOnLineReward& first = *popup->listItem[0];
  EXPECT_EQ(first.rewardStatus, S::InProgress);
  EXPECT_TRUE(buttonState(first, TriState::State1)->activeSelf());
  EXPECT_EQ(buttonState(first, TriState::State1)->getComponentInChildren<engine::Text>()->text(), "00:03");
  // Created after the popup has opened, so that only the row's change of state is counted.
  NotificationCount dots;
  stepSeconds(3.f);
  EXPECT_EQ(first.rewardStatus, S::InProgress) << "the count has just reached the threshold";
  // The row changes on a later tick than the one that reaches the threshold; 1.1 s covers one full
  // tick with a little to spare.
  stepSeconds(1.1f);
  EXPECT_EQ(first.rewardStatus, S::ReadyClaim);
  EXPECT_TRUE(buttonState(first, TriState::State2)->activeSelf());
  EXPECT_FALSE(buttonState(first, TriState::State1)->activeSelf());
  EXPECT_EQ(dots.heard, 1) << "the entrance recounts its dot once";
  EXPECT_EQ(popup->listItem[1]->rewardStatus, S::InProgress);
}

TEST_F(OnlineRewardTest, OneClaimCollectsEveryReadyRowAndSortsThemLast) {
  // Twelve minutes pass the 5 and 10 minute rows but not the 20 minute one, so exactly two are
  // ready.
  setOnlineTime(12 * 60);
  PopupOnlineReward* popup = open<PopupOnlineReward>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(statuses(*popup), (std::vector<S>{S::ReadyClaim, S::ReadyClaim, S::InProgress, S::InProgress,
                                              S::InProgress, S::InProgress}));
  const int diamonds0 = diamonds();
  popup->listItem[1]->onClickButtonClaim();  // the second row's button collects both
  ASSERT_TRUE(rewardList());
  ASSERT_EQ(rewardList()->size(), 2u);
  EXPECT_EQ((*rewardList())[0].rewardType, RewardType::Gold);
  EXPECT_EQ((*rewardList())[1].rewardType, RewardType::Diamond);
  // The two ready rows pay different things, gold and diamonds, so the 20 diamonds come from one
  // row alone.
  EXPECT_EQ(diamonds() - diamonds0, 20);
  EXPECT_EQ(statuses(*popup), (std::vector<S>{S::Claimed, S::Claimed, S::InProgress, S::InProgress, S::InProgress,
                                              S::InProgress}));
  EXPECT_TRUE(popup->listItem[0]->markerClaimed->activeSelf());
  // Ids 1 and 2 move behind 3 to 6, and both groups keep their own order.
  EXPECT_EQ(layoutOrder(*popup), (std::vector<int>{3, 4, 5, 6, 1, 2})) << "claimed rows last, in asset order";

  closeRewardList();
  popup->claimAllRewards();  // none ready: an empty list, nothing paid
  ASSERT_TRUE(rewardList());
  EXPECT_TRUE(rewardList()->empty());
  // Measured from the same start as before, so a second payment of the claimed rows would show as
  // more than 20.
  EXPECT_EQ(diamonds() - diamonds0, 20);

  closeAll();
  popup = open<PopupOnlineReward>();
  EXPECT_EQ(layoutOrder(*popup), (std::vector<int>{3, 4, 5, 6, 1, 2})) << "a new opening sorts the same way";
}

TEST_F(OnlineRewardTest, ARowClaimedYesterdayIsInProgressAfterMidnight) {
  // Six minutes make only the first row ready, so the claim leaves one claimed row to carry over
  // midnight.
  setOnlineTime(6 * 60);
  PopupOnlineReward* popup = open<PopupOnlineReward>();
  popup->claimAllRewards();
  EXPECT_EQ(popup->listItem[0]->rewardStatus, S::Claimed);
  closeAll();

  // One second before midnight: the two-second step crosses it and leaves about one second of the
  // new day, well below the limit of 5 checked next.
  wallClock().set("2030-01-07 23:59:59");
  stepSeconds(2.f);  // midnight passes while the game runs: today's time starts again from 0
  EXPECT_LT(DateTimeTracker::todayOnlineTime(), 5.f);
  popup = open<PopupOnlineReward>();
  EXPECT_EQ(popup->listItem[0]->rewardStatus, S::InProgress);
  // Set while the popup is open, exactly on the threshold, so the row must turn claimable by its
  // own ticks and not through a new opening. Two ticks need 2 s; the extra 0.1 s is margin.
  setOnlineTime(5 * 60);
  stepSeconds(2.1f);  // the countdown sees the threshold at its next tick and redraws one tick later
  EXPECT_EQ(popup->listItem[0]->rewardStatus, S::ReadyClaim);
}

}  // namespace
