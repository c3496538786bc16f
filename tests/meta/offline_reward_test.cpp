// The patrol reward: the amounts and the full mark by banked steps, the countdown into the full
// mark, the state right after a claim, a press while the reward list is up, and the spare screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/hud/BattleSparePopups.h"
#include "battle/hud/Texts.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/DailyFixture.h"
#include "meta/IlvOfflineReward.h"
#include "meta/PopupOfflineReward.h"
#include "meta/PopupPatrolReward.h"
#include "ui/ItemNode.h"
#include "ui/ItemResource.h"
#include "ui/PopupTemplate.h"

namespace {

using namespace game;

class OfflineRewardTest : public game::testing::DailyFixture {
 protected:
  /// Banks steps by letting the clock run that many half hours from a fresh build-up.
  void bank(double halfHours) {
    TimedRewardScheduler::clearRemainingReward(TimedRewardId::OfflineReward);
    wallClock().advanceSeconds(halfHours * 1800.0);
  }
  static std::vector<int> amounts(const PopupOfflineReward& popup) {
    std::vector<int> out;
    for (const auto& row : popup.listOfflineReward) out.push_back(row->packageItem.amount);
    return out;
  }
  static bool fullMark(const PopupOfflineReward& popup) { return !popup.nodeTextCountdown_Full->isPositive(); }
};

TEST_F(OfflineRewardTest, AmountsAndTheFullMarkFollowTheBankedSteps) {
  struct Row {
    const char* name;
    double halfHours;
    std::vector<int> amounts;  // gold, diamonds, hammers
    bool full;
    bool claimable;
  } rows[] = {
      {"nothing banked", 0.5 - 0.01, {0, 0, 0}, false, false},
      {"one step", 1.2, {800, 10, 1}, false, true},
      {"20 steps: the full mark", 20, {16000, 200, 20}, true, true},
      {"a day away still holds 20", 48, {16000, 200, 20}, true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    bank(r.halfHours);
    PopupOfflineReward* popup = open<PopupOfflineReward>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(amounts(*popup), r.amounts);
    EXPECT_EQ(popup->listOfflineReward[0]->itemResource->textAmount->text(), "x" + std::to_string(r.amounts[0]));
    EXPECT_EQ(fullMark(*popup), r.full);
    EXPECT_EQ(popup->butonClaim->interactable(), r.claimable);
    closeAll();
  }
}

TEST_F(OfflineRewardTest, NineteenStepsCountDownIntoTheFullMark) {
  bank(19);
  wallClock().advanceSeconds(1800 - 3);  // three seconds to the 20th step
  PopupOfflineReward* popup = open<PopupOfflineReward>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(amounts(*popup), (std::vector<int>{15200, 190, 19}));
  EXPECT_FALSE(fullMark(*popup));
  // The scheduler gives whole seconds: 2 or 3 shown, then one less each second.
  const std::string first = popup->textTime->text();
  EXPECT_TRUE(first == "Next in 00:00:03" || first == "Next in 00:00:02") << first;
  stepSeconds(1.05f);
  EXPECT_NE(popup->textTime->text(), first);
  EXPECT_FALSE(fullMark(*popup));
  stepSeconds(4.f);
  EXPECT_EQ(amounts(*popup), (std::vector<int>{16000, 200, 20}));
  EXPECT_TRUE(fullMark(*popup));
}

TEST_F(OfflineRewardTest, AClaimTakesTheStepsOnceAndRestartsTheBuildUp) {
  bank(4.5);
  PopupOfflineReward* popup = open<PopupOfflineReward>();
  ASSERT_TRUE(popup);
  const int hammers0 = hammers();
  const int diamonds0 = diamonds();
  popup->onClickClaim();
  EXPECT_EQ(hammers() - hammers0, 4);
  EXPECT_EQ(diamonds() - diamonds0, 40);
  EXPECT_EQ(available(TimedRewardId::OfflineReward), 0);
  EXPECT_FALSE(popup->butonClaim->interactable());

  popup->onClickClaim();  // a second press while the reward list is up
  EXPECT_EQ(hammers() - hammers0, 4);
  stepSeconds(1.f);
  wallClock().advanceSeconds(1800);  // a step is banked meanwhile
  stepSeconds(1.f);
  EXPECT_FALSE(popup->butonClaim->interactable()) << "still claiming until the list closes";

  closeRewardList();
  EXPECT_EQ(amounts(*popup), (std::vector<int>{800, 10, 1}));
  EXPECT_TRUE(popup->butonClaim->interactable());

  popup->onClickClaim();
  closeRewardList();
  EXPECT_EQ(amounts(*popup), (std::vector<int>{0, 0, 0})) << "progress to the next step is lost at a claim";
  EXPECT_FALSE(popup->butonClaim->interactable());
  EXPECT_FALSE(fullMark(*popup));
  EXPECT_EQ(popup->textTime->text().substr(0, 13), "Next in 00:29") << "about half an hour to the next step";
  EXPECT_EQ(hammers() - hammers0, 5);
}

TEST_F(OfflineRewardTest, TheSpareScreenClaimsNothingAndOpensTheBonusReward) {
  PopupTemplate::registerPopup<PopupBonusReward>(Texts::bonusRewardId);
  PopupPatrolReward* popup = open<PopupPatrolReward>();
  ASSERT_TRUE(popup);
  const int hammers0 = hammers();
  popup->onClickClaim();
  popup->onClickBonus();
  step();
  EXPECT_EQ(hammers(), hammers0);
  EXPECT_TRUE(canvas().isAlreadyShown<Popup>("PopupBonusReward"));
}

}  // namespace
