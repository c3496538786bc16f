// Shop package items: the cells and amount texts they build, the pricing in force, the payment by
// currency (balance, rewarded ad, nothing), the grant through the reward list, and every payment
// path through the shared grant checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EventBus.h"
#include "core/QuestEvents.h"
#include "data/BigNumberResource.h"
#include "data/Currencies.h"
#include "data/RewardService.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/ProductPackageAsset.h"
#include "engine/io/TextAsset.h"
#include "engine/text/EnumNames.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/Build.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/MetaFixture.h"
#include "meta/PopupListPackageReward.h"
#include "meta/shop/ItemPackage.h"
#include "meta/support/GrantChecks.h"
#include "platform/sdk/KelvaneSDK.h"
#include "ui/ItemResource.h"
#include "ui/Toast.h"

namespace {

using namespace game;

// Counts the reward events fired while it is alive. Tests create it once the item is built and
// right before the click, so the count covers that click alone. It lives on the stack, so the
// destructor has to take it off the bus before later events arrive.
struct RewardedCount : IEventListener<OnProductPackageRewarded> {
  int count = 0;
  RewardedCount() { EventBus::addListener<OnProductPackageRewarded>(*this); }
  ~RewardedCount() override { EventBus::removeListener<OnProductPackageRewarded>(*this); }
  void onEvent(OnProductPackageRewarded) override { ++count; }
};

// Gold is rewarded into BigCoinResource, while a price in CurrencyType::Gold is paid from
// CoinResource. The two never cancel out: paying 300 coins for 50 gold lowers one and raises the
// other. The cast drops any fraction.
long long gold() { return static_cast<long long>(BigCoinResource::value().toValueFloat()); }
std::vector<PopupListPackageReward*> lists() { return engine::findObjectsOfType<PopupListPackageReward>(); }

/// The SDK's entry object, so rewarded ads are shown and answered by the simulator.
void adWorld() {
  auto sdk = engine::SceneObject::create("KelvaneSDK");
  sdk->addComponent<KelvaneSDK>().configText = std::make_shared<engine::TextAsset>("shop-config", R"({"desktop":{}})");
}

// An aggregate, so a test can write {type, containers, texts} and leave the rest at its defaults.
// The type has no default and should be given each time.
struct Layout {
  PackageType type;
  int containers = 1;
  int texts = 1;
  bool priceText = true;
  std::string prefix = "x";
};

/// A shop item on its own canvas, as a template lays one out: a container and amount text per
/// package item (as many as asked), the price text and the buy button.
ItemPackageNonIap& makeItem(const Layout& layout) {
  engine::RectTransform& root = engine::ui::canvas("ShopItemCanvas");
  // The fields are filled in after the component is added. The item builds its cells and price
  // text in the frames stepped later, so callers may still change pricing or stackCount on the
  // returned item until then.
  auto& item = root.object().addComponent<ItemPackageNonIap>();
  item.packageType = layout.type;
  item.amountPrefix = layout.prefix;
  for (int i = 0; i < layout.containers; ++i)
    item.listIconContainer.emplace_back(engine::ui::panel(root, "Icon" + std::to_string(i), engine::Color::white(), {100, 100}));
  // The "tpl" text marks a label that the item has not written to; the ad test relies on this to
  // see that the price text was left alone.
  for (int i = 0; i < layout.texts; ++i)
    item.listTextAmount.emplace_back(engine::ui::text(root, "Amount" + std::to_string(i), "tpl"));
  if (layout.priceText) item.textPrice = engine::Ref<engine::Text>(engine::ui::text(root, "Price", "tpl"));
  engine::Button& buy = engine::ui::button(root, "ButtonBuy", "Buy", {300, 120});
  buy.onClick().add(engine::Ref<ItemPackageNonIap>(item), &ItemPackageNonIap::onClick);
  return item;
}

class ShopPackage : public metatest::MetaFixture {
 protected:
  // The base fixture goes first, because adWorld adds its object to the world that it prepares.
  void SetUp() override {
    MetaFixture::SetUp();
    adWorld();
    stepFrames(30);  // the ads set up
  }
  /// The package's definition, replaced for this test by the given items and pricing.
  static void define(PackageType type, std::vector<PackageItem> items, PackagePricing pricing) {
    for (const auto& asset : PersistenceAsset::instance()->listProductPackage)
      if (asset->packageType == type) {
        // The listed assets are const for their readers, so the cast edits the shared object in
        // place. Items that load afterwards find the new contents and pricing through the normal
        // lookup.
        auto& edit = const_cast<ProductPackageAsset&>(*asset);
        edit.listPackage = std::move(items);
        edit.packagePricing = pricing;
        return;
      }
    // FAIL returns from this helper only. The calling test is marked as failed but runs on with
    // the definition it had.
    FAIL() << "no definition";
  }
  static std::string text(engine::Ref<engine::Text> t) { return t ? std::string(t->text()) : "<none>"; }
};

TEST_F(ShopPackage, CellsAndAmountTextsFollowThePackageAndTheTextList) {
  define(PackageType::StarterPack,
         {PackageItem(RewardType::Gold, 1000), PackageItem(RewardType::Diamond, 20), PackageItem(RewardType::Hammer, 3)},
         PackagePricing(CurrencyType::Diamond, 10));
  // amounts has one entry per text created, since the check loop runs over it and indexes
  // listTextAmount; cellAmountShown has one entry for each of the three cells.
  struct Case {
    const char* why;
    int texts;
    std::vector<std::string> amounts;  // the item's own texts
    std::vector<bool> cellAmountShown;
  };
  const Case cases[] = {
      {"a text per item: the texts carry the amounts, the cells hide theirs", 3, {"x1000", "x20", "x3"}, {false, false, false}},
      {"one text: only the first is written; cells 2 and 3 keep their amounts", 1, {"x1000"}, {false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ItemPackageNonIap& item = makeItem({PackageType::StarterPack, 3, c.texts});
    stepFrames(2);
    ASSERT_TRUE(item.isLoaded);
    // Asserted rather than expected, because the loop below indexes three entries.
    ASSERT_EQ(item.listItemResource.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      ItemResource* cell = item.listItemResource[i].get();
      ASSERT_NE(cell, nullptr) << i;
      EXPECT_EQ(cell->transform().parent(), item.listIconContainer[i].get()) << "cell " << i << " in its container";
      // A cell without an amount text is accepted; visibility is compared only where there is one.
      if (cell->textAmount) {
        EXPECT_EQ(cell->textAmount->object().activeSelf(), c.cellAmountShown[i]) << i;
      }
    }
    for (std::size_t i = 0; i < c.amounts.size(); ++i) EXPECT_EQ(text(item.listTextAmount[i]), c.amounts[i]);
    // The amount prefix does not reach the price: the text is "10", not "x10".
    EXPECT_EQ(text(item.textPrice), "10");
    // A second load must leave the three cells as they are; building again would make six.
    item.loadPackage();
    EXPECT_EQ(item.listItemResource.size(), 3u) << "built once per object";
    engine::destroy(item.object());
    stepFrames(1);
  }
}

// The definition stays untouched here; only the item's own fields change. From 7 golden keys a
// price of 5 leaves 2, and the unchanged diamonds show that nothing was charged there as well.
TEST_F(ShopPackage, OverridePricingReplacesTheDefinitionsPriceAndIsPaidInIt) {
  ItemPackageNonIap& item = makeItem({PackageType::Gold1});
  item.overridePricing = true;
  item.newPricing = PackagePricing(CurrencyType::GoldenKey, 5);
  GoldenKeyResource::setValue(7, true);
  const int diamonds = DiamondResource::value();
  stepFrames(2);
  EXPECT_EQ(text(item.textPrice), "5");
  item.onClick();
  EXPECT_EQ(GoldenKeyResource::value(), 2);
  EXPECT_EQ(DiamondResource::value(), diamonds);
}

TEST_F(ShopPackage, APriceIsPaidFromItsCurrencyOrRefusedWithTheToast) {
  struct Case {
    const char* why;
    CurrencyType currency;
    int price;
    int held;
    bool granted;
  };
  // The pairs sit on the edge of the price: holding exactly the price is enough, one less is
  // refused. The last two rows hold nothing of their currency and are still granted.
  const Case cases[] = {
      {"diamonds short by one", CurrencyType::Diamond, 100, 99, false},
      {"diamonds just enough", CurrencyType::Diamond, 100, 100, true},
      {"coins short", CurrencyType::Gold, 300, 299, false},
      {"coins enough", CurrencyType::Gold, 300, 500, true},
      {"golden keys short", CurrencyType::GoldenKey, 2, 1, false},
      {"golden keys enough", CurrencyType::GoldenKey, 2, 2, true},
      {"free", CurrencyType::Free, 0, 0, true},
      {"a currency outside the table is free", CurrencyType::Stamina, 60, 0, true},
  };
  define(PackageType::Gold2, {PackageItem(RewardType::Gold, 50)}, {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The list opened by an earlier granted case would be counted again below, so it is closed and
    // given a second to go away.
    for (PopupListPackageReward* list : lists()) list->Close();
    stepSeconds(1);
    define(PackageType::Gold2, {PackageItem(RewardType::Gold, 50)}, PackagePricing(c.currency, c.price));
    // The currencies not under test are set to 1000. A payment taken from the wrong one then shows
    // up as a difference instead of being refused for lack of funds.
    DiamondResource::setValue(c.currency == CurrencyType::Diamond ? c.held : 1000, true);
    CoinResource::setValue(c.currency == CurrencyType::Gold ? c.held : 1000, true);
    GoldenKeyResource::setValue(c.currency == CurrencyType::GoldenKey ? c.held : 1000, true);
    const int d0 = DiamondResource::value(), c0 = CoinResource::value(), k0 = GoldenKeyResource::value();
    const long long g0 = gold();
    ItemPackageNonIap& item = makeItem({PackageType::Gold2});
    stepFrames(2);
    RewardedCount rewarded;
    item.onClick();
    // Free and Stamina rows are granted without any payment, so the Stamina price of 60 must not
    // show in any balance. For "coins enough", CoinResource goes from 500 to 200 while gold()
    // rises by 50.
    const bool paidHere = c.granted && c.currency != CurrencyType::Free && c.currency != CurrencyType::Stamina;
    EXPECT_EQ(DiamondResource::value(), d0 - (paidHere && c.currency == CurrencyType::Diamond ? c.price : 0));
    EXPECT_EQ(CoinResource::value(), c0 - (paidHere && c.currency == CurrencyType::Gold ? c.price : 0));
    EXPECT_EQ(GoldenKeyResource::value(), k0 - (paidHere && c.currency == CurrencyType::GoldenKey ? c.price : 0));
    // Checked with no frame in between: gold and event must be there when onClick returns. Only
    // the reward list is given frames to appear.
    EXPECT_EQ(gold(), g0 + (c.granted ? 50 : 0));
    EXPECT_EQ(rewarded.count, c.granted ? 1 : 0);
    stepFrames(2);
    EXPECT_EQ(lists().size(), c.granted ? 1u : 0u) << "the reward list opens with the package";
    if (!c.granted) {
      EXPECT_TRUE(canvas->toast->object().activeInHierarchy()) << "the currency's toast";
    }
    engine::destroy(item.object());
    stepSeconds(2);
  }
}

// Three copies of a 50 gold package must pay 150 and show as a single row of 150, not three rows
// of 50.
TEST_F(ShopPackage, StackedCopiesAreMergedIntoOneRow) {
  define(PackageType::Gold3, {PackageItem(RewardType::Gold, 50)}, PackagePricing(CurrencyType::Free, 0));
  ItemPackageNonIap& item = makeItem({PackageType::Gold3});
  item.stackCount = 3;
  stepFrames(2);
  const long long g0 = gold();
  item.onClick();
  EXPECT_EQ(gold(), g0 + 150);
  stepFrames(2);
  // Asserted before the list and its reward pointer are used, so a missing popup ends the test
  // instead of crashing it.
  ASSERT_EQ(lists().size(), 1u);
  ASSERT_TRUE(lists()[0]->listReward);
  ASSERT_EQ(lists()[0]->listReward->size(), 1u);
  EXPECT_EQ((*lists()[0]->listReward)[0].amount, 150);
}

// Uses the GoldAd definition as it ships, so the 500 gold expected below comes from the data and
// changes with it.
TEST_F(ShopPackage, AnAdPriceKeepsItsTextAndGrantsOnlyAfterTheAdsReward) {
  ItemPackageNonIap& item = makeItem({PackageType::GoldAd});
  stepFrames(2);
  EXPECT_EQ(text(item.textPrice), "tpl") << "the template's text stays";
  const long long g0 = gold();
  RewardedCount rewarded;
  item.onClick();
  // Two frames after the click the ad is still out, so a grant made on the click itself would be
  // caught here. The 1.5 seconds below give the simulator time to answer.
  stepFrames(2);
  EXPECT_EQ(gold(), g0) << "nothing before the ad's reward";
  stepSeconds(1.5f);
  EXPECT_EQ(gold(), g0 + 500);
  EXPECT_EQ(rewarded.count, 1);
}

// With no definition found, loading leaves the cell list empty, and a click must neither charge
// nor fire the reward event.
TEST_F(ShopPackage, ATypeWithoutDefinitionBuildsNothingAndItsButtonDoesNothing) {
  ItemPackageNonIap& item = makeItem({PackageType::None});
  stepFrames(2);
  EXPECT_TRUE(item.listItemResource.empty());
  const int d0 = DiamondResource::value();
  RewardedCount rewarded;
  item.onClick();
  EXPECT_EQ(rewarded.count, 0);
  EXPECT_EQ(DiamondResource::value(), d0);
}

// An item treats a price in a currency it does not handle as free, as the Stamina row above shows.
// This check keeps such a price out of the shipped data, where the package would be given away.
TEST_F(ShopPackage, EveryShippedPriceIsDiamondsCoinsGoldenKeysAnAdOrFree) {
  // An empty list would let the loop pass without checking anything.
  ASSERT_FALSE(PersistenceAsset::instance()->listProductPackage.empty());
  for (const auto& asset : PersistenceAsset::instance()->listProductPackage) {
    const CurrencyType c = asset->packagePricing.value_or(PackagePricing{}).priceCurrency;
    EXPECT_TRUE(c == CurrencyType::Free || c == CurrencyType::Diamond || c == CurrencyType::Gold ||
                c == CurrencyType::Ad || c == CurrencyType::GoldenKey)
        << engine::enumName(asset->packageType);
  }
}

// ---- every payment path through the shared checks ----

struct PayPath {
  // Also becomes the test's name, so it must stay unique once spaces turn into underscores, and
  // otherwise hold only letters, digits or underscores.
  const char* name;
  PackageType type;
  CurrencyType currency;
  int price;
  // Marks the path whose grant arrives only after the simulator's answer, so the tests know to
  // wait for it.
  bool ad;
};

// The test parameter is an index into this table. A new row also needs the upper bound of the
// Range at the end of the suite raised, or it is never run.
const PayPath kPaths[] = {
    {"diamonds", PackageType::Gold1, CurrencyType::Diamond, 50, false},
    {"coins", PackageType::Gold1, CurrencyType::Gold, 300, false},
    {"golden keys", PackageType::Gold1, CurrencyType::GoldenKey, 1, false},
    {"free", PackageType::Gold1, CurrencyType::Free, 0, false},
    {"ad", PackageType::Gold1, CurrencyType::Ad, 0, true},
};

// Compared as a whole string, so labels, order and spacing must match the strings that both grant
// tests build by hand.
std::string wallet() {
  return "gold=" + std::to_string(gold()) + " diamonds=" + std::to_string(DiamondResource::value()) +
         " coins=" + std::to_string(CoinResource::value()) + " keys=" + std::to_string(GoldenKeyResource::value());
}

// These amounts cap how often a path can be paid: 1000 coins cover three openings at 300, not
// four. AGrantSurvivesAKill repeats 1000 and 10 in its expected string, so change both together.
// Gold is left as it is.
void fund() {
  DiamondResource::setValue(1000, true);
  CoinResource::setValue(1000, true);
  GoldenKeyResource::setValue(10, true);
}

// Overriding the price keeps the package contents the same on all paths, so they differ only in
// how they are paid.
ItemPackageNonIap& makePathItem(const PayPath& p) {
  ItemPackageNonIap& item = makeItem({p.type});
  item.overridePricing = true;
  item.newPricing = PackagePricing(p.currency, p.price);
  return item;
}

class ShopGrants : public ShopPackage, public ::testing::WithParamInterface<int> {};

TEST_P(ShopGrants, OneGrantPerOpening) {
  const PayPath p = kPaths[GetParam()];
  fund();
  const long long g0 = gold();
  const int d0 = DiamondResource::value(), c0 = CoinResource::value(), k0 = GoldenKeyResource::value();
  // Read from the definition, so a change to the package's contents does not break the test.
  const int packageGold = RewardService::getGoldAmount(*RewardService::getPackageAsset(p.type));
  engine::Ref<ItemPackageNonIap> item;
  metatest::GrantPath path;
  // Closing the reward list uncovers the buy button again. The item is made on the first opening
  // and reused later, so repeated grants are tested on one object.
  path.open = [&] {
    for (PopupListPackageReward* list : lists()) list->Close();
    stepSeconds(1);
    if (!item) item = engine::Ref<ItemPackageNonIap>(makePathItem(p));
  };
  // A touch on the page: the buy button under the reward list (and under the ad) is covered.
  path.tap = [&] {
    // An input tap is used rather than onClick, because a direct call would go through even when a
    // popup or ad covers the button.
    if (engine::Transform* button = item->transform().find("ButtonBuy")) input().tap(button->object());
  };
  if (p.ad) path.finishAd = [this] { stepSeconds(1.5f); };
  path.step = [this](int frames) { stepFrames(frames); };
  path.stores = wallet;
  // Expected wallet after n openings. For golden keys at price 1, two openings give keys=8 and
  // gold raised by twice the package. The cast makes the product a long long, so it cannot
  // overflow int.
  path.afterOpenings = [=](int n) {
    const auto paid = [&](CurrencyType c) { return p.currency == c ? p.price * n : 0; };
    return "gold=" + std::to_string(g0 + static_cast<long long>(packageGold) * n) +
           " diamonds=" + std::to_string(d0 - paid(CurrencyType::Diamond)) +
           " coins=" + std::to_string(c0 - paid(CurrencyType::Gold)) +
           " keys=" + std::to_string(k0 - paid(CurrencyType::GoldenKey));
  };
  metatest::expectOneGrantPerOpening(path);
}

TEST_P(ShopGrants, AGrantSurvivesAKill) {
  const PayPath p = kPaths[GetParam()];
  engine::Ref<ItemPackageNonIap> item;
  metatest::KillPath path;
  // The item is created inside setUp, together with the world it lives in, and the tap reaches it
  // through the captured reference.
  path.setUp = [&] {
    metatest::registerMetaWorld();
    adWorld();
    item = engine::Ref<ItemPackageNonIap>(makePathItem(p));
  };
  // Funded in the tap, so the process that reads the store after the kill does not fund again.
  path.tap = [&] {
    fund();
    item->onClick();
  };
  // The ad's reward comes frames later; the grant has happened once the reward list is up.
  if (p.ad) path.granted = [] { return !lists().empty(); };
  path.warmFrames = 30;  // the ads set up
  path.stores = wallet;
  // The expected stores: one payment and one package on a fresh, funded player.
  const int packageGold = RewardService::getGoldAmount(*RewardService::getPackageAsset(p.type));
  // fund() does not touch gold, so g0 is the starting gold of the player. At a price of 50 the
  // diamonds are then expected at 950.
  fund();
  const long long g0 = gold();
  const auto paid = [&](CurrencyType c) { return p.currency == c ? p.price : 0; };
  path.expected = "gold=" + std::to_string(g0 + packageGold) + " diamonds=" + std::to_string(1000 - paid(CurrencyType::Diamond)) +
                  " coins=" + std::to_string(1000 - paid(CurrencyType::Gold)) +
                  " keys=" + std::to_string(10 - paid(CurrencyType::GoldenKey));
  metatest::expectGrantSurvivesKill(config(), path);
}

// Range excludes its end, so this gives 0 to 4, one for each row of kPaths.
INSTANTIATE_TEST_SUITE_P(Paths, ShopGrants, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                           std::string name = kPaths[info.param].name;
                           // Test names may not contain spaces, so "golden keys" becomes
                           // "golden_keys".
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

}  // namespace
