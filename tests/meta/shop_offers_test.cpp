// The shop's limited offers: free once per cycle, capped per day, capped with a free first use,
// timed with a countdown, and the artifact offer's balance text and dot; the content their rows
// come from; and the free and capped grant paths through the shared grant checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonUtils.h"
#include "data/ChestTimer.h"
#include "data/RewardService.h"
#include "data/config/ProductPackageAsset.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/Build.h"
#include "engine/ui/Text.h"
#include "meta/ShopFixture.h"
#include "meta/Texts.h"
#include "meta/shop/ItemPackagageNonIapFreeOnce.h"
#include "meta/shop/ItemPackageNidlFreeOnce.h"
#include "meta/shop/ItemPackageNonIapArtifact.h"
#include "meta/shop/ItemPackageNonIapDailyLimit.h"
#include "meta/shop/ItemPackageNonIapTimedInterval.h"
#include "meta/shop/PageShop.h"
#include "meta/shop/ShopOfferViews.h"
#include "meta/support/GrantChecks.h"
#include "ui/GameConstants.h"
#include "ui/ItemNode.h"
#include "ui/ItemText.h"
#include "ui/NotificationNode.h"
#include "ui/Texts.h"
#include "ui/Toast.h"
#include "ui/UiCountdownTimedReward.h"
#include "ui/Widgets.h"

namespace {

using namespace game;
using namespace shoptest;
namespace views = game::ShopOfferViews;

class ShopOffers : public ShopFixture {
 protected:
  // The canvas is made on first use and then shared, so tests that open the real shop page do not
  // get an extra one.
  engine::RectTransform& page() {
    if (!page_) page_ = engine::Ref<engine::RectTransform>(engine::ui::canvas("ShopOffersCanvas"));
    return *page_;
  }
  // Needs the toast to be visible as well as to hold the message, so text on a hidden toast does
  // not pass.
  bool toastShows(std::string_view message) const {
    return canvas->toast && canvas->toast->object().activeInHierarchy() && canvas->toast->textMessage &&
           std::string(canvas->toast->textMessage->text()) == message;
  }
  // A missing node counts as not free, so a check for the free look fails cleanly instead of
  // dereferencing null.
  static bool freeLook(const engine::Ref<ItemNode>& node) { return node && node->isPositive(); }
  static int packageGold(PackageType type) { return RewardService::getGoldAmount(*RewardService::getPackageAsset(type)); }

