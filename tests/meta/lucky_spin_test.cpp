// The lucky spin wheel (seeded): the spin's travel and duration, where the settle lands for final
// angles either side of a slot's back share and near the full turn, arrow ticks under fast passage,
// and the once-a-day spin that pays what it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "QuestFixture.h"
#include "core/BigNumber.h"
#include "data/Currencies.h"
#include "data/TimedRewardScheduler.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/testing/ForceRandom.h"
#include "engine/ui/Text.h"
#include "meta/PopupLuckySpin.h"
#include "meta/Texts.h"
#include "ui/ItemNode.h"
#include "ui/Toast.h"

namespace {

using namespace game;

class LuckySpinTest : public game::testing::QuestFixture {
 protected:
  PopupLuckySpin& open() {
    popup = showPopupLuckySpin();
    EXPECT_TRUE(popup);
    stepSeconds(1.2f);  // the wheel flies in, then the button shows
    EXPECT_TRUE(popup->buttonSpin->activeSelf());
    return *popup;
  }
  /// Runs until the popup is gone (the spin, the settle and the close), at most 12 s.
  void spinToTheEnd() {
    for (int i = 0; i < 720 && popup; ++i) step();
    EXPECT_FALSE(popup) << "the popup closes after the spin";
  }
  static int spinsLeft() { return TimedRewardScheduler::getRewardSnapshot(TimedRewardId::SpinFree).availableCount; }
  static double gold() { return BigCoinResource::value().toValueFloat(); }

  engine::Ref<PopupLuckySpin> popup;
};

TEST_F(LuckySpinTest, TheWheelHoldsTheRoundOnePrizesInSlotOrder) {
  PopupLuckySpin& wheel = open();
  EXPECT_EQ(wheel.items(), LuckySpinTable::getListLuckySpinByAmount(1));
  ASSERT_EQ(wheel.listItem.size(), 8u);
  EXPECT_TRUE(wheel.SpinDecor->item1->activeSelf()) << "round 1: the first decoration state";
  EXPECT_FALSE(wheel.RibbonDecor->item2->activeSelf());
  EXPECT_EQ(wheel.listItem[3]->child(0).find("Amount")->object().getComponent<engine::Text>()->text(), "1500");
  EXPECT_FLOAT_EQ(wheel.spinBack->localEulerAngles().z, 0.f);
}

TEST_F(LuckySpinTest, TheSpinTurnsFiveTurnsPlusTheDrawAtSixHundredDegreesASecond) {
  struct Case {
    float forced;
    float travel;
  };
  for (const Case c : {Case{0.f, 1800.f}, Case{0.5f, 2160.f}, Case{1.f, 2519.f}}) {
    SCOPED_TRACE(c.travel);
    engine::Prefs::deleteAll();
    PopupLuckySpin& wheel = open();
    engine::testing::forceRandom({c.forced});
    wheel.onClickButtonSpin();
    EXPECT_FALSE(wheel.buttonSpin->activeSelf());
    EXPECT_FLOAT_EQ(wheel.spinTarget() - wheel.spinFrom(), c.travel);
    EXPECT_FLOAT_EQ(wheel.spinDuration(), c.travel / 600.f);
    EXPECT_FLOAT_EQ(wheel.mainTween().duration(), wheel.spinDuration());
    spinToTheEnd();
    stepSeconds(2.f);
  }
}

TEST_F(LuckySpinTest, TheSettleGoesBackWithinThreeTenthsOfASlotAndForwardBeyond) {
  struct Case {
    const char* why;
    float angle;
    int index;
    int slot;
  };
  const Case cases[] = {
      {"on a boundary", 90.f, 2, 2},
      {"10 past a boundary (under 13.5) settles back", 100.f, 2, 2},
      {"13.4 past still back", 103.4f, 2, 2},
      {"13.6 past goes forward", 103.6f, 3, 3},
      {"20 past goes forward", 110.f, 3, 3},
      {"just before the full turn goes forward to 360, slot 0", 350.f, 8, 0},
      {"exactly 0", 0.f, 0, 0},
      {"the last slot's boundary", 315.f, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const int index = PopupLuckySpin::settleIndex(c.angle, 45.f);
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(PopupLuckySpin::winningSlot(index, 8), c.slot);
  }
  EXPECT_EQ(PopupLuckySpin::winningSlot(-1, 8), 7) << "never negative";
}

TEST_F(LuckySpinTest, ASpinPaysTheSlotUnderTheFinalAngleOnceAndUsesTheDaysSpin) {
  PopupLuckySpin& wheel = open();
  const std::vector<LuckySpinItem> items = wheel.items();
  const int diamonds = DiamondResource::value();
  const double goldBefore = gold();
  engine::Ref<engine::Transform> back = wheel.spinBack;
  game::testing::Heard<CheckNotificationEvent> dots;
  std::vector<int> tickFrames;
  int ticks = 0;
  wheel.onClickButtonSpin();
  wheel.onClickButtonSpin();  // one spin per opening
  float finalAngle = 0;
  while (popup) {
    finalAngle = popup->spinBack->localEulerAngles().z;
    if (popup->tickCount() != ticks) {
      ticks = popup->tickCount();
      tickFrames.push_back(static_cast<int>(engine::Time::frameCount()));
    }
    step();
    ASSERT_LT(engine::Time::frameCount(), 2000u);
  }
  // The wheel came to rest on a boundary; the slot there is the one paid.
  const int slot = static_cast<int>(std::lround(finalAngle / 45.f)) % 8;
  EXPECT_NEAR(std::fmod(finalAngle + 0.5f, 45.f), 0.5f, 0.6f) << finalAngle;
  const LuckySpinItem& won = items[static_cast<std::size_t>(slot)];
  if (won.rewardTypeInGame == SpinRewardType::Diamond) {
    EXPECT_EQ(DiamondResource::value(), diamonds + won.amount);
    EXPECT_NEAR(gold(), goldBefore, 0.5);
  } else {
    EXPECT_EQ(DiamondResource::value(), diamonds);
    EXPECT_NEAR(gold(), goldBefore + won.amount, 0.5);
  }
  EXPECT_EQ(spinsLeft(), 0) << "the day's spin is used: the entrance has no dot";
  EXPECT_GE(dots.count, 1);

  // Fast sectors: at most one tick per 0.1 s.
  EXPECT_GT(ticks, 5);
  for (std::size_t i = 1; i < tickFrames.size(); ++i) EXPECT_GE(tickFrames[i] - tickFrames[i - 1], 6) << i;

  // A second spin the same day is refused with a toast; the wheel stays still.
  stepSeconds(2.f);
  PopupLuckySpin& again = open();
  again.onClickButtonSpin();
  EXPECT_FALSE(again.mainTween().active());
  EXPECT_TRUE(again.buttonSpin->activeSelf());
  EXPECT_EQ(canvas->toast->textMessage->text(), Texts::luckySpinUsedToday);
  again.Close();
  stepSeconds(2.f);

  // The next day spins again.
  at("2030-01-08 09:00:00");
  EXPECT_EQ(spinsLeft(), 1);
  open().onClickButtonSpin();
  EXPECT_TRUE(popup->mainTween().active());
  spinToTheEnd();
  EXPECT_EQ(spinsLeft(), 0);
}

}  // namespace
