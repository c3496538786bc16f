// Integer currencies, the big-number gold, stamina and the survival pass: fresh balances, spending
// below, at and above the value, what each change saves and redraws, and the pass's levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AppEvents.h"
#include "core/BigNumber.h"
#include "core/InitScript.h"
#include "data/Currencies.h"
#include "data/DataFixture.h"
#include "data/DungeonTickets.h"
#include "data/RewardPackPeriod.h"
#include "data/StaminaStore.h"
#include "data/SurvivalPassData.h"
#include "data/Texts.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "engine/core/StaticRegistry.h"
#include "engine/io/Prefs.h"
#include "engine/testing/ManualWallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "meta/PopupBuyStamina.h"
#include "meta/StaminaMarketTemplates.h"
#include "ui/CanvasGlobal.h"
#include "ui/Toast.h"

namespace {
using namespace game;
using engine::LogLevel;

// Shared by TestCoin and TestGold, so tests compare it before and after a change or start from the
// zero that SetUp gives it.
int refreshes = 0;

/// Currencies of the tests' own, counting their counter refreshes.
class TestCoin : public IntResource<TestCoin> {
 public:
  // Replaces the redraw of a counter with a count, so a test can tell how often a change asked for
  // one without any display.
  void refreshDisplay() override { ++refreshes; }
  std::string_view getDisplayName() const override { return "Test Coins"; }
};
class TestGold : public BigNumberResource<TestGold> {
 public:
  void refreshDisplay() override { ++refreshes; }
  std::string_view getDisplayName() const override { return "Test Gold"; }
};

// The fixture for all tests here, with helpers to look at the toast and the buy offer and to
// imitate an app restart.
class Currencies : public game::testing::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    // A global outlives each test, so the count is cleared after the base set-up and before the
    // test makes its first change.
    refreshes = 0;
  }
  /// The toast as the player sees it: empty while none is up.
  std::string toastText() {
    // No toast object and an inactive one both count as nothing shown. Without the second check
    // the text of a hidden toast would still be returned.
    Toast* toast = CanvasGlobal::instance()->toast.get();
    return toast && toast->object().activeSelf() ? toast->textMessage->text() : std::string();
  }
  /// The buy-stamina popup when it is up.
  static PopupBuyStamina* openBuyStamina() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    // The cache is searched by the key for a PopupBuyStamina without arguments. This only looks
    // and does not open the popup.
    auto it = canvas->GOCache().find(CanvasGlobal::cacheKey<PopupBuyStamina>({}));
    // Either the key is absent or its entry no longer points to an object; both mean that the
    // popup is not up.
    return it == canvas->GOCache().end() || !it->second ? nullptr : it->second->getComponent<PopupBuyStamina>();
  }
  void hideToast() {
    // existing() can return null, and then there is no toast to hide.
    if (CanvasGlobal* canvas = CanvasGlobal::existing()) canvas->toast->object().setActive(false);
  }
  /// A restart: everything durable is read back by fresh singletons.
  void restart() {
    // The preferences are reopened before the singletons are dropped, so whatever is built next
    // reads from the reopened store and no value held in memory survives.
    engine::Prefs::reopen();
    engine::StaticRegistry::resetAll();
  }
};