 private:
  engine::Ref<engine::RectTransform> page_;
};

TEST_F(ShopOffers, AFreeOnceOfferIsFreeWhileItsRowIsFullThenPaidWithoutLimit) {
  fund();
  // A row of one use a day: the first press of the day is free, the next ones pay.
  ItemPackagageNonIapFreeOnce& item = views::buildFreeOnce(page(), {PackageType::Gold1, TimedRewardId::GoldShopAd});
  stepFrames(2);
  const int price = item.pricing.price;
  // With a price of 0 a free use and a paid one would leave the same balance, and the checks below
  // would prove nothing.
  ASSERT_GT(price, 0);
  EXPECT_TRUE(freeLook(item.nodeFreeOnce));
  // The dot is worked out on refresh, so each check of it is preceded by one.
  item.refreshNotification();
  EXPECT_TRUE(item.hasNotification()) << "a free offer lights its dot";

  const long long g0 = gold();
  item.onClick();
  EXPECT_EQ(DiamondResource::value(), 1000) << "the free use pays nothing";
  EXPECT_EQ(gold(), g0 + packageGold(PackageType::Gold1));
  EXPECT_EQ(available(TimedRewardId::GoldShopAd), 0);
  EXPECT_FALSE(freeLook(item.nodeFreeOnce)) << "the price look after the free use";
  item.refreshNotification();
  EXPECT_FALSE(item.hasNotification());
  // Closes the reward list of this grant before the next press, as is done after each press in
  // these tests.
  closeLists();

  // The balance falls by the price each time: 1000 - price, then 1000 - 2 * price. The row stays
  // at 0 throughout, which shows that it limits the free use only.
  for (int paid = 1; paid <= 2; ++paid) {
    item.onClick();
    EXPECT_EQ(DiamondResource::value(), 1000 - paid * price) << "paid uses are not limited";
    closeLists();
  }
  EXPECT_EQ(available(TimedRewardId::GoldShopAd), 0) << "paid uses take no step";

  // The new day refills the row, but the offer on screen keeps the look it last drew until it is
  // enabled again.
  nextDay();
  EXPECT_FALSE(freeLook(item.nodeFreeOnce)) << "a visible offer redraws only on its own grants";
  // Switching the object off and on stands for leaving the page and coming back. The free state is
  // right at once, while the look follows a frame later, hence the single step before the last
  // check.
  item.object().setActive(false);
  item.object().setActive(true);
  EXPECT_TRUE(item.isFreeNow()) << "enabled again on the next day: free again";
  step();
  EXPECT_TRUE(freeLook(item.nodeFreeOnce)) << "and its free look from the next frame";
}

TEST_F(ShopOffers, AFreeOnceOfferWithAStepUsedIsNotFreeAndItsDotIsOff) {
  TimedRewardScheduler::countToNextReward(TimedRewardId::GoldDungeonTicket, 1);  // a limit of 2, one used
  ItemPackagageNonIapFreeOnce& item =
      views::buildFreeOnce(page(), {PackageType::Gold1, TimedRewardId::GoldDungeonTicket});
  stepFrames(2);
  // One use of two is still left, yet the offer is not free: it takes a full row, not merely a
  // remaining use.
  EXPECT_FALSE(item.isFreeNow());
  EXPECT_FALSE(freeLook(item.nodeFreeOnce));
  item.refreshNotification();
  EXPECT_FALSE(item.hasNotification());
}

TEST_F(ShopOffers, ADailyLimitCountsItsUsesAndRefusesAtZero) {
  fund();
  ItemPackageNonIapDailyLimit& item = views::buildDailyLimit(page(), {PackageType::Gold2, TimedRewardId::Gold1});
  stepFrames(2);
  const int price = item.pricing.price;
  // The label is compared before the press and the flag after it, so a row of the table describes
  // one press from start to end.
  struct Step {
    const char* why;
    std::string limitBefore;
    bool granted;
  };
  // These rows are a sequence and not independent cases: each one starts from the count the
  // previous press left, so they cannot be reordered.
  const Step steps[] = {
      {"3 of 3 before the first use", "3/3", true},
      {"2 of 3 after one paid grant", "2/3", true},
      {"the last use", "1/3", true},
      {"at 0 a press shows the toast and takes nothing", "0/3", false},
  };
  // Running total of paid presses. It stays at 3 in the last row, so the refused press must leave
  // the balance at 1000 - 3 * price.
  int paid = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.why);
    EXPECT_EQ(text(item.textLimit), s.limitBefore);
    const long long g0 = gold();
    // Created anew in each round, so it counts the events of this press alone.
    RewardedCount rewarded;
    item.onClick();
    if (s.granted) ++paid;
    EXPECT_EQ(DiamondResource::value(), 1000 - paid * price);
    EXPECT_EQ(gold(), g0 + (s.granted ? packageGold(PackageType::Gold2) : 0));
    EXPECT_EQ(rewarded.count, s.granted ? 1 : 0);
    // Checked before the lists are closed, while the toast from this press is still up.
    if (!s.granted) {
      EXPECT_TRUE(toastShows(Texts::shopLimitReached));
    }
    closeLists();
  }
  EXPECT_EQ(text(item.textLimit), "0/3");
  bool ran = false;
  // Calls the payment step directly, past the press handler, to show that it has its own check:
  // the callback does not run and no diamonds leave.
  item.checkToBuyProduct([&] { ran = true; });
  EXPECT_FALSE(ran) << "the payment is refused at 0 too";
  EXPECT_EQ(DiamondResource::value(), 1000 - 3 * price);
}

TEST_F(ShopOffers, ADailyLimitTestsTheCountOfItsLastRedraw) {
  fund();
  ItemPackageNonIapDailyLimit& item = views::buildDailyLimit(page(), {PackageType::Gold2, TimedRewardId::Gold1});
  stepFrames(2);
  // Empties the row without a redraw, so the item still holds the full count it drew earlier. The
  // press is decided by that held count and is therefore granted and paid for.
  TimedRewardScheduler::clearRemainingReward(TimedRewardId::Gold1);  // used up elsewhere
  item.onClick();
  EXPECT_EQ(DiamondResource::value(), 1000 - item.pricing.price) << "the press goes by the count last drawn";
}

