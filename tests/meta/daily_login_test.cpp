// The seven-day login calendar: the cells and buttons from the signed-day count and today's claim,
// the plain and doubled claims per ad outcome, the week's end and start, days away, the dot event
// and repeated claims.
#include <gtest/gtest.h>

#include <string>

#include "data/DateTimeTracker.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/DailyFixture.h"
#include "meta/ILvDailyReward.h"
#include "meta/ILvPackageReward.h"
#include "meta/PopupDailyReward.h"

namespace {

using namespace game;
using game::testing::NotificationCount;
using native::AdOutcome;

// The tests press PopupDailyReward's handlers directly and read the outcome from the cells, the
// two buttons, the hammer count and the saved signed-day count. That count and the day's claim are
// saved apart from the popup, so a test sets them first and then opens the popup on them.
class DailyLoginTest : public game::testing::DailyFixture {
 protected:
  /// One letter a cell: C claimed, R ready to claim, U unclaimed, ? anything else.
  static std::string looks(const PopupDailyReward& popup) {
    std::string out;
    for (const auto& cell : popup.listItemDailyReward) {
      const bool locked = cell->markerLocked->activeSelf(), claimed = cell->frameClaimed->activeSelf();
      const bool check = cell->checkBox->activeSelf(), ready = cell->decorReadyClaim->activeSelf();
      // The four flags have to agree on one look. A half-updated cell, such as one still locked
      // with its check mark on, gives '?', which no expected string contains, and the letter's
      // position tells which day is wrong.
      if (locked && !claimed && !check && !ready) out += 'U';
      else if (!locked && claimed && check && !ready) out += 'C';
      else if (!locked && !claimed && !check && ready) out += 'R';
      else out += '?';
    }
    return out;
  }
  // The plain and the doubled button must agree. A mismatch is recorded as a failure without
  // ending the test, and the plain button's state is returned.
  static bool buttonsOn(const PopupDailyReward& popup) {
    EXPECT_EQ(popup.buttonGet->interactable(), popup.buttonAdx2->interactable());
    return popup.buttonGet->interactable();
  }
  /// The signed-day count and whether today's claim is left.
  static void seed(int signedDay, bool available) {
    DateTimeTracker::setSignedDay(signedDay);
    // The count and the claim are separate records, so using up the claim takes its own step. With
    // available true nothing is given back: the caller must already be on a day whose claim is
    // unused.
    if (!available) TimedRewardScheduler::countToNextReward(TimedRewardId::DailyLogin, 1);
  }
  // Closes what is open first, so the new popup is built from the state just saved. Callers must
  // use the returned pointer in place of an earlier one.
  PopupDailyReward* reopen() {
    closeAll();
    return open<PopupDailyReward>();
  }
};

// The count runs on past a week and the cells show its remainder by 7: 13 gives 13 % 7 = 6 claimed
// cells, 7 gives none. The cell after the claimed ones is R while today's claim is left, otherwise
// U.
TEST_F(DailyLoginTest, CellsAndButtonsFollowTheSignedDayAndTodaysClaim) {
  struct Row {
    const char* name;
    int signedDay;
    bool available;
    const char* looks;
    bool buttons;
  } rows[] = {
      {"first session: day 1 is ready", 0, true, "RUUUUUU", true},
      {"the same day after the first claim", 1, false, "CUUUUUU", false},
      {"three days claimed, back a later day", 3, true, "CCCRUUU", true},
      {"right after day 7: the week shows fresh", 7, false, "UUUUUUU", false},
      {"the day after day 7: day 1 again", 7, true, "RUUUUUU", true},
      {"day 6 claimed today", 13, false, "CCCCCCU", false},
      {"a negative saved count counts as none", -3, true, "RUUUUUU", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    seed(r.signedDay, r.available);
    PopupDailyReward* popup = reopen();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->listItemDailyReward.size(), 7u);
    EXPECT_EQ(looks(*popup), r.looks);
    EXPECT_EQ(buttonsOn(*popup), r.buttons);
    EXPECT_EQ(popup->listItemDailyReward[2]->textDay->text(), "Day 3");
    nextDay();  // each row starts with the day's claim back
  }
}

TEST_F(DailyLoginTest, PlainAndDoubledClaimsPayPerAdOutcome) {
  struct Row {
    const char* name;
    bool doubled;
    bool filled;
    AdOutcome outcome;
    int paid;        // hammers of day 1 (5)
    bool claimed;    // the day's claim used and the count moved on
  } rows[] = {
      {"plain claim", false, true, AdOutcome::complete, 5, true},
      {"doubled, ad watched", true, true, AdOutcome::complete, 10, true},
      {"doubled, ad closed early: nothing", true, true, AdOutcome::close, 0, false},
      {"doubled, no ad ready: a toast, nothing", true, false, AdOutcome::complete, 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Only the count is reset here; the claim comes back through nextDay at the end of the
    // previous row.
    DateTimeTracker::setSignedDay(0);
    PopupDailyReward* popup = reopen();
    ASSERT_TRUE(popup);
    const int before = hammers();
    // Made after the popup is open, so what it hears comes from the claim.
    NotificationCount dots;
    // The answer is queued before the press. In the last row a completing answer is queued as
    // well, but with no ad filled it must not pay.
    if (r.doubled) queueAd(r.outcome);
    sim->setFill(r.filled);
    r.doubled ? popup->onClickButtonGetX2() : popup->onClickButtonGet();
    // Runs for the plain claim too, so a payment that arrived late would show in the difference
    // below.
    letAdAnswer();
    EXPECT_EQ(hammers() - before, r.paid);
    EXPECT_EQ(DateTimeTracker::getSignedDay(), r.claimed ? 1 : 0);
    EXPECT_EQ(available(TimedRewardId::DailyLogin), r.claimed ? 0 : 1);
    EXPECT_EQ(dots.heard, r.claimed ? 1 : 0) << "one dot recount per claim";
    EXPECT_EQ(buttonsOn(*popup), !r.claimed);
    EXPECT_EQ(looks(*popup), r.claimed ? "CUUUUUU" : "RUUUUUU");
    EXPECT_TRUE(canvas().isAlreadyShown<PopupDailyReward>()) << "the calendar stays open after a claim";
    if (r.claimed) {
      ASSERT_TRUE(rewardList());
      // One entry for the doubled claim as well: the factor raises the amount and adds no second
      // reward.
      EXPECT_EQ(rewardList()->size(), 1u);
    }
    nextDay();
  }
}

TEST_F(DailyLoginTest, DaySevenDoubledPaysFortyAndTheTableKeepsTwenty) {
  // Six days signed leave day 7 ready. Its 20 hammers doubled make 40.
  seed(6, true);
  PopupDailyReward* popup = reopen();
  ASSERT_TRUE(popup);
  EXPECT_EQ(looks(*popup), "CCCCCCR");
  const int before = hammers();
  queueAd(AdOutcome::complete);
  popup->onClickButtonGetX2();
  letAdAnswer();
  EXPECT_EQ(hammers() - before, 40);
  // The doubling must not write into the shared reward table, or later claims of day 7 would start
  // from 40.
  EXPECT_EQ(PopupDailyReward::listReward()[6].amount, 20);

  popup = reopen();
  EXPECT_EQ(looks(*popup), "UUUUUUU") << "right after day 7 the week starts fresh";
  EXPECT_FALSE(buttonsOn(*popup));
  EXPECT_EQ(popup->listItemDailyReward[6]->ilvPackageReward->packageItem().amount, 20);

  nextDay();
  popup = reopen();
  EXPECT_EQ(looks(*popup), "RUUUUUU");
  popup->onClickButtonGet();
  // Measured from the same start as the doubled claim: 40 + 5 = 45.
  EXPECT_EQ(hammers() - before, 45) << "the next day pays day 1 again";
}

TEST_F(DailyLoginTest, DaysAwaySkipNoTableDay) {
  PopupDailyReward* popup = open<PopupDailyReward>();
  popup->onClickButtonGet();  // day 1
  // Three dates pass but only one claim was made. The count is 1, so the next reward is day 2's;
  // going by the date would give day 4's.
  nextDay(3);
  popup = reopen();
  EXPECT_EQ(looks(*popup), "CRUUUUU");
  popup->onClickButtonGet();
  ASSERT_TRUE(rewardList());
  ASSERT_EQ(rewardList()->size(), 1u);
  EXPECT_EQ(rewardList()->front().rewardType, RewardType::RelicFragment) << "day 2's reward, not day 4's";
  EXPECT_EQ(rewardList()->front().itemId, 1);
  EXPECT_EQ(DateTimeTracker::getSignedDay(), 2);
}

TEST_F(DailyLoginTest, RepeatedClaimsPayOnce) {
  PopupDailyReward* popup = open<PopupDailyReward>();
  const int before = hammers();
  NotificationCount dots;
  popup->onClickButtonGet();
  popup->onClickButtonGet();
  // The ad would complete, so what stops this second payment is the used claim and not the ad.
  queueAd(AdOutcome::complete);
  popup->onClickButtonGetX2();
  letAdAnswer();
  // Calls the claim itself with factor 2, past the buttons, to show that the limit does not rest
  // on their being disabled.
  popup->claimTheReward(2);
  EXPECT_EQ(hammers() - before, 5);
  EXPECT_EQ(DateTimeTracker::getSignedDay(), 1);
  EXPECT_EQ(dots.heard, 1);
  log().expect(engine::LogLevel::Warning, "no daily login claim is left today");
}

}  // namespace