TEST_F(Currencies, FreshInstallBalancesAndKeys) {
  struct Row {
    const char* why;
    // A function and not a value, so each balance is read in the loop below.
    std::function<int()> value;
    int expected;
  };
  const Row rows[] = {
      {"diamonds start at 100", [] { return DiamondResource::value(); }, 100},
      {"coins start at 0: nothing grants them yet", [] { return CoinResource::value(); }, 0},
      {"golden keys", [] { return GoldenKeyResource::value(); }, 0},
      {"magic runes", [] { return MagicRuneResource::value(); }, 0},
      {"time runes", [] { return TimeRuneResource::value(); }, 0},
      {"red beans start at 100", [] { return RedBeanResource::value(); }, 100},
      {"hammers start at 10", [] { return HammerResource::value(); }, 10},
      {"crystals (set up on creation)", [] { return CrystalResource::value(); }, 0},
      {"milestone quest points", [] { return MilestoneQuestPointResource::value(); }, 0},
      {"next-level items", [] { return NextLevelResource::value(); }, 0},
      {"one gold-dungeon ticket", [] { return GoldDungeonTicketResource::value(); }, 1},
      {"one diamond-dungeon ticket", [] { return DiamondDungeonTicketResource::value(); }, 1},
      {"one time-dungeon ticket", [] { return TimeDungeonTicketResource::value(); }, 1},
      {"stamina starts at 30", [] { return StaminaStore::stamina(); }, 30},
      {"the stage cost is 3 for the first stage", [] { return StaminaStore::getStaminaCostForStage(0); }, 3},
      {"and for any other", [] { return StaminaStore::getStaminaCostForStage(499); }, 3},
  };
  for (const Row& row : rows) EXPECT_EQ(row.value(), row.expected) << row.why;
  EXPECT_TRUE(BigCoinResource::value().isZero()) << "no gold on a fresh install";
  // Has to come after the reads above, since it shows that they stored none of the defaults they
  // returned.
  EXPECT_TRUE(storedPrefKeys().empty()) << "reading a default writes nothing";
  // The key texts are saved data: they never change.
  EXPECT_EQ(DiamondResource::instance().keyText(), "ResourceHelper:DiamondResource");
  // The key is the class name behind a fixed prefix, so renaming a currency class must not change
  // its key, or saved balances would no longer be found.
  EXPECT_EQ(TimeDungeonTicketResource::instance().keyText(), "ResourceHelper:TimeDungeonTicketResource");
  EXPECT_EQ(BigCoinResource::instance().keyText(), "ResourceHelper:BigCoinResource");
}

TEST_F(Currencies, SpendingBelowAtAndAboveTheValue) {
  enum class Store { Int, Gold, Stamina };
  struct Row {
    const char* why;
    Store store;
    // One float type serves all three stores. The amounts in the table are whole numbers a float
    // holds exactly, so the casts to int lose nothing.
    float held;
    float amount;
    bool buy;  // stamina: ask for the buy offer
    bool result;
    // What must remain after the attempt. On a refusal it equals the amount held.
    float left;
    const char* toast;  // "" for none
  };
  const Row rows[] = {
      {"one short: refused with the currency's toast, nothing spent", Store::Int, 4, 5, false, false, 4,
       "Not enough Diamonds"},
      {"exactly the value: spent to zero", Store::Int, 4, 4, false, true, 0, ""},
      {"less than the value", Store::Int, 5, 4, false, true, 1, ""},
      {"a negative price is taken as written: it grants", Store::Int, 0, -5, false, true, 5, ""},
      {"gold one short, units aligned: gold shares the coins' name", Store::Gold, 1500, 1501, false, false, 1500,
       "Not enough Coins"},
      {"gold of exactly the value", Store::Gold, 2500000, 2500000, false, true, 0, ""},
      {"gold of a smaller unit", Store::Gold, 2500000, 500, false, true, 2499500, ""},
      {"stamina short, buy asked: toast and the buy offer", Store::Stamina, 2, 3, true, false, 2,
       "Not enough stamina"},
      {"stamina short, no buy", Store::Stamina, 2, 3, false, false, 2, "Not enough stamina"},
      {"stamina of exactly the value", Store::Stamina, 3, 3, true, true, 0, ""},
  };
  // Runs ahead of the rows because the refused stamina spend that asks for the offer expects
  // PopupBuyStamina to be up.
  registerMetaStaminaMarket();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // A toast from the row before would still be showing and would break the rows that expect
    // none.
    hideToast();
    // In the same way, a popup left open would be taken for one opened by this row.
    if (PopupBuyStamina* open = openBuyStamina()) engine::destroyImmediate(open->object());
    bool result = false;
    float left = 0;
    switch (row.store) {
      case Store::Int:
        DiamondResource::setValue(static_cast<int>(row.held), true);
        result = DiamondResource::tryToConsume(static_cast<int>(row.amount));
        left = static_cast<float>(DiamondResource::value());
        break;
      case Store::Gold:
        // The balance is set as a plain number and read back as one below, so the rows need not
        // deal with units: 2500000 less 500 must read 2499500.
        BigCoinResource::setValue(BigNumber(row.held));
        result = BigCoinResource::tryToConsume(BigNumber(row.amount));
        left = BigCoinResource::value().toValueFloat();
        break;
      case Store::Stamina:
        StaminaStore::setStamina(static_cast<int>(row.held));
        // The buy flag reaches only the stamina store; integer currencies and gold have no such
        // option, and their rows leave it false.
        result = StaminaStore::tryToConsume(static_cast<int>(row.amount), row.buy);
        left = static_cast<float>(StaminaStore::stamina());
        break;
    }
    EXPECT_EQ(result, row.result);
    // Allows for float rounding, as gold passes through a mantissa and a unit on its way back to a
    // plain number.
    EXPECT_FLOAT_EQ(left, row.left);
    EXPECT_EQ(toastText(), row.toast);
    // Only the row holding 2 stamina, spending 3 and asking to buy expects the popup. The last row
    // asks too, but its spend succeeds and must not open it.
    EXPECT_EQ(CanvasGlobal::instance()->isAlreadyShown<PopupBuyStamina>(), row.buy && !row.result)
        << "the buy offer opens only on a refused spend that wants it";
  }
}