TEST_F(ShopOffers, ADailyLimitFreeOnceGivesAFreeUseThenPaidOnesWithinTheLimit) {
  fund();
  ItemPackageNidlFreeOnce& item = views::buildDailyLimitFreeOnce(page(), {PackageType::Gold2, TimedRewardId::GoldDungeonTicket});
  stepFrames(2);
  const int price = item.pricing.price;
  // The paid and left values are totals after the press. The free flag serves both the look and
  // the dot, which must agree before each press.
  struct Step {
    const char* why;
    bool freeBefore;
    int paidAfter;
    int leftAfter;
    bool refused;
  };
  // The row allows 2 uses: at 2 the press is free, at 1 it is paid, at 0 it is refused. The free
  // use counts toward the limit, so only one paid use fits.
  const Step steps[] = {
      {"the first press is free and uses a step", true, 0, 1, false},
      {"the second is paid", false, 1, 0, false},
      {"the third shows the toast", false, 1, 0, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.why);
    EXPECT_EQ(freeLook(item.nodeFreeOnce), s.freeBefore);
    item.refreshNotification();
    EXPECT_EQ(item.hasNotification(), s.freeBefore);
    item.onClick();
    EXPECT_EQ(DiamondResource::value(), 1000 - s.paidAfter * price);
    EXPECT_EQ(available(TimedRewardId::GoldDungeonTicket), s.leftAfter);
    EXPECT_EQ(text(item.textLimit), std::to_string(s.leftAfter) + "/2");
    if (s.refused) {
      EXPECT_TRUE(toastShows(Texts::shopLimitReached));
    }
    closeLists();
  }
}

TEST_F(ShopOffers, ATimedOfferAtZeroShowsItsToastAndCountdownAndRunsItsActionBeforeTheEvent) {
  fund();
  engine::RectTransform& root = page();
  // Builds a timed offer on an inactive holder, so its package and row are set before activation.
  // The countdown is optional; without one the item's reference is left unset.
  auto makeTimed = [&](TimedRewardId row, UiCountdownTimedReward* countdown) -> ItemPackageNonIapTimedInterval& {
    engine::RectTransform& holder = engine::ui::panel(root, "Timed", engine::Color::white(), {400, 400});
    holder.object().setActive(false);
    auto& item = holder.object().addComponent<ItemPackageNonIapTimedInterval>();
    item.packageType = PackageType::Gold2;
    item.timedRewardId = row;
    if (countdown) item.uiCountdown = engine::Ref<UiCountdownTimedReward>(*countdown);
    holder.object().setActive(true);
    return item;
  };

  // At 0: the toast, nothing paid, and the countdown to tomorrow's step.
  TimedRewardScheduler::clearRemainingReward(TimedRewardId::SpecialChestAdFree);
  engine::Text& timer = engine::ui::text(root, "Timer", "");
  auto& group = timer.object().addComponent<ItemText>();
  group.wireDefaults();
  auto& countdown = root.object().addComponent<UiCountdownTimedReward>();
  countdown.groupUi = engine::Ref<ItemText>(group);
  // A local that the countdown is bound to by the init call below. It has to outlive that binding,
  // which is undone by hand later in the test.
  ChestTimer timerRow(TimedRewardId::SpecialChestAdFree);
  countdown.init(timerRow);
  ItemPackageNonIapTimedInterval& empty = makeTimed(TimedRewardId::SpecialChestAdFree, &countdown);
  stepFrames(2);
  // The gold before the press; together with the diamond check it shows that a refused press
  // neither grants nor charges.
  const long long g0 = gold();
  empty.onClick();
  EXPECT_TRUE(toastShows(Texts::shopTimedNotReady));
  EXPECT_NE(std::string(Texts::shopTimedNotReady), std::string(Texts::shopLimitReached)) << "its own toast";
  EXPECT_EQ(DiamondResource::value(), 1000);
  EXPECT_EQ(gold(), g0);
  const std::int64_t left = TimedRewardScheduler::getRewardSnapshot(TimedRewardId::SpecialChestAdFree).secondsToNext;
  EXPECT_GT(left, 0);
  EXPECT_EQ(std::string(timer.text()), CommonUtils::formatTimerHours(left, Texts::countdownTimerFormat));
  // Slightly more than a second, so exactly one tick is passed with some margin and the text shows
  // left - 1.
  stepSeconds(1.05f);
  EXPECT_EQ(std::string(timer.text()), CommonUtils::formatTimerHours(left - 1, Texts::countdownTimerFormat))
      << "it ticks each second";
  // The countdown sits on the canvas, which outlives this function's locals, so it is unbound here
  // before timerRow goes out of scope.
  countdown.timedResourceHelper = nullptr;

  // With a use: the grant uses the step, then the action runs before the bus event.
  ItemPackageNonIapTimedInterval& ready = makeTimed(TimedRewardId::NormalChestAdFree, nullptr);
  stepFrames(2);
  std::vector<std::string> order;
  // Records the row's count at the moment the action runs. The value 2 in the expected list proves
  // that the step was used before the action was called.
  ready.setOnRewardedAction([&] { order.push_back("action left=" + std::to_string(available(TimedRewardId::NormalChestAdFree))); });
  RewardedCount rewarded;
  // Notes the bus event in the same list as the action, so one comparison checks that both came
  // once and in the right order.
  rewarded.onHeard = [&] { order.push_back("event"); };
  ready.onClick();
  EXPECT_EQ(order, (std::vector<std::string>{"action left=2", "event"}));
  // The item's own snapshot already matches the row, so code in the action that reads the item
  // sees the new count.
  EXPECT_EQ(ready.snapshot->availableCount, 2) << "redrawn before the action";
}

