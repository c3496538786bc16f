// Stamina comes back every half hour on every screen, and the two refill popups sell more: the
// recovery after a resume, the loop while a screen is open, the offers, their ads and their
// countdowns, one grant per showing.
#include <gtest/gtest.h>

#include <string>

#include "MetaScreensFixture.h"
#include "data/AdsFree.h"
#include "data/Currencies.h"
#include "data/StaminaStore.h"
#include "data/TimedRewardScheduler.h"
#include "engine/io/Prefs.h"
#include "engine/testing/AppEvents.h"
#include "engine/ui/Text.h"
#include "meta/MetaStaminaRecover.h"
#include "meta/PopupBuyEnergy.h"
#include "meta/PopupBuyStamina.h"
#include "meta/PopupClaimReward.h"
#include "meta/PopupListPackageReward.h"
#include "meta/Texts.h"
#include "ui/ItemNode.h"
#include "ui/Widgets.h"

namespace {

using namespace game;
using game::testing::MetaScreensFixture;
using native::AdOutcome;

constexpr double kStepSeconds = 1800;  // the Stamina row's half hour

// Two kinds of time meet in these tests. wallClock().advanceSeconds moves the scheduler's time
// without a frame, while the step calls run frames and move both. Recovery follows the scheduler
// and the popup's countdown follows frames, so swapping one call for the other changes what a test
// proves.
class Stamina : public MetaScreensFixture {
 protected:
  /// Stamina at value, its row restarted now and then holding `banked` steps of time.
  void staminaWith(int value, int banked) {
    // The row restarts before the clock moves, so leftovers of an earlier case are gone and the
    // whole advance counts. The extra second keeps the time off the exact boundary: 3 banked steps
    // advance 3 * 1800 + 1 = 5401 seconds, which is three full steps with 1799 seconds to the
    // next.
    StaminaStore::setStamina(value);
    TimedRewardScheduler::clearRemainingReward(TimedRewardId::Stamina);
    wallClock().advanceSeconds(banked * kStepSeconds + 1);
  }
  static int banked() { return TimedRewardScheduler::getRewardSnapshot(TimedRewardId::Stamina).availableCount; }
  /// A trip to the background and back: the resume notice comes in the frame after.
  void resume() {
    app().pause();
    step();
    app().resume();
    step();
  }
  PopupBuyStamina& openBuyStamina() {
    CanvasGlobal::instance()->showPopupBuyStamina();
    stepFrames(30);  // the open animation ends
    PopupBuyStamina* popup = shown<PopupBuyStamina>();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  static std::string countdown(PopupBuyStamina& p) { return p.textCountdownTime ? p.textCountdownTime->text() : ""; }
  /// The seconds of a countdown line "+5 in MM:SS".
  static int secondsShown(PopupBuyStamina& p) {
    // For "+5 in 29:59" the minutes start after the last space and stoi stops at the colon, so the
    // result is 29 * 60 + 59 = 1799. A popup without a countdown text gives an empty line and so
    // -1.
    const std::string text = countdown(p);
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon < 2) return -1;
    return std::stoi(text.substr(text.rfind(' ') + 1, colon)) * 60 + std::stoi(text.substr(colon + 1));
  }
};

TEST_F(Stamina, AResumeTurnsTheBankedStepsIntoStaminaUpToThirty) {
  struct Row {
    const char* why;
    int stamina, steps, after, bankedAfter;
  };
  // Each step is worth 5 and the sum is cut at 30: 28 + 5 would be 33, so 30 is stored and the
  // step is spent. At 45 the value is left alone and both steps stay banked.
  const Row rows[] = {
      {"three steps, each 5: 12 + 15", 12, 3, 27, 0},
      {"the step beyond 30 is consumed all the same", 28, 1, 30, 0},
      {"bought stamina above 30 stays and recovery waits", 45, 2, 45, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    staminaWith(row.stamina, row.steps);  // time passes on the wall clock without frames
    ASSERT_EQ(banked(), row.steps);
    resume();
    EXPECT_EQ(StaminaStore::stamina(), row.after);
    EXPECT_EQ(banked(), row.bankedAfter);
    EXPECT_EQ(engine::Prefs::getInt("Stamina.Value", -1), row.after) << "saved at once";
  }
}

TEST_F(Stamina, WhileAScreenIsOpenTheLoopAppliesAStepThatComesDue) {
  openLobby();
  staminaWith(20, 0);
  resume();  // the loop restarts from here
  const TimedRewardSnapshot next = TimedRewardScheduler::getRewardSnapshot(TimedRewardId::Stamina, true);
  // Nearly the whole half hour must still lie ahead, otherwise the check five seconds before the
  // due time would prove little. With 1799 seconds left, the wait below covers 1794 of them.
  ASSERT_GT(next.secondsToNext, 1700);
  stepSeconds(static_cast<float>(next.secondsToNext) - 5, 0.25f);
  EXPECT_EQ(StaminaStore::stamina(), 20) << "nothing before the step is due";
  EXPECT_TRUE(stepUntil([] { return StaminaStore::stamina() == 25; }, 40, 0.25f))
      << "claimed within a second or two of coming due, without any notice";
  EXPECT_EQ(banked(), 0);
}

TEST_F(Stamina, DiamondOfferTable) {
  struct Row {
    const char* why;
    int diamonds, stamina;
    int staminaAfter, diamondsAfter;
    bool closes;
    std::string toast;
  };
  // The price is 60 diamonds for 15 stamina. The first row starts at 30, where recovery stops, and
  // ends at 30 + 15 = 45; the second has 59 diamonds and must leave both stores as they were.
  const Row rows[] = {
      {"enough diamonds, at full stamina: no cap on the grant", 60, 30, 45, 0, true, ""},
      {"one diamond short: the currency's toast, nothing else", 59, 10, 10, 59, false, "Not enough Diamonds"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    DiamondResource::setValue(row.diamonds, true);
    StaminaStore::setStamina(row.stamina);
    clearToast();
    PopupBuyStamina& popup = openBuyStamina();
    press(popup, "Panel/" + std::string(Texts::buttonBuyWithDiamond));
    EXPECT_EQ(StaminaStore::stamina(), row.staminaAfter);
    EXPECT_EQ(DiamondResource::value(), row.diamondsAfter);
    EXPECT_EQ(toastText(), row.toast);
    EXPECT_EQ(stepUntilClosed<PopupBuyStamina>(), row.closes);
    EXPECT_EQ(shown<PopupListPackageReward>() != nullptr, row.closes) << "the grant shows in the reward list";
    // Whatever the row left open is closed and given frames to go, or the lookups of the next row
    // could find the old popup.
    if (auto* list = shown<PopupListPackageReward>()) list->Close();
    if (auto* p = shown<PopupBuyStamina>()) p->Close();
    stepFrames(30);
  }
}

TEST_F(Stamina, BuyingTwiceAcrossAReopenSpendsOneHundredAndTwenty) {
  DiamondResource::setValue(200, true);
  StaminaStore::setStamina(30);
  // Four taps may buy only twice: 30 + 2 * 15 = 60 stamina and 200 - 2 * 60 = 80 diamonds. The
  // balance would cover a third purchase, so a second tap that got through would show up in the
  // totals.
  for (int i = 0; i < 2; ++i) {
    PopupBuyStamina& popup = openBuyStamina();
    popup.onClickButtonBuyWithDiamond();
    popup.onClickButtonBuyWithDiamond();  // a second tap in the same frame buys nothing
    ASSERT_TRUE(stepUntilClosed<PopupBuyStamina>());
  }
  EXPECT_EQ(StaminaStore::stamina(), 60);
  EXPECT_EQ(DiamondResource::value(), 80);
}

TEST_F(Stamina, AdOffersGrantOnlyWhenTheAdPays) {
  struct Row {
    const char* why;
    bool fill;
    AdOutcome outcome;
    int gained;
    bool closes;
  };
  const Row rows[] = {
      {"watched: 5 stamina, the popup closes", true, AdOutcome::complete, 5, true},
      {"closed early: nothing, the popup stays", true, AdOutcome::close, 0, false},
      {"no ad ready: the not-ready toast, nothing", false, AdOutcome::complete, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    StaminaStore::setStamina(10);
    sim().setFill(row.fill);
    sim().queueOutcome(row.outcome);
    PopupBuyStamina& popup = openBuyStamina();
    press(popup, "Panel/" + std::string(Texts::buttonGetAd));
    stepFrames(60);
    EXPECT_EQ(StaminaStore::stamina(), 10 + row.gained);
    EXPECT_EQ(shown<PopupBuyStamina>() == nullptr, row.closes);
    if (auto* list = shown<PopupListPackageReward>()) list->Close();
    if (auto* p = shown<PopupBuyStamina>()) p->Close();
    stepFrames(30);
  }
}

TEST_F(Stamina, AnAdFreeTapTwiceInOneFrameGrantsOnce) {
  setAdsFree(true);  // the success action runs at once, inside the tap
  StaminaStore::setStamina(10);
  PopupBuyStamina& popup = openBuyStamina();
  // The grant is made inside the first call and no frame passes before the second, so the guard
  // has to be in place by the time the first call returns. A second grant would give 20.
  popup.onClickButtonGetAd();
  popup.onClickButtonGetAd();
  EXPECT_EQ(StaminaStore::stamina(), 15);
}

TEST_F(Stamina, TheCountdownRestartsFromTheSnapshotOnEveryStaminaUpdate) {
  staminaWith(20, 0);
  PopupBuyStamina& popup = openBuyStamina();
  ASSERT_TRUE(popup.nodeCountdown_Full->isPositive());
  const int first = secondsShown(popup);
  EXPECT_GT(first, 1790);
  stepSeconds(10);
  EXPECT_EQ(secondsShown(popup), first - 10) << "one second at a time";
  wallClock().advanceSeconds(600);  // the wall clock jumps; the countdown keeps its own count
  stepFrames(2);
  EXPECT_EQ(secondsShown(popup), first - 10);
  StaminaStore::setStamina(21);  // publishes StaminaUpdatedEvent
  // Both sides are read with no frame in between, so the popup has to handle the event inside
  // setStamina. The 600 seconds skipped on the wall clock become visible only here, since the
  // scheduler counts them.
  EXPECT_EQ(secondsShown(popup), TimedRewardScheduler::getRewardSnapshot(TimedRewardId::Stamina, true).secondsToNext)
      << "restarted from the scheduler's seconds";
  EXPECT_LT(secondsShown(popup), first - 600);
  StaminaStore::setStamina(45);
  EXPECT_FALSE(popup.nodeCountdown_Full->isPositive()) << "the full side above 30";
  EXPECT_EQ(Widgets::tooSmall(popup.object()), std::vector<std::string>{});
}

TEST_F(Stamina, TheCountdownStopsAtZeroAndAppliesNothingItself) {
  // With this component alive, its claim would hide what the popup does on its own. Without it,
  // stamina stays at 20 and the step that comes due stays banked.
  engine::destroyImmediate(*holder->getComponent<MetaStaminaRecover>());  // the popup alone
  staminaWith(20, 0);
  // One second from staminaWith plus 1794 gives 1795 of 1800; the frames of the open animation use
  // up part of the rest, hence 00:04. The eight seconds stepped later pass the due time, and the
  // line has to stay at zero.
  wallClock().advanceSeconds(kStepSeconds - 6);
  PopupBuyStamina& popup = openBuyStamina();
  EXPECT_EQ(countdown(popup), "+5 in 00:04");
  stepSeconds(8);
  EXPECT_EQ(countdown(popup), "+5 in 00:00");
  EXPECT_EQ(StaminaStore::stamina(), 20);
  EXPECT_EQ(banked(), 1);
}

class Energy : public Stamina {
 protected:
  PopupBuyEnergy& openBuyEnergy() {
    CanvasGlobal::instance()->showPopupBuyEnergy();
    stepFrames(30);  // the open animation ends
    PopupBuyEnergy* popup = shown<PopupBuyEnergy>();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
};

TEST_F(Energy, OffersPayTheirOwnWayAndShowTheGain) {
  struct Row {
    const char* why;
    bool ad;
    int diamonds;
    int gained, diamondsAfter;
    std::string toast;
  };
  // A grant is 10 stamina on top of 30, past the recovery limit. The ad row queues no outcome
  // itself, so it relies on the simulator paying by default.
  const Row rows[] = {
      {"180 diamonds: 10 stamina, at full stamina too", false, 180, 10, 0, ""},
      {"one diamond short: the popup's own toast", false, 179, 0, 179, "Not enough diamonds"},
      {"a watched ad: 10 stamina", true, 0, 10, 0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    DiamondResource::setValue(row.diamonds, true);
    StaminaStore::setStamina(30);
    clearToast();
    PopupBuyEnergy& popup = openBuyEnergy();
    EXPECT_EQ(popup.textDiamondPrice->text(), "180 D");
    press(popup, "Panel/" + std::string(row.ad ? Texts::buttonGetAd : Texts::buttonBuyWithDiamond));
    stepFrames(10);
    // Only a paid row waits for the close; a refused one has to find the popup still open below.
    if (row.gained > 0) {
      EXPECT_TRUE(stepUntilClosed<PopupBuyEnergy>());
    }
    EXPECT_EQ(StaminaStore::stamina(), 30 + row.gained);
    EXPECT_EQ(DiamondResource::value(), row.diamondsAfter);
    EXPECT_EQ(toastText(), row.toast);
    EXPECT_EQ(shown<PopupBuyEnergy>() == nullptr, row.gained > 0);
    EXPECT_EQ(shown<PopupClaimReward>() != nullptr, row.gained > 0) << "the gain shows in the claim popup";
    if (auto* claim = shown<PopupClaimReward>()) claim->Close();
    if (auto* p = shown<PopupBuyEnergy>()) p->Close();
    stepFrames(30);
  }
}

TEST_F(Energy, TwoTapsInOneFrameBuyOnce) {
  // 360 diamonds pay for two purchases, so the second tap is not refused for lack of money: 180
  // left and 10 stamina show that the popup itself let only one through.
  DiamondResource::setValue(360, true);
  StaminaStore::setStamina(0);
  PopupBuyEnergy& popup = openBuyEnergy();
  popup.onClickButtonBuyWithDiamond();
  popup.onClickButtonBuyWithDiamond();
  EXPECT_EQ(StaminaStore::stamina(), 10);
  EXPECT_EQ(DiamondResource::value(), 180);
}

}  // namespace