TEST_F(Currencies, TheToastsStayOneAndAHalfSeconds) {
  constexpr float dt = 0.125f;  // exact in binary: the fades land on whole frames
  // Each amount is one more than the fresh balance: 11 of 10 hammers, 1 of 0 gold, 31 of 30
  // stamina. They cover the three kinds of store.
  const std::function<void()> refusals[] = {[] { HammerResource::tryToConsume(11); },
                                            [] { BigCoinResource::tryToConsume(BigNumber::one); },
                                            [] { StaminaStore::tryToConsume(31, false); }};
  // Each pass ends with the toast gone, so the next refusal starts its timing from nothing.
  for (const auto& refuse : refusals) {
    refuse();
    Toast* toast = CanvasGlobal::instance()->toast.get();
    // 0.5 s fading in, 1.5 s held, 0.3 s fading out: up at 2.125 s, gone by 2.625 s (a hold of
    // 1 s or 2 s would miss one of the two).
    stepFrames(17, dt);
    // 17 frames of 0.125 s make 2.125 s, which is inside the fade-out that starts at 2.0 s.
    EXPECT_TRUE(toast->object().activeSelf());
    // Four more frames make 21, or 2.625 s, past the end of the fade at 2.3 s.
    stepFrames(4, dt);
    EXPECT_FALSE(toast->object().activeSelf());
  }
}

