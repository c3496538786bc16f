// The shop's chest slots: paid at once and opened from the popup queue, the timed offer's use
// counted when the chest popup closes, the offer and countdown switching with the row, golden-key
// purchases outside the row, the artifact-ad countdown, and both chest grant paths through the
// shared grant checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AsyncRunner.h"
#include "core/CommonUtils.h"
#include "data/ArtifactAdTimer.h"
#include "data/RewardService.h"
#include "data/config/ProductPackageAsset.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/Build.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/PopupOpenChest.h"
#include "meta/ShopFixture.h"
#include "meta/Texts.h"
#include "meta/shop/ItemPackageNonIapTimedInterval.h"
#include "meta/shop/ItemShopChest.h"
#include "meta/shop/ShopOfferViews.h"
#include "meta/shop/UiCountdownTimedArtifact.h"
#include "meta/support/GrantChecks.h"
#include "ui/ItemText.h"
#include "ui/MetaQueue.h"
#include "ui/Texts.h"
#include "ui/Toast.h"

namespace {

using namespace game;
using namespace shoptest;
namespace views = game::ShopOfferViews;

// Looks at activity in the hierarchy, not at mere existence, so a chest popup that is still in the
// scene but hidden counts as closed.
bool chestShown() {
  for (PopupOpenChest* chest : engine::findObjectsOfType<PopupOpenChest>())
    if (chest->object().activeInHierarchy()) return true;
  return false;
}
bool queueIdle() { return !MetaQueue::instance()->hasAnyRunner(); }
// The asset is dereferenced unchecked, so the type passed in needs a package definition.
int packageGold(PackageType type) { return RewardService::getGoldAmount(*RewardService::getPackageAsset(type)); }

/// A slot's parts, found by the names scripts use.
struct Slot {
  // These are plain pointers into the scene and own nothing. Once the slot's object is destroyed
  // they must not be followed.
  ItemShopChest* slot;
  ItemPackageNonIapTimedInterval* timed;
  // This pointer, the countdown and the timer stay null when the named child is not found, which
  // is why tests assert the ones they rely on.
  ItemPackageNonIap* keys;
  engine::SceneObject* countdown;
  engine::Text* timer;
};

// The timed offer comes from the slot's own reference, the other parts from a search by name. The
// timer is searched for below the countdown, so a slot without a countdown has no timer either.
Slot partsOf(ItemShopChest& slot) {
  Slot s{&slot, slot.itemPackageNonIapTimedInterval.get(), nullptr, nullptr, nullptr};
  if (engine::Transform* k = slot.transform().find(std::string(Texts::shopChestGoldenKeyName)))
    s.keys = k->object().getComponent<ItemPackageNonIap>();
  if (engine::Transform* c = slot.transform().find(std::string(Texts::shopChestCountdownName))) {
    s.countdown = &c->object();
    if (engine::Transform* t = c->find("Timer")) s.timer = t->object().getComponent<engine::Text>();
  }
  return s;
}

class ShopChest : public ShopFixture {
 protected:
  Slot build(const views::ChestOffer& offer) {
    // Each call makes a new canvas and slot, then lets two frames pass before the parts are
    // collected and handed to the test.
    ItemShopChest& slot = views::buildChestSlot(engine::ui::canvas("ShopChestCanvas"), offer);
    stepFrames(2);
    return partsOf(slot);
  }
  /// Steps until the chest popup has closed and the queue is done (at most 10 s).
  void openAndClose() { ASSERT_TRUE(stepUntil([] { return !chestShown() && queueIdle() && !lists().empty(); }, 600)); }
};

TEST_F(ShopChest, AChestOfOneUseADayIsPaidAtOnceCountedAtTheCloseThenCountsDownToTomorrow) {
  fund();
  // Paid in diamonds: the funded 1000 less the price of 100 gives the 900 expected below. The last
  // number is the price in golden keys.
  const Slot s = build({PackageType::SpecialChest, TimedRewardId::SpecialChestAdFree, CurrencyType::Diamond, 100, 3});
  ASSERT_TRUE(s.timed && s.countdown && s.timer);
  EXPECT_TRUE(s.timed->object().activeSelf()) << "the offer while a use is left";
  EXPECT_FALSE(s.countdown->activeSelf());

  RewardedCount rewarded;
  s.slot->onClickButtonPurchase(*s.timed);
  EXPECT_EQ(DiamondResource::value(), 900) << "paid at once";
  EXPECT_TRUE(chestShown()) << "an idle queue opens the chest at once";
  // A step queued behind the chest starts when the chest popup has closed.
  bool nextStarted = false;
  // This runner finishes as soon as it starts, so it only marks the moment the queue moves past
  // the chest. It writes to a local of the test, which is still alive because openAndClose waits
  // for an idle queue.
  MetaQueue::instance()->enqueue(std::make_shared<AsyncRunner>([&](std::function<void()> done) {
    nextStarted = true;
    done();
  }));
  // Long enough for a use counted too early to show, yet short enough that the chest popup is
  // still holding the queue.
  stepSeconds(1);
  EXPECT_EQ(available(TimedRewardId::SpecialChestAdFree), 1) << "no step is used before the close";
  EXPECT_EQ(rewarded.count, 0);
  EXPECT_FALSE(nextStarted);

  openAndClose();
  EXPECT_EQ(rewarded.count, 1) << "onRewarded once for the close";
  EXPECT_TRUE(nextStarted) << "the queue moved on";
  EXPECT_EQ(available(TimedRewardId::SpecialChestAdFree), 0);
  // The balance is the 900 left after payment plus the amount of the package's first item, so this
  // check needs that first item to be diamonds.
  EXPECT_EQ(DiamondResource::value(), 900 + RewardService::getPackageAsset(PackageType::SpecialChest)->listPackage[0].amount)
      << "the chest popup granted the chest's own items";
  EXPECT_FALSE(s.timed->object().activeSelf()) << "the offer hides";
  EXPECT_TRUE(s.countdown->activeSelf()) << "the countdown shows";
  // Read right before the comparison with no frame in between, so the text and the snapshot
  // describe the same second.
  const std::int64_t left = TimedRewardScheduler::getRewardSnapshot(TimedRewardId::SpecialChestAdFree).secondsToNext;
  EXPECT_EQ(std::string(s.timer->text()), CommonUtils::formatTimerHours(left, Texts::countdownTimerFormat))
      << "the time to tomorrow's step";
  // Further time with the popup closed shows that the close is not reported a second time.
  stepSeconds(3);
  EXPECT_EQ(rewarded.count, 1);

  // The reward list from the first opening is closed first, so the refused press starts from a
  // clear screen.
  closeLists();
  s.slot->onClickButtonPurchase(*s.timed);
  EXPECT_TRUE(canvas->toast->textMessage && std::string(canvas->toast->textMessage->text()) == Texts::shopTimedNotReady);
  EXPECT_FALSE(chestShown()) << "nothing paid, queued or opened";
  EXPECT_TRUE(queueIdle());
}

TEST_F(ShopChest, AChestBoughtWhileAnotherStepIsOpenIsPaidAtOnceAndOpenedAfterIt) {
  fund();
  const Slot s = build({PackageType::NormalChest, TimedRewardId::NormalChestAdFree, CurrencyType::Diamond, 60, 1});
  engine::Ref<Popup> other;
  // This step completes only when its popup closes, since the queue's done callback is handed over
  // as the closed listener. That lets the test decide how long the chest has to wait.
  MetaQueue::instance()->enqueue(std::make_shared<AsyncRunner>([&](std::function<void()> done) {
    other = canvas->showPopupListPackageReward(PackageItem(RewardType::Gold, 1), "", false);
    other->setClosedListener(done);
  }));
  stepFrames(5);
  // Fatal on purpose: the popup is dereferenced further down to release the queue.
  ASSERT_TRUE(other);
  s.slot->onClickButtonPurchase(*s.timed);
  // 1000 - 60 = 940. Payment does not wait for the queue; only the opening does.
  EXPECT_EQ(DiamondResource::value(), 940) << "paid at once";
  stepSeconds(3);
  EXPECT_FALSE(chestShown()) << "waits behind the open step";
  other->Close();
  ASSERT_TRUE(stepUntil(chestShown, 120)) << "opens once that step completes";
  openAndClose();
  EXPECT_EQ(available(TimedRewardId::NormalChestAdFree), 2);
}

TEST_F(ShopChest, GoldenKeysOpenTheChestWithoutUsingAStepOfTheRow) {
  fund();
  // The offer itself costs an ad and no diamonds, while the golden-key button beside it costs one
  // key.
  const Slot s = build({PackageType::NormalChest, TimedRewardId::NormalChestAdFree, CurrencyType::Ad, 0, 1});
  ASSERT_TRUE(s.keys);
  // With the row emptied, a key purchase that wrongly depended on the row would be refused, and
  // one that touched it would show in the count below.
  TimedRewardScheduler::clearRemainingReward(TimedRewardId::NormalChestAdFree);
  // The row was changed without going through the slot, so the slot is told to redraw before its
  // countdown is checked.
  s.slot->refreshChestState();
  ASSERT_TRUE(s.countdown->activeSelf());
  const long long g0 = gold();
  RewardedCount rewarded;
  s.slot->onClickButtonPurchase(*s.keys);
  // One key of the funded 10 is taken at the press, before the chest has closed.
  EXPECT_EQ(GoldenKeyResource::value(), 9);
  openAndClose();
  EXPECT_EQ(gold(), g0 + packageGold(PackageType::NormalChest));
  EXPECT_EQ(rewarded.count, 1) << "the plain item's onRewarded: the event only";
  EXPECT_EQ(available(TimedRewardId::NormalChestAdFree), 0) << "no step of the row";
  EXPECT_TRUE(s.countdown->activeSelf()) << "the countdown as it was";
  EXPECT_FALSE(s.timed->object().activeSelf());
}

TEST_F(ShopChest, AChestWhoseSlotIsGoneByTheCloseStillUsesItsStep) {
  fund();
  const Slot s = build({PackageType::NormalChest, TimedRewardId::NormalChestAdFree, CurrencyType::Diamond, 60, 1});
  s.slot->onClickButtonPurchase(*s.timed);
  ASSERT_TRUE(chestShown());
  // From here on the pointers in s are dangling, so the rest of the test reads only the row and
  // the log.
  engine::destroy(s.slot->object());  // the page closed while the chest opens
  openAndClose();
  EXPECT_EQ(available(TimedRewardId::NormalChestAdFree), 2) << "one paid opening, one use, as with the slot there";
  // The close notices the absent slot and reports it as a warning once, while the use is still
  // counted.
  EXPECT_EQ(log().expect(engine::LogLevel::Warning, std::string(Texts::shopChestItemGone)), 1);
}

TEST_F(ShopChest, TheArtifactCountdownHidesWhileTheAdIsAvailableAndCountsDownOtherwise) {
  engine::RectTransform& root = engine::ui::canvas("ArtifactCanvas");
  engine::RectTransform& holder = engine::ui::panel(root, "Countdown", engine::Color::white(), {300, 100});
  // Inactive while it is put together, so the countdown has its text group and autoHide set before
  // it is first activated.
  holder.object().setActive(false);
  engine::Text& timer = engine::ui::text(holder, "Timer", "");
  auto& group = timer.object().addComponent<ItemText>();
  group.wireDefaults();
  auto& countdown = holder.object().addComponent<UiCountdownTimedArtifact>();
  countdown.groupUi = engine::Ref<ItemText>(group);
  countdown.autoHide = true;
  // A negative count gives a step back instead of taking one; the call with 1 further down takes
  // it again and starts the wait.
  TimedRewardScheduler::countToNextReward(TimedRewardId::ArtifactAd, -1);  // the ad available
  holder.object().setActive(true);
  stepFrames(2);
  EXPECT_EQ(countdown.timedResourceHelper, &ArtifactAdTimer::instance());
  EXPECT_FALSE(timer.object().activeSelf()) << "hidden while the ad is available";
  TimedRewardScheduler::countToNextReward(TimedRewardId::ArtifactAd, 1);
  // Called directly, so the check does not depend on when the countdown next updates by itself.
  countdown.updateCountdownStatus();
  EXPECT_TRUE(timer.object().activeSelf());
  const std::int64_t left = TimedRewardScheduler::getRewardSnapshot(TimedRewardId::ArtifactAd).secondsToNext;
  // Guards the comparison below: at zero seconds, a timer that never started could produce the
  // same text.
  EXPECT_GT(left, 0);
  EXPECT_EQ(std::string(timer.text()), CommonUtils::formatTimerHours(left, Texts::countdownTimerFormat));
}

TEST_F(ShopChest, ADestroyedSlotLeavesItsCountdownUnbound) {
  engine::RectTransform& root = engine::ui::canvas("ShopChestCanvas");
  ItemShopChest& slot = views::buildChestSlot(root, views::chestOffers[0]);
  stepFrames(2);
  // The countdown kept elsewhere outlives the slot.
  UiCountdownTimedReward* countdown = slot.uiCountdownTimedReward.get();
  ASSERT_NE(countdown, nullptr);
  // Moved out from under the slot first, since destroying the slot would otherwise take the
  // countdown with it and leave nothing to check.
  countdown->transform().setParent(&root);
  engine::destroy(slot.object());
  stepFrames(1);
  // The helper is a plain pointer, so the slot has to clear it on its way out; otherwise the
  // update below would read through a pointer to a timer that is gone.
  EXPECT_EQ(countdown->timedResourceHelper, nullptr);
  countdown->updateCountdownStatus();  // nothing to read: no dangling timer
}

// ---- both chest grant paths through the shared checks ----

struct ChestPath {
  const char* name;
  const char* button;  // the slot's button, by path
  // True when the press plays an ad and uses a step of the row, false when it pays golden keys and
  // leaves the row alone.
  bool ad;
};

// The test parameter is an index into this table, so a new path also needs a wider range in the
// suite's instantiation.
const ChestPath kChestPaths[] = {
    {"timed_ad", "Offer/ButtonBuy", true},
    {"golden_keys", "GoldenKey/ButtonGoldenKey", false},
};

// The ad price of 0 is why the expected stores keep 1000 diamonds on both paths.
constexpr views::ChestOffer kNormal{PackageType::NormalChest, TimedRewardId::NormalChestAdFree, CurrencyType::Ad, 0, 1};

// Joined to one string so that a single comparison covers each store. Its layout has to match
// chestStoresAfter character for character.
std::string chestStores() { return wallet() + " row=" + std::to_string(available(kNormal.timedRewardId)); }

// Computes the stores after n openings, starting from the funded wallet. For n = 2 the ad path
// gives keys=10 and row=limit-2, while the key path gives keys=8 and row=limit. Gold grows by the
// package's amount per opening on both.
std::string chestStoresAfter(const ChestPath& p, long long g0, int n) {
  const int limit = TimedRewardScheduler::getRewardInfo(kNormal.timedRewardId)->stepLimit;
  return "gold=" + std::to_string(g0 + static_cast<long long>(packageGold(kNormal.packageType)) * n) +
         " diamonds=1000 coins=1000 keys=" + std::to_string(10 - (p.ad ? 0 : kNormal.goldenKeyPrice * n)) +
         " row=" + std::to_string(limit - (p.ad ? n : 0));
}

class ShopChestGrants : public ShopChest, public ::testing::WithParamInterface<int> {};

TEST_P(ShopChestGrants, OneGrantPerOpening) {
  const ChestPath p = kChestPaths[GetParam()];
  fund();
  const long long g0 = gold();
  engine::Ref<ItemShopChest> slot;
  metatest::GrantPath path;
  // The slot is built on the first opening only; later ones just close the reward lists. Row and
  // wallet therefore carry over, and the expected stores are counted from the start, not from the
  // last opening.
  path.open = [&] {
    closeLists();
    if (!slot) slot = engine::Ref<ItemShopChest>(views::buildChestSlot(engine::ui::canvas("ShopChestCanvas"), kNormal));
  };
  // Sends a real tap at the button, so whatever covers the button can swallow it, unlike a direct
  // call of onClick.
  path.tap = [&] {
    if (engine::Transform* button = slot->transform().find(p.button)) input().tap(button->object());
  };
  // Set for the ad path alone; the key path has no ad to wait for and leaves it empty.
  if (p.ad) path.finishAd = [this] { stepSeconds(1.5f); };
  path.step = [this](int frames) { stepFrames(frames); };
  path.stores = chestStores;
  path.afterOpenings = [&](int n) { return chestStoresAfter(p, g0, n); };
  path.settleFrames = 200;  // the chest's opening and its close
  metatest::expectOneGrantPerOpening(path);
}

TEST_P(ShopChestGrants, AGrantSurvivesAKill) {
  const ChestPath p = kChestPaths[GetParam()];
  engine::Ref<ItemShopChest> slot;
  metatest::KillPath path;
  // Builds all that the tap relies on, slot included, so the scenario does not lean on objects
  // made by the test body.
  path.setUp = [&] {
    metatest::registerMetaWorld();
    adWorld();
    slot = engine::Ref<ItemShopChest>(views::buildChestSlot(engine::ui::canvas("ShopChestCanvas"), kNormal));
  };
  // Funds right before the press, so the grant starts from the same wallet as the expected string,
  // and calls the button's handler without input simulation.
  path.tap = [&] {
    fund();
    if (engine::Transform* button = slot->transform().find(p.button))
      if (auto* b = button->object().getComponent<engine::Button>()) b->onClick().invoke();
  };
  // Granted, and the row's use counted, once the chest popup has closed.
  path.granted = [] { return !chestShown() && queueIdle() && !lists().empty(); };
  path.warmFrames = 30;
  path.stores = chestStores;
  // Sets the wallet to its funded state before gold() is read, so the expected stores start from
  // the same gold as the ones the tap funds.
  fund();
  path.expected = chestStoresAfter(p, gold(), 1);
  metatest::expectGrantSurvivesKill(config(), path);
}

// The range excludes its end, so it yields 0 and 1, one for each row of the path table, whose
// names label the tests.
INSTANTIATE_TEST_SUITE_P(Paths, ShopChestGrants, ::testing::Range(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(kChestPaths[info.param].name); });

}  // namespace