TEST_F(ShopOffers, TheArtifactOfferShowsTheDiamondsHeldAgainstThePriceAndLightsAboveIt) {
  ItemPackageNonIapArtifact& item = views::buildArtifact(page(), PackageType::Artifact);
  stepFrames(2);
  const int price = RewardService::getPackageAsset(PackageType::Artifact)->packagePricing->price;
  // The cases below are written around this price; if the content changes it, the test stops here
  // instead of failing in three confusing ways.
  ASSERT_EQ(price, 300);
  struct Case {
    const char* why;
    int held;
    std::string_view colour;
    bool dot;
  };
  // The colour and the dot use different limits. At 300 held the colour already says enough, but
  // the dot needs more than the price and lights from 301.
  const Case cases[] = {
      {"just enough: the enough colour, but no dot", 300, GameConstants::colorEnough, false},
      {"one more lights the dot", 301, GameConstants::colorEnough, true},
      {"one short: the short colour", 299, GameConstants::colorNotEnough, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    DiamondResource::setValue(c.held, true);
    item.refreshNotification();
    // The held amount stands inside the colour tag and the price after it: with 299 held the text
    // is the short colour, then 299</color>/300.
    EXPECT_EQ(text(item.textPrice), std::string(c.colour) + std::to_string(c.held) + "</color>/" + std::to_string(price));
    EXPECT_EQ(item.hasNotification(), c.dot);
  }
  // The text follows the balance after a purchase.
  DiamondResource::setValue(650, true);
  // No refresh is called after this press, so the purchase itself has to redraw the text: 650 -
  // 300 = 350, still enough for another.
  item.onClick();
  EXPECT_EQ(DiamondResource::value(), 350);
  EXPECT_EQ(text(item.textPrice), std::string(GameConstants::colorEnough) + "350</color>/300");
}

TEST_F(ShopOffers, TheShopsOffersComeFromTheShippedContentAndTimedOnesOnlyOnSafeRows) {
  // Each offer's package has a definition and its row exists.
  std::vector<views::LimitedOffer> limited = {views::freeOnce, views::dailyLimit, views::dailyLimitFreeOnce};
  for (const views::LimitedOffer& o : limited) {
    SCOPED_TRACE(engine::enumName(o.packageType));
    EXPECT_TRUE(RewardService::getPackageAsset(o.packageType));
    EXPECT_NE(TimedRewardScheduler::getRewardInfo(o.timedRewardId), nullptr);
  }
  EXPECT_TRUE(RewardService::getPackageAsset(views::artifact));
  for (const views::ChestOffer& o : views::chestOffers) {
    SCOPED_TRACE(engine::enumName(o.packageType));
    EXPECT_TRUE(o.packageType == PackageType::NormalChest || o.packageType == PackageType::SpecialChest ||
                o.packageType == PackageType::Artifact)
        << "a chest the chest popup knows";
    EXPECT_TRUE(RewardService::getPackageAsset(o.packageType));
    // A price of 0 would let the golden-key button open the chest without taking a key.
    EXPECT_GT(o.goldenKeyPrice, 0);
  }
  // Every timed item the shop builds uses one step per grant: a row that piles up several interval
  // steps would lose the ones a grant's consume skips, so only fixed-hour rows or a limit of 1.
  engine::Ref<PageShop> shop = PageShop::openCanvas();
  ASSERT_TRUE(shop);
  stepFrames(2);
  for (std::string_view name : {Texts::shopFreeOnceName, Texts::shopDailyLimitName, Texts::shopDailyLimitFreeOnceName,
                                Texts::shopArtifactName})
    EXPECT_NE(PageShop::section(*shop, Texts::shopOfferSection)->transform().find(std::string(name)), nullptr) << name;
  // Searches the whole scene, not just one section, so a timed item placed elsewhere in the shop
  // is checked too.
  const auto timed = engine::findObjectsOfType<ItemPackageNonIapTimedInterval>();
  // One timed item for each chest offer. An equal count rules out an empty search, which would let
  // the loop below pass without checking anything.
  EXPECT_EQ(timed.size(), std::size(views::chestOffers));
  for (const ItemPackageNonIapTimedInterval* item : timed) {
    const TimedRewardInfo* row = TimedRewardScheduler::getRewardInfo(item->timedRewardId);
    ASSERT_NE(row, nullptr) << engine::enumName(item->timedRewardId);
    // For example, an interval row that has gathered 3 steps fails here unless its limit is 1,
    // while a fixed-hour row passes with any limit.
    EXPECT_TRUE(row->timedStyle == TimedStyle::FixedHour || row->stepLimit == 1) << engine::enumName(item->timedRewardId);
  }
  EXPECT_EQ(Widgets::tooSmall(shop->object()), std::vector<std::string>{}) << "every text and button stays legible";
}

TEST_F(ShopOffers, TheHoldersDotsLightWhileAnOfferIsFreeOrTheArtifactIsMoreThanAffordable) {
  engine::Ref<PageShop> shop = PageShop::openCanvas();
  stepFrames(2);
  NotificationNode* pageNode = shop->object().getComponent<NotificationNode>();
  ASSERT_NE(pageNode, nullptr);
  // Fatal, because the loop below indexes the sub-nodes 0 to 2. Their order must be the one in
  // which the expected dots are listed.
  ASSERT_EQ(pageNode->listSubNode.size(), 3u) << "the free-once, daily-limit free-once and artifact offers";
  struct Case {
    const char* why;
    int diamonds;
    bool freeUsed;
    std::vector<bool> dots;  // free-once, daily-limit free-once, artifact
  };
  // The case with free uses has to come first: the later ones empty both rows, and nothing in the
  // loop fills them again. It holds 0 diamonds so that the artifact's dot stays off and only the
  // free offers light.
  const Case cases[] = {
      {"the free uses of the day", 0, false, {true, true, false}},
      {"no free use, the artifact price at 301", 301, true, {false, false, true}},
      {"no free use, the artifact price just held", 300, true, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    DiamondResource::setValue(c.diamonds, true);
    // Empties the rows of both free offers, since a row that is no longer full is what ends the
    // free state.
    if (c.freeUsed) {
      TimedRewardScheduler::clearRemainingReward(views::freeOnce.timedRewardId);
      TimedRewardScheduler::clearRemainingReward(views::dailyLimitFreeOnce.timedRewardId);
    }
    for (std::size_t i = 0; i < 3; ++i) {
      NotificationNode& node = *pageNode->listSubNode[i];
      node.refreshNotification();
      EXPECT_EQ(node.hasNotification(), c.dots[i]) << node.object().name();
      // The icon is checked next to the flag, so a node that knows its state but does not show it
      // fails as well.
      EXPECT_EQ(node.iconAlarm->activeSelf(), c.dots[i]) << node.object().name();
    }
    // Refreshed after its sub-nodes, so the page has had the chance to pick up their dots and
    // still stays dark.
    pageNode->refreshNotification();
    EXPECT_FALSE(pageNode->hasNotification()) << "the locked page keeps its own dot off";
  }
}

// ---- the free and capped grant paths through the shared checks ----

struct OfferPath {
  const char* name;
  int kind;  // 0 free-once, 1 daily limit, 2 daily-limit free-once
  // The row whose steps this path uses. Its step limit sets how many grants offerStores can
  // describe.
  TimedRewardId row;
};

// Indexed by the test parameter. The number in each entry selects both the builder in makeOffer
// and the payment rule in offerStores, so the two must be changed together.
const OfferPath kOfferPaths[] = {
    {"free_once", 0, TimedRewardId::GoldShopAd},
    {"daily_limit", 1, TimedRewardId::Gold1},
    {"daily_limit_free_once", 2, TimedRewardId::GoldDungeonTicket},
};

/// The offer on a card in the middle of the screen, where the reward list's panel covers its buy
/// button (a tap beside the panel closes the list, and the next one is a new purchase).
ItemPackageNonIap& makeOffer(engine::RectTransform& canvas, const OfferPath& p) {
  engine::RectTransform& section = engine::ui::panel(canvas, "Section", engine::Color::clear(), {1080, 420});
  // The package is the same on each path and only the row differs, so offerStores can take price
  // and gold from a single definition.
  const views::LimitedOffer offer{PackageType::Gold2, p.row};
  switch (p.kind) {
    case 0: return views::buildFreeOnce(section, offer, 1);
    case 1: return views::buildDailyLimit(section, offer, 1);
    default: return views::buildDailyLimitFreeOnce(section, offer, 1);
  }
}

/// What the stores hold after n grants: each of them free while the row was full, else paid.
std::string offerStores(const OfferPath& p, long long g0, int n) {
  const int price = RewardService::getPackageAsset(PackageType::Gold2)->packagePricing->price;
  const int packageGold = RewardService::getGoldAmount(*RewardService::getPackageAsset(PackageType::Gold2));
  // The capped offer pays for each use, the other two get their first one free. Three grants make
  // 3 paid uses for kind 1 and 2 for the others; the lower bound keeps n = 0 from giving -1.
  const int paidUses = p.kind == 1 ? n : std::max(n - 1, 0);
  const int limit = TimedRewardScheduler::getRewardInfo(p.row)->stepLimit;
  // A free-once offer takes a step for its free use only, so 3 grants still leave limit - 1. The
  // capped kinds take one per grant, so n must not exceed the row's limit there.
  const int left = p.kind == 0 ? limit - std::min(n, 1) : limit - n;
  // Must match the wallet text plus the row suffix built in the tests character for character. The
  // gold is multiplied as a long long, so a large package cannot overflow an int.
  return "gold=" + std::to_string(g0 + static_cast<long long>(packageGold) * n) +
         " diamonds=" + std::to_string(1000 - price * paidUses) + " coins=1000 keys=10 row=" + std::to_string(left);
}

class ShopOfferGrants : public ShopOffers, public ::testing::WithParamInterface<int> {};

TEST_P(ShopOfferGrants, OneGrantPerOpening) {
  const OfferPath p = kOfferPaths[GetParam()];
  fund();
  const long long g0 = gold();
  engine::Ref<ItemPackageNonIap> item;
  metatest::GrantPath path;
  // Keeps one offer across openings, so the free use is spent once and later openings follow the
  // paid rule of offerStores.
  path.open = [&] {
    closeLists();
    if (!item) item = engine::Ref<ItemPackageNonIap>(makeOffer(page(), p));
  };
  // A real tap at the buy button's place, so the reward list's panel can block a second tap during
  // the same opening.
  path.tap = [&] {
    if (engine::Transform* button = item->transform().find(std::string(Texts::shopBuyButton))) input().tap(button->object());
  };
  path.step = [this](int frames) { stepFrames(frames); };
  path.stores = [&] { return wallet() + " row=" + std::to_string(available(p.row)); };
  path.afterOpenings = [&](int n) { return offerStores(p, g0, n); };
  metatest::expectOneGrantPerOpening(path);
}

TEST_P(ShopOfferGrants, AGrantSurvivesAKill) {
  const OfferPath p = kOfferPaths[GetParam()];
  engine::Ref<ItemPackageNonIap> item;
  metatest::KillPath path;
  // Makes its own canvas instead of calling page(), which would hand back the one remembered by
  // the fixture rather than one made during this set-up.
  path.setUp = [&] {
    metatest::registerMetaWorld();
    adWorld();
    item = engine::Ref<ItemPackageNonIap>(makeOffer(engine::ui::canvas("ShopOffersCanvas"), p));
  };
  // Funds just before the press so that the price is covered, then calls the press handler
  // directly without simulated input.
  path.tap = [&] {
    fund();
    item->onClick();
  };
  path.warmFrames = 30;
  path.stores = [&] { return wallet() + " row=" + std::to_string(available(p.row)); };
  // The wallet must be funded before gold() is read on the next line, so that the expected stores
  // and the tap start from the same amounts.
  fund();
  path.expected = offerStores(p, gold(), 1);
  metatest::expectGrantSurvivesKill(config(), path);
}

// Yields 0, 1 and 2, one index for each entry of kOfferPaths; an entry added there is not tested
// until this range grows.
INSTANTIATE_TEST_SUITE_P(Paths, ShopOfferGrants, ::testing::Range(0, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(kOfferPaths[info.param].name); });

}  // namespace