TEST_F(Currencies, WhatEachChangeSavesAndRedraws) {
  const std::string coinKey = "ResourceHelper:TestCoin";
  struct Row {
    const char* why;
    std::function<void()> change;
    int value;      // the coins' value after it
    int saved;      // the saved entry after it (-1: absent)
    int commits;    // transactions it made
    int refreshes;  // counter refreshes it made
  };
  // The rows run in sequence on one balance, so their order matters: 0, 3, 7, 9, 5, 5 and then the
  // top of the int range. A row added in between changes what the later ones expect.
  const Row rows[] = {
      {"update(0) writes, saves and redraws nothing", [] { TestCoin::update(0, true, true); }, 0, -1, 0, 0},
      {"update without saving: written and redrawn, committed only later",
       [] { TestCoin::update(3, true, false); }, 3, 3, 0, 1},
      {"setValue(n, false) still saves but leaves the counters", [] { TestCoin::setValue(7, false); }, 7, 7, 1, 0},
      {"setValue(n, true) saves and redraws", [] { TestCoin::setValue(9, true); }, 9, 9, 1, 1},
      {"a spend saves once and redraws twice", [] { TestCoin::tryToConsume(4); }, 5, 5, 1, 2},
      {"a refused spend changes nothing", [] { TestCoin::tryToConsume(6); }, 5, 5, 0, 0},
      {"a runaway grant holds at the int range", [] { TestCoin::update(INT32_MAX, false, true); }, INT32_MAX,
       INT32_MAX, 1, 0},
      {"and a spend of the lowest int grants without wrapping (the same value: nothing to commit)",
       [] { TestCoin::tryToConsume(INT32_MIN); }, INT32_MAX, INT32_MAX, 0, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // Both counters keep running through the table, so each row is judged by the difference it
    // makes.
    const std::int64_t commitsBefore = commits();
    const int refreshesBefore = refreshes;
    row.change();
    EXPECT_EQ(TestCoin::value(), row.value);
    // -1 is the default for a missing entry, which tells "never written" apart from a saved 0. The
    // second row expects 3 here with no commit: the entry can be read before it is committed.
    EXPECT_EQ(engine::Prefs::getInt(coinKey, -1), row.saved);
    EXPECT_EQ(commits() - commitsBefore, row.commits);
    EXPECT_EQ(refreshes - refreshesBefore, row.refreshes);
  }
}

TEST_F(Currencies, GoldSavesEveryChangeInOneCommitAndReadsBackAfterARestart) {
  // Unlike the integer currencies, where update(0) does nothing at all, gold treats adding zero as
  // a change.
  TestGold::update(BigNumber::zero, true);
  EXPECT_EQ(refreshes, 1) << "adding zero still saves and redraws";
  EXPECT_EQ(commits(), 1);
  TestGold::update(BigNumber(500.f), false);
  // Unit 2 stands for millions, so this adds 2.5 million to 500 and the total must be 2500500.
  TestGold::update(BigNumber(2.5f, 2), false);  // a larger unit than the value: aligned, normalised
  EXPECT_EQ(refreshes, 1);
  // Three updates, three commits: the zero, the 500 and the 2.5 million. Passing false leaves out
  // the redraw but not the save.
  EXPECT_EQ(commits(), 3) << "mantissa and unit in one commit per change";
  // Kept from before the restart, to compare with what is read back after it.
  const BigNumber held = TestGold::value();
  EXPECT_FLOAT_EQ(held.toValueFloat(), 2500500.f);

  BigCoinResource::setValue(BigNumber(1.5f, 2));
  restart();
  EXPECT_EQ(BigCoinResource::value().num, 1.5f);
  EXPECT_EQ(BigCoinResource::value().unitIndex, 2);
  // An exact comparison: the saved mantissa has to come back as the same float, with no rounding
  // on the way to storage and back.
  EXPECT_EQ(TestGold::value().num, held.num);
  EXPECT_EQ(TestGold::value().unitIndex, held.unitIndex);
}

TEST_F(Currencies, TheStartUpTableSetsUpStaminaAndTheRewardPackThenTheCurrenciesInModuleOrder) {
  const StartupTable table = StartupTable::game();
  // Stops the test when the list is too short, since entries 1 and 2 are read next.
  ASSERT_GE(table.dataStores.size(), 4u);
  // target returns null unless the std::function holds a plain function pointer of exactly this
  // type. Wrapping the entry in a lambda would therefore fail the null checks below even if it
  // called the same function.
  auto* const* second = table.dataStores[1].target<void (*)()>();
  auto* const* third = table.dataStores[2].target<void (*)()>();
  ASSERT_NE(second, nullptr);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(*second, &StaminaStore::init);
  EXPECT_EQ(*third, &RewardPackPeriod::init);
  // The currencies' places among the fifteen modules, in order (the others stand between them).
  const std::vector<IStartupModule*> currencies = {
      &DiamondResource::instance(), &CoinResource::instance(),     &GoldenKeyResource::instance(),
      &MagicRuneResource::instance(), &TimeRuneResource::instance(), &RedBeanResource::instance(),
      &HammerResource::instance(),  &BigCoinResource::instance()};
  std::vector<IStartupModule*> listed;
  // Picks out the currencies in the order of the table and skips other modules. The comparison
  // below then fails on a currency that is missing, listed twice or out of place, while modules
  // between them may change freely.
  for (const auto& module : table.modules)
    if (std::find(currencies.begin(), currencies.end(), module()) != currencies.end()) listed.push_back(module());
  EXPECT_EQ(listed, currencies);
  // The check above covers only the order among the currencies; this one also rules out any other
  // module after gold.
  EXPECT_EQ(table.modules.back()(), &BigCoinResource::instance()) << "gold comes last";
}

// ---- tickets and stamina against their scheduler rows ----

class TimedCurrencies : public Currencies {
 protected:
  void SetUp() override {
    Currencies::SetUp();
    auto set = std::make_shared<ContentSet>();
    // One ticket per hour, up to 3. The diamond ticket is left out of this list, and the test of a
    // ticket without its row depends on that.
    set->listTimedRewardInfo = {{TimedRewardId::GoldDungeonTicketInterval, TimedStyle::Interval, 1.f, 3}};
    // The content is put in place before the scheduler's lateInit, so that the scheduler starts
    // with this set.
    ContentLoader::useContent(set);
    TimedRewardScheduler::lateInit();
  }
  /// Starts a row's clock now and lets one step pile up on it.
  void bankOneStep(TimedRewardId id, float hours) {
    // Called for its effect: the first snapshot starts the row's clock, and the count it returns
    // is not needed. Advancing the time first would bank nothing.
    TimedRewardScheduler::getRewardSnapshot(id);
    // Half an hour for the stamina row is 0.5 x 3600 = 1800 s, one step of that row.
    wallClock().advanceSeconds(hours * 3600.0);
  }
  // Steps that have come due on the row but have not been collected into the balance.
  static int banked(TimedRewardId id) { return TimedRewardScheduler::getRewardSnapshot(id).availableCount; }
};

// While a stack is full its row still banks steps. Spending from full must drop them, or the spent
// ticket would come straight back; spending from below full must keep what the player has already
// waited for.
TEST_F(TimedCurrencies, SpendingFromAFullStackRestartsTheRefillClock) {
  using Id = TimedRewardId;
  struct Row {
    const char* why;
    Id row;
    float stepHours;
    std::function<void()> prepare;
    std::function<void()> spend;
    std::function<int()> value;
    int left;
    // 0 when the spend restarted the row, 1 when the banked step is still there.
    int bankedAfter;  // the row's steps after the spend
  };
  const Row rows[] = {
      {"a ticket spent from 3 drops what the row piled up while full", Id::GoldDungeonTicketInterval, 1.f,
       [] { GoldDungeonTicketResource::setValue(3, true); }, [] { GoldDungeonTicketResource::tryToConsume(1); },
       [] { return GoldDungeonTicketResource::value(); }, 2, 0},
      {"a ticket spent from 2 leaves the row alone", Id::GoldDungeonTicketInterval, 1.f,
       [] { GoldDungeonTicketResource::setValue(2, true); }, [] { GoldDungeonTicketResource::tryToConsume(1); },
       [] { return GoldDungeonTicketResource::value(); }, 1, 1},
      {"a grant of 2 at 3 gives 5 and never touches the row", Id::GoldDungeonTicketInterval, 1.f,
       [] { GoldDungeonTicketResource::setValue(3, true); }, [] { GoldDungeonTicketResource::update(2, true, true); },
       [] { return GoldDungeonTicketResource::value(); }, 5, 1},
      {"stamina spent from 30 restarts the stamina row", Id::Stamina, 0.5f, [] { StaminaStore::setStamina(30); },
       [] { StaminaStore::tryToConsume(3, false); }, [] { return StaminaStore::stamina(); }, 27, 0},
      {"stamina spent from 29 leaves it alone", Id::Stamina, 0.5f, [] { StaminaStore::setStamina(29); },
       [] { StaminaStore::tryToConsume(3, false); }, [] { return StaminaStore::stamina(); }, 26, 1},
      {"a stamina grant stays above the limit", Id::Stamina, 0.5f, [] { StaminaStore::setStamina(30); },
       [] { StaminaStore::update(3); }, [] { return StaminaStore::stamina(); }, 33, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // Clears what the row before left on the same clock, so that exactly one step is banked when
    // the spend happens.
    TimedRewardScheduler::clearRemainingReward(row.row);
    // The balance is set before the step is banked, so a changed count afterwards can only come
    // from the spend.
    row.prepare();
    bankOneStep(row.row, row.stepHours);
    row.spend();
    EXPECT_EQ(row.value(), row.left);
    EXPECT_EQ(banked(row.row), row.bankedAfter);
  }
  // The ticket balance is still 5 from the grant row, as the rows after it only touch stamina. A
  // balance above the limit of 3 counts as full too.
  EXPECT_TRUE(GoldDungeonTicketResource::instance().isFullTimedValue()) << "5 is full";
  GoldDungeonTicketResource::setValue(2, true);
  EXPECT_FALSE(GoldDungeonTicketResource::instance().isFullTimedValue());
  EXPECT_TRUE(StaminaStore::isFullStamina()) << "33 is full";
  StaminaStore::setStamina(30);
  EXPECT_TRUE(StaminaStore::isFullStamina()) << "30 is full";
  // One below the limit of 30 is the first value that is not full.
  StaminaStore::setStamina(29);
  EXPECT_FALSE(StaminaStore::isFullStamina());
}

TEST_F(TimedCurrencies, ATicketWithoutItsRowLogsOneLineAndChangesOnlyTheValue) {
  // 3 is a full stack, so the spend tries to restart the refill row that this set does not have.
  // The spend still succeeds and leaves 2.
  DiamondDungeonTicketResource::setValue(3, true);
  EXPECT_TRUE(DiamondDungeonTicketResource::tryToConsume(1));
  EXPECT_EQ(DiamondDungeonTicketResource::value(), 2);
  EXPECT_EQ(log().expect(LogLevel::Warning, "DiamondDungeonTicketInterval has no row"), 1);
}

TEST_F(TimedCurrencies, EveryStaminaChangeIsPublished) {
  // Listens to the real event bus and counts what it hears.
  struct Counter : IEventListener<StaminaUpdatedEvent> {
    int heard = 0;
    void onEvent(StaminaUpdatedEvent) override { ++heard; }
  } counter;
  EventBus::addListener<StaminaUpdatedEvent>(counter);
  StaminaStore::setStamina(12);
  StaminaStore::update(0);  // no change, no event
  StaminaStore::update(-2);
  StaminaStore::tryToConsume(3, false);
  StaminaStore::tryToConsume(30, false);  // refused
  // Three changes count: the set to 12, the 2 taken off and the 3 spent. The zero update and the
  // refused spend publish nothing.
  EXPECT_EQ(counter.heard, 3);
  // The listener is a local variable, so it leaves the bus before the restart and before the test
  // ends.
  EventBus::removeListener<StaminaUpdatedEvent>(counter);
  restart();
  // 12 less 2 less 3 is 7, and the refused spend of 30 took nothing.
  EXPECT_EQ(StaminaStore::stamina(), 7) << "saved at each change";
}

// ---- the survival pass ----

TEST_F(Currencies, TheSurvivalPassCountsSpentStaminaInLevelsOfThirty) {
  // Well above the limit of 30, so that the spends of 30, 30, 30 and 5 all succeed. They leave
  // 105, too little for the 500 below.
  StaminaStore::setStamina(200);
  for (int spend : {30, 30, 30, 5}) ASSERT_TRUE(StaminaStore::tryToConsume(spend, false));
  EXPECT_FALSE(StaminaStore::tryToConsume(500, false));  // a refused spend counts nothing
  EXPECT_EQ(SurvivalPassData::spentStamina(), 95);
  // 95 spent at 30 a level is 3.17 levels: levels 0, 1 and 2 are complete, and 5 stamina have gone
  // into level 3.
  EXPECT_EQ(SurvivalPassData::nextPassIndexRounded(), 3);
  EXPECT_FLOAT_EQ(SurvivalPassData::nextPassIndex(), 95.f / 30.f);
  EXPECT_EQ(SurvivalPassData::currentLevelStaminaProgress(), 5);
  // Claims level 0 on the premium track alone, so that the rows below can show the tracks are kept
  // apart.
  SurvivalPassData::setLastClaimedPassPremiumIndex(0);

  restart();  // the count goes on across app starts
  struct Row {
    const char* why;
    std::function<int(int)> status;
    int index;
    // 0 is locked, 1 is ready to claim and 2 is claimed.
    int expected;
  };
  const Row rows[] = {
      {"a level below the reached one is ready", SurvivalPassData::getPassFreeRewardStatus, 2, 1},
      {"the level in progress is locked", SurvivalPassData::getPassFreeRewardStatus, 3, 0},
      {"a claimed level reads claimed on its own track", SurvivalPassData::getPassPremiumRewardStatus, 0, 2},
      {"and ready on another", SurvivalPassData::getPassVipRewardStatus, 0, 1},
  };
  for (const Row& row : rows) EXPECT_EQ(row.status(row.index), row.expected) << row.why;

  // The restart follows the reset at once, so the checks below read what was saved and not what
  // was left in memory.
  SurvivalPassData::resetSurvivalPass();
  restart();
  // Index 0 was claimed on the premium track before, and must now read locked there as well.
  for (int index : {0, 1, 2, 3}) {
    EXPECT_EQ(SurvivalPassData::getPassFreeRewardStatus(index), 0) << "after a reset every level is locked";
    EXPECT_EQ(SurvivalPassData::getPassPremiumRewardStatus(index), 0);
  }
  // -1 means that nothing is claimed; 0 would mean that the first level is.
  EXPECT_EQ(SurvivalPassData::lastClaimedPassPremiumIndex(), -1);
}

}  // namespace
