// The resource counters: shortening, the hammer text, every store redrawing its counters, taps,
// the ticket countdown; and the daily star bar.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CounterFixture.h"
#include "core/CommonUtils.h"
#include "data/Currencies.h"
#include "data/DateTimeTracker.h"
#include "data/DungeonTickets.h"
#include "data/QuestData.h"
#include "data/StaminaStore.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "engine/testing/AppEvents.h"
#include "engine/testing/ManualWallClock.h"
#include "engine/ui/Slider.h"
#include "meta/ILvMilestoneReward.h"
#include "meta/PopupBuyStamina.h"
#include "meta/StaminaMarketTemplates.h"
#include "ui/CanvasGlobal.h"
#include "ui/GameConstants.h"
#include "ui/ItemText.h"
#include "ui/ResourceCounters.h"
#include "ui/Texts.h"
#include "ui/UiProgessionMilestoneQuest.h"

namespace {

using namespace game;
using engine::LogLevel;
using Counters = uitest::CounterFixture;

TEST_F(Counters, AmountsShortenFromTheThresholdUp) {
  struct Case {
    std::int64_t threshold;
    int value;
    const char* text;
  } cases[] = {
      {1000, 999, "999"},              // below the default threshold: the plain number
      {1000, 1000, "1K"},              // at it: thousands
      {1000, 2500000, "2.5M"},         // millions
      {1000, 2000000000, "2B"},        // billions
      {1000000, 250000, "250000"},     // a scene's higher threshold keeps thousands in full
      {1000000, 2500000, "2.5M"},      // and still shortens from it up
  };
  UiResourceCoin& coins = counter<UiResourceCoin>();
  for (const Case& c : cases) {
    coins.shorteningThreshold = c.threshold;
    CoinResource::setValue(c.value, true);
    coins.refresh();
    EXPECT_EQ(shown(coins.textValue), c.text) << c.value << " at threshold " << c.threshold;
  }
}

TEST_F(Counters, TheHammerTextShowsWhetherOneUseIsAffordable) {
  struct Case {
    int hammers;
    std::string_view markup;
  } cases[] = {
      {9, GameConstants::colorNotEnough},  // one short of a use
      {10, GameConstants::colorEnough},    // exactly one use
      {25, GameConstants::colorEnough},    // more than one use, still not shortened
  };
  UiResourceHammer& hammers = counter<UiResourceHammer>();
  for (const Case& c : cases) {
    HammerResource::setValue(c.hammers, true);
    hammers.refresh();
    EXPECT_EQ(shown(hammers.textValue), CommonUtils::FormatString(Texts::hammerCounterFormat, c.markup, c.hammers, 10));
  }
  EXPECT_EQ(UiResourceHammer::hammerText(9), std::string(GameConstants::colorNotEnough) + "9/10</color>");
}

TEST_F(Counters, EveryStoreRedrawsItsCountersWhenItsValueChanges) {
  struct Case {
    const char* name;
    std::function<engine::Ref<engine::Text>(Counters&)> make;
    std::function<void()> change;
    std::string text;  // empty: any redraw
  } cases[] = {
      {"coins", [](Counters& t) { return t.counter<UiResourceCoin>().textValue; },
       [] { CoinResource::update(7, true, true); }, "7"},
      {"diamonds", [](Counters& t) { return t.counter<UiResourceDiamond>().textValue; },
       [] { DiamondResource::update(5, true, true); }, "105"},
      {"gold", [](Counters& t) { return t.counter<UiResourceBigCoin>().textValue; },
       [] { BigCoinResource::update(BigNumber(3), true); }, BigNumber(3).toString()},
      {"hammers", [](Counters& t) { return t.counter<UiResourceHammer>().textValue; },
       [] { HammerResource::update(5, true, true); }, ""},
      {"quest stars", [](Counters& t) { return t.counter<UiResourceMilestoneQuest>().textValue; },
       [] {
         QuestData::setClaimedDailyQuestStar(30);
         MilestoneQuestPointResource::update(1, true, true);
       },
       "30"},
      {"stamina", [](Counters& t) { return t.counter<UiResourceStamina>().textValue; },
       [] { StaminaStore::tryToConsume(3, false); }, "27"},
      {"gold tickets", [](Counters& t) { return t.counter<UiResourceGoldDungeonTicket>().textValue; },
       [] { GoldDungeonTicketResource::update(1, true, true); }, "2"},
      {"diamond tickets", [](Counters& t) { return t.counter<UiResourceDiamondDungeonTicket>().textValue; },
       [] { DiamondDungeonTicketResource::update(1, true, true); }, "2"},
      {"time tickets", [](Counters& t) { return t.counter<UiResourceTimeDungeonTicket>().textValue; },
       [] { TimeDungeonTicketResource::update(1, true, true); }, "2"},
  };
  for (const Case& c : cases) {
    engine::Ref<engine::Text> text = c.make(*this);
    step();  // the counter draws once, one frame after it is enabled
    text->setText("stale");
    c.change();  // the store asks for a redraw: no frame needed
    if (!c.text.empty())
      EXPECT_EQ(shown(text), c.text) << c.name;
    else
      EXPECT_NE(shown(text), "stale") << c.name;
  }
}

TEST_F(Counters, TapsOnCountersWithNothingToOpenLogOneLineAndDoNothing) {
  UiResourceDiamond& diamonds = counter<UiResourceDiamond>("DiamondCounter");
  diamonds.onClick();  // no lobby pager: none yet, or in battle
  EXPECT_EQ(log().expect(LogLevel::Warning, std::string(Texts::tapWithoutLobbyPager) + "DiamondCounter"), 1);
  counter<UiResourceBigCoin>("GoldCounter").onClick();
  EXPECT_EQ(log().expect(LogLevel::Warning, "GoldCounter"), 1);
  const auto before = log().lines().size();
  counter<UiResourceCoin>().onClick();
  EXPECT_EQ(log().lines().size(), before) << "a coin tap does nothing at all";
}

TEST_F(Counters, ATapOnTheStaminaCounterOpensTheBuyStaminaPopup) {
  game::registerMetaStaminaMarket();
  counter<UiResourceStamina>("StaminaCounter").onClick();
  EXPECT_TRUE(game::CanvasGlobal::instance()->isAlreadyShown<game::PopupBuyStamina>());
}

// ---- the ticket countdown ----

constexpr float kStepHours = 0.5f;  // 30 minutes a ticket

class TicketCountdown : public uitest::CounterFixture {
 protected:
  void SetUp() override {
    CounterFixture::SetUp();
    wallClock().freeze(true);  // the schedule moves only when the test moves the clock
    auto set = std::make_shared<ContentSet>();
    set->listTimedRewardInfo.push_back({TimedRewardId::GoldDungeonTicketInterval, TimedStyle::Interval, kStepHours, 3});
    ContentLoader::useContent(set);
    TimedRewardScheduler::lateInit();
  }
  /// A gold-ticket counter with an auto-hiding countdown beside it.
  UiResourceGoldDungeonTicket& ticketCounter() {
    UiResourceGoldDungeonTicket& c = counter<UiResourceGoldDungeonTicket>();
    engine::Ref<engine::SceneObject> group = engine::SceneObject::createUi("Timer", &c.transform());
    engine::ui::text(group->transform(), "Text", "");
    timer = engine::Ref<ItemText>(group->addComponent<ItemText>());
    timer->wireDefaults();
    auto& countdown = c.object().addComponent<UiCountdownTimedReward>();
    countdown.groupUi = timer;
    countdown.autoHide = true;
    c.uiCountDownTimed = engine::Ref<UiCountdownTimedReward>(countdown);
    return c;
  }
  std::string timerText() const { return timer->activeSelf() ? timer->textContent->text() : "<hidden>"; }
  engine::Ref<ItemText> timer;
};

TEST_F(TicketCountdown, CountsDownOnceASecondHidesWhenFullAndRereadsTheSchedule) {
  GoldDungeonTicketResource::setValue(3, true);
  ticketCounter();
  step();
  EXPECT_EQ(timerText(), "<hidden>") << "full tickets with autoHide: no timer";

  GoldDungeonTicketResource::tryToConsume(1);  // the store redraws the counter: the timer is back
  EXPECT_EQ(timerText(), "00:30:00");
  stepFrames(59);
  EXPECT_EQ(timerText(), "00:30:00");
  step();
  EXPECT_EQ(timerText(), "00:29:59") << "one tick a second";

  struct Away {
    double seconds;
    const char* text;
  } aways[] = {
      {600, "00:20:00"},   // ten minutes away: the count restarts from the schedule, not where it stopped
      {1200, "00:00:00"},  // past the step: it is due and not collected, so the count stops at zero
  };
  for (const Away& a : aways) {
    app().pause();
    wallClock().advanceSeconds(a.seconds);
    app().resume();
    step();
    EXPECT_EQ(timerText(), a.text) << a.seconds;
  }
  stepSeconds(3);
  EXPECT_EQ(timerText(), "00:00:00") << "a due step does not count on";
}

// ---- the daily star bar ----

class StarBar : public uitest::CounterFixture {
 protected:
  void SetUp() override {
    CounterFixture::SetUp();
    engine::Ref<engine::SceneObject> obj = engine::SceneObject::createUi("StarBar", canvas);
    bar = &obj->addComponent<UiProgessionMilestoneQuest>();
    engine::Ref<engine::SceneObject> sliderObj = engine::SceneObject::createUi("Slider", &obj->transform());
    bar->sliderProgession = engine::Ref<engine::Slider>(sliderObj->addComponent<engine::Slider>());
    for (std::size_t i = 0; i < QuestData::dailyMilestones().size(); ++i) {
      engine::Ref<engine::SceneObject> item = engine::SceneObject::createUi("Milestone", &obj->transform());
      bar->listMilestone.emplace_back(item->addComponent<ILvMilestoneReward>());
    }
  }
  float fill() const { return bar->sliderProgession->value(); }
  /// The first bar of a fresh install consumes today's turn of the day.
  void drawnToday() {
    bar->updateUi();
    ASSERT_EQ(TimedRewardScheduler::getRewardSnapshot(TimedRewardId::DailyQuestStar).availableCount, 0);
  }
  UiProgessionMilestoneQuest* bar = nullptr;
};

TEST_F(StarBar, FillsUpToTheLastMilestoneAndGivesEachItemItsMilestone) {
  ASSERT_EQ(QuestData::dailyMilestones().back().index, 100) << "the daily list ends at 100 stars";
  drawnToday();
  struct Case {
    int stars;
    float fill;
  } cases[] = {
      {30, 0.3f},   // 30 of 100
      {100, 1.f},   // full at the last milestone
      {120, 1.f},   // the bar holds at full
  };
  for (const Case& c : cases) {
    QuestData::setClaimedDailyQuestStar(c.stars);
    bar->updateUi();
    EXPECT_EQ(bar->currentStars, c.stars);
    EXPECT_FLOAT_EQ(fill(), c.fill) << c.stars;
  }
  for (std::size_t i = 0; i < bar->listMilestone.size(); ++i) {
    ILvMilestoneReward& item = *bar->listMilestone[i];
    EXPECT_EQ(item.index(), static_cast<int>(i));
    EXPECT_EQ(item.progression(), bar);
    EXPECT_EQ(item.milestone()->index, QuestData::dailyMilestones()[i].index);
  }
  // Below milestone 2 a tap only picks it (a ready one would also claim it).
  QuestData::setClaimedDailyQuestStar(30);
  bar->updateUi();
  bar->listMilestone[2]->onClick();
  EXPECT_EQ(bar->currentPickILvMilestone(), bar->listMilestone[2].get()) << "a tap tells the bar first";
  EXPECT_FALSE(QuestData::isClaimedMilestone(TimedCycle::Daily, 2));
}

TEST_F(StarBar, ANewDayResetsTheClaimedStarsBeforeTheBarIsDrawn) {
  drawnToday();
  QuestData::setClaimedDailyQuestStar(60);
  bar->updateUi();
  EXPECT_EQ(bar->currentStars, 60);
  wallClock().advanceSeconds(24 * 3600);  // the day turns, and the day tracker notices
  DateTimeTracker::resetOnlineTime();
  bar->updateUi();
  EXPECT_EQ(bar->currentStars, 0);
  EXPECT_FLOAT_EQ(fill(), 0);
  EXPECT_EQ(QuestData::getClaimedDailyQuestStar(), 0);
  QuestData::setClaimedDailyQuestStar(20);
  bar->updateUi();
  EXPECT_EQ(bar->currentStars, 20) << "the turn is consumed: no second reset the same day";
}

}  // namespace
