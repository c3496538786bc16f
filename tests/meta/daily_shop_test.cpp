// The daily shop: renewal once a day with distinct picks, the slot record through grants to sold
// out, a missing or undecodable record, the price looks, the content rules of the daily packages
// and every payment path of a slot through the shared grant checks.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/Currencies.h"
#include "data/HeroEquipmentData.h"
#include "data/HeroProgressData.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/DailyShopAsset.h"
#include "data/config/HeroAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/io/Prefs.h"
#include "engine/testing/InputInjector.h"
#include "engine/testing/ManualWallClock.h"
#include "engine/ui/Build.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/MetaFixture.h"
#include "meta/ShopFixture.h"
#include "meta/PopupListPackageReward.h"
#include "meta/Texts.h"
#include "meta/shop/ItemPackageDailyShop.h"
#include "meta/shop/PageShop.h"
#include "meta/shop/PanelDailyShop.h"
#include "meta/support/GrantChecks.h"
#include "ui/ItemNode.h"
#include "ui/ItemResource.h"

namespace {

using namespace game;
using Slot = ItemPackageDailyShop;
using PT = PackageType;

using shoptest::adWorld;
using shoptest::lists;
using shoptest::RewardedCount;

// A type with no daily package records a failure and returns 0. The test goes on, and comparisons
// that need a positive limit fail too.
int stepLimit(PT type) {
  for (const auto& d : PersistenceAsset::instance()->listDailyShopAsset)
    if (d && d->productPackageAsset && d->productPackageAsset->packageType == type) return d->stepLimit;
  ADD_FAILURE() << "no daily package " << engine::enumName(type);
  return 0;
}

// Returns null for an unknown id, so callers check the result before reading the name.
const HeroAsset* hero(int id) {
  for (const auto& h : PersistenceAsset::instance()->listHero)
    if (h && h->id() == id) return h.get();
  return nullptr;
}

// A record is pick * 100 + remaining * 10 + 1: pick 3 with two sales left is 321. INT_MIN stands
// for a missing record, since no good record is negative.
int record(const Slot& slot) { return engine::Prefs::getInt(Slot::recordKey(slot.slotIndex, slot.packageType), INT_MIN); }
bool soldOut(const Slot& slot) { return slot.frameSoldOut && slot.frameSoldOut->activeSelf(); }
// Uses at(), so a slot without a name text throws instead of reading past the list.
std::string name(const Slot& slot) { return std::string(slot.listTextName.at(0)->text()); }

// A slot may pick any profession, so the sum over all of them shows a grant whatever the pick was.
int allStones() {
  int sum = 0;
  for (HeroProfession p : engine::enumValues<HeroProfession>()) sum += HeroEquipmentData::getReserveStone(p);
  return sum;
}
/// Every hero card held: a hero's first card owns it, the rest are kept.
int allHeroCards() {
  int sum = 0;
  for (const auto& h : PersistenceAsset::instance()->listHero)
    sum += HeroProgressData::reserveCard().getReservedCards(h->id()) + (HeroProgressData::level().isOwned(h->id()) ? 1 : 0);
  return sum;
}

/// A daily-shop panel of those slots on a canvas of its own, as the shop page lays one out; tweak
/// runs on each slot before the panel starts.
PanelDailyShop& makePanel(const std::vector<PT>& types, const std::function<void(Slot&)>& tweak = {}) {
  // closePanel finds the canvas by this name, so the two must stay the same.
  engine::RectTransform& root = engine::ui::canvas("DailyShopCanvas");
  engine::RectTransform& section = engine::ui::panel(root, "Section", engine::Color::white(), {1080, 440});
  // The panel is built here but starts in a later frame. That gap is what lets tweak change prices
  // or texts before a slot reads them.
  PanelDailyShop& panel = PageShop::dailyShopPanel(section, types);
  if (tweak)
    for (const auto& slot : panel.listItemPackageDailyShop) tweak(*slot);
  return panel;
}

// Tests pair start with closePanel: the first builds a panel and runs it, the second destroys its
// canvas. The saved records stay, so a second start on the same day acts as a return to the shop.
// Slot pointers from start must not be used after closePanel.
class DailyShop : public shoptest::ShopFixture {
 protected:
  /// Builds the panel and lets it start.
  std::vector<Slot*> start(const std::vector<PT>& types, const std::function<void(Slot&)>& tweak = {}) {
    PanelDailyShop& panel = makePanel(types, tweak);
    // The frames let the panel start, where it renews its slots or reads their records.
    stepFrames(2);
    std::vector<Slot*> slots;
    // The panel owns the slots; these are borrowed pointers.
    for (const auto& s : panel.listItemPackageDailyShop) slots.push_back(s.get());
    return slots;
  }
  void closePanel() {
    if (engine::SceneObject* canvasObject = engine::findObject("DailyShopCanvas")) engine::destroy(*canvasObject);
    for (PopupListPackageReward* list : lists()) list->Close();
    stepSeconds(1);
  }
};

TEST_F(DailyShop, EachRenewalGivesSlotsOfOneTypeDistinctPicksAndFullRecords) {
  // Positions matter below: 0 and 1 share a stone type, 2 and 3 share a fragment type, 4 is
  // another stone type and 5 has no pick.
  const std::vector<PT> types = {PT::EquipmentEnhancementStone20, PT::EquipmentEnhancementStone20, PT::HeroFragment1,
                                 PT::HeroFragment1, PT::EquipmentEnhancementStone50, PT::EquipmentAdvancementStoneAdFree};
  // Six renewals give two slots of one type more chances to clash than a single one would.
  for (int day = 0; day < 6; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    std::vector<Slot*> s = start(types);
    EXPECT_EQ(TimedRewardScheduler::getRewardSnapshot(TimedRewardId::DailyShop).availableCount, 0) << "the day's step used";
    for (int i : {0, 1, 4}) {
      EXPECT_GE(s[i]->entityAffectedKey(), 1) << "a profession, never None";
      EXPECT_LE(s[i]->entityAffectedKey(), 5);
      EXPECT_NE(name(*s[i]).find(engine::enumName(static_cast<HeroProfession>(s[i]->entityAffectedKey()))), std::string::npos);
    }
    // Slot 4 is left out of this comparison: it is of another type, and the distinct picks are
    // checked among slots of one type.
    EXPECT_NE(s[0]->entityAffectedKey(), s[1]->entityAffectedKey()) << "two stone slots, two professions";
    for (int i : {2, 3}) {
      const HeroAsset* h = hero(s[i]->entityAffectedKey());
      ASSERT_NE(h, nullptr) << "a hero of the registry";
      EXPECT_NE(name(*s[i]).find(h->displayName), std::string::npos);
    }
    EXPECT_NE(s[2]->entityAffectedKey(), s[3]->entityAffectedKey()) << "two fragment slots, two heroes";
    EXPECT_EQ(s[5]->entityAffectedKey(), 0) << "the advancement stone has no pick";
    for (Slot* slot : s) {
      // A renewed slot holds its full limit: pick 4 with limit 3 gives 4 * 100 + 3 * 10 + 1 = 431.
      EXPECT_EQ(record(*slot), slot->entityAffectedKey() * 100 + stepLimit(slot->packageType) * 10 + 1);
      EXPECT_EQ(slot->remaining, stepLimit(slot->packageType));
      EXPECT_FALSE(soldOut(*slot));
      ASSERT_FALSE(slot->listItemResource.empty());
      ASSERT_TRUE(slot->listItemResource[0]);
      EXPECT_EQ(slot->listItemResource[0]->currentItem.itemId, slot->entityAffectedKey()) << "the cell shows the pick";
    }
    closePanel();
    // Without the new day the next start would read the saved records instead of renewing them.
    nextDay();
  }
}

TEST_F(DailyShop, TheRecordFollowsEachGrantDownToSoldOutAndASoldOutSlotSellsNothing) {
  // The loop below presses exactly three times and counts down 2, 1, 0, so it depends on this
  // limit.
  ASSERT_EQ(stepLimit(PT::EquipmentEnhancementStone20), 3);
  Slot& slot = *start({PT::EquipmentEnhancementStone20})[0];
  DiamondResource::setValue(1000, true);
  const int price = slot.pricing.price;
  const auto shown = static_cast<HeroProfession>(slot.entityAffectedKey());
  for (int left : {2, 1, 0}) {
    SCOPED_TRACE("remaining " + std::to_string(left));
    // Read before the press, because a grant also draws the pick of the next sale. Read
    // afterwards, it would name a profession that has not been paid yet.
    const auto pick = static_cast<HeroProfession>(slot.entityAffectedKey());
    const int stones = HeroEquipmentData::getReserveStone(pick), diamonds = DiamondResource::value();
    slot.onClick();
    EXPECT_EQ(HeroEquipmentData::getReserveStone(pick), stones + 20) << "the grant carries the pick shown";
    EXPECT_EQ(DiamondResource::value(), diamonds - price);
    // After the first sale two are left, so a new pick 2 is saved as 2 * 100 + 2 * 10 + 1 = 221.
    EXPECT_EQ(record(slot), slot.entityAffectedKey() * 100 + left * 10 + 1) << "the new pick and one fewer";
    EXPECT_NE(name(slot).find(engine::enumName(static_cast<HeroProfession>(slot.entityAffectedKey()))), std::string::npos)
        << "the name shows the new pick";
    EXPECT_EQ(slot.listItemResource.at(0)->currentItem.itemId, static_cast<int>(shown)) << "the cells keep the first pick";
    EXPECT_EQ(soldOut(slot), left == 0);
    // A grant opens a reward list. Closing it in each round leaves none over, so the empty check
    // at the end speaks for the refused press alone.
    for (PopupListPackageReward* list : lists()) list->Close();
    stepSeconds(1);
  }
  // Pressed through its handler, past the cover: nothing is paid, granted or written.
  const int saved = record(slot), diamonds = DiamondResource::value(), stones = allStones();
  // Made after the three sales, so it counts only what the refused press causes.
  RewardedCount rewarded;
  slot.onClick();
  stepFrames(2);
  EXPECT_EQ(record(slot), saved);
  EXPECT_EQ(DiamondResource::value(), diamonds);
  EXPECT_EQ(allStones(), stones);
  EXPECT_EQ(rewarded.count, 0);
  EXPECT_TRUE(lists().empty());
  EXPECT_TRUE(soldOut(slot));
}

TEST_F(DailyShop, ASecondStartTheSameDayRenewsNothingAndTheNextDayRenewsAll) {
  const std::vector<PT> types = {PT::EquipmentEnhancementStone20, PT::HeroFragment1};
  std::vector<Slot*> s = start(types);
  DiamondResource::setValue(1000, true);
  // One sale makes the saved state differ from a fresh renewal. Were the second start to renew by
  // mistake, the full count would show it.
  s[0]->onClick();
  const std::vector<int> picks = {s[0]->entityAffectedKey(), s[1]->entityAffectedKey()};
  const std::vector<int> records = {record(*s[0]), record(*s[1])};
  closePanel();

  s = start(types);
  EXPECT_EQ((std::vector<int>{s[0]->entityAffectedKey(), s[1]->entityAffectedKey()}), picks);
  EXPECT_EQ((std::vector<int>{record(*s[0]), record(*s[1])}), records);
  // With limit 3 the record's tens digit is now 2, and the slot must take its count from there.
  EXPECT_EQ(s[0]->remaining, stepLimit(types[0]) - 1) << "the count comes back from the record";
  closePanel();

  nextDay();
  s = start(types);
  EXPECT_EQ(s[0]->remaining, stepLimit(types[0]));
  // The remainder by 100 drops the pick, which the renewal draws anew, and leaves the count and
  // the flag: 31 for limit 3.
  EXPECT_EQ(record(*s[0]) % 100, stepLimit(types[0]) * 10 + 1);
}

TEST_F(DailyShop, AMissingOrUndecodableRecordReadsAsSoldOutAndIsLeftAsSaved) {
  TimedRewardScheduler::countToNextReward(TimedRewardId::DailyShop, 1);  // no renewal today
  const std::string key = Slot::recordKey(0, PT::EquipmentEnhancementStone20);
  struct Case {
    const char* why;
    std::function<void()> save;
    bool logged;
  };
  // Read as 3, a missing record gives pick 3 / 100 = 0 and remaining 3 / 10 % 10 = 0. The value -5
  // also divides to pick 0, so only its sign shows that it is bad. Bad values log a warning;
  // missing ones do not.
  const Case cases[] = {
      {"missing: the limit 3 as the whole value is pick 0, remaining 0", [&] { engine::Prefs::deleteKey(key); }, false},
      {"negative", [&] { engine::Prefs::setInt(key, -31); }, true},
      {"negative by one digit: would truncate to pick 0", [&] { engine::Prefs::setInt(key, -5); }, true},
      {"the lowest int", [&] { engine::Prefs::setInt(key, INT_MIN); }, true},
      {"saved as text: read as missing", [&] { engine::Prefs::setString(key, "321"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    c.save();
    const bool had = engine::Prefs::hasKey(key);
    // The fallback is INT_MAX here, not the INT_MIN of record(), because INT_MIN is itself one of
    // the saved values. For the text value getInt gives the fallback both times, and hasKey shows
    // that the entry is still there.
    const int before = engine::Prefs::getInt(key, INT_MAX);
    // The log keeps growing from row to row, so each row compares counts from before and after its
    // own start.
    const int warned = log().count(engine::LogLevel::Warning, Texts::dailyShopBadRecord);
    Slot& slot = *start({PT::EquipmentEnhancementStone20})[0];
    EXPECT_EQ(slot.remaining, 0);
    EXPECT_EQ(slot.entityAffectedKey(), 0);
    EXPECT_TRUE(soldOut(slot));
    EXPECT_EQ(engine::Prefs::hasKey(key), had);
    EXPECT_EQ(engine::Prefs::getInt(key, INT_MAX), before) << "nothing written";
    EXPECT_EQ(log().count(engine::LogLevel::Warning, Texts::dailyShopBadRecord) - warned, c.logged ? 1 : 0);
    closePanel();
  }
  // A bad record must not block the slot for good: the next day's renewal writes over it without
  // needing its old value.
  engine::Prefs::setInt(key, -31);
  nextDay();
  Slot& renewed = *start({PT::EquipmentEnhancementStone20})[0];
  EXPECT_EQ(record(renewed) % 100, 31) << "the next renewal writes a good record";
}

TEST_F(DailyShop, ThePriceLookFollowsTheCurrency) {
  struct Case {
    const char* why;
    CurrencyType currency;
    TriState state;
    bool diamondIcon;
    std::string priceText;
  };
  const Case cases[] = {
      {"an ad: the ad look, the template's text stays", CurrencyType::Ad, TriState::State2, false, "tpl"},
      {"free: the free look", CurrencyType::Free, TriState::State1, false, "tpl"},
      {"diamonds: the price with the diamond icon", CurrencyType::Diamond, TriState::State3, true, "7"},
      {"coins: the price with the other icon", CurrencyType::Gold, TriState::State3, false, "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The override goes in before the panel starts, so the slot draws its first look from it. The
    // text "tpl" is a marker: if it is still there afterwards, the slot wrote no price.
    Slot& slot = *start({PT::EquipmentAdvancementStoneAdFree}, [&](Slot& s) {
      s.overridePricing = true;
      s.newPricing = PackagePricing(c.currency, 7);
      s.textPrice->setText("tpl");
    })[0];
    // Checks all three looks, so one left on beside the right one fails too.
    for (TriState state : {TriState::State1, TriState::State2, TriState::State3})
      EXPECT_EQ(slot.nodePrice->getItem(state)->activeSelf(), state == c.state);
    // The currency icon is checked only with the price look, since the ad and free looks show no
    // price.
    if (c.state == TriState::State3) {
      EXPECT_EQ(slot.nodeCurrency->isPositive(), c.diamondIcon);
    }
    EXPECT_EQ(std::string(slot.textPrice->text()), c.priceText);
    EXPECT_FALSE(slot.nodeSaleOff->isPositive());
    closePanel();
  }
}

TEST_F(DailyShop, DailyPackagesFitTheRecordAndPickTypesAreSoldOnlyByDailySlots) {
  ASSERT_FALSE(PersistenceAsset::instance()->listDailyShopAsset.empty());
  for (const auto& d : PersistenceAsset::instance()->listDailyShopAsset) {
    ASSERT_TRUE(d && d->productPackageAsset);
    EXPECT_GE(d->stepLimit, 1) << engine::enumName(d->productPackageAsset->packageType);
    // Ten sales would run over into the pick: pick 2 with 10 left is 2 * 100 + 10 * 10 + 1 = 301,
    // which reads as pick 3 with none left.
    EXPECT_LE(d->stepLimit, 9) << "one digit of the record";
  }
  // Ties the page's slot list to the assets: a slot type without a daily package makes stepLimit
  // fail and return 0.
  for (PT type : PageShop::dailyShopSlots()) EXPECT_GT(stepLimit(type), 0);
  engine::Ref<PageShop> page = PageShop::openCanvas();
  ASSERT_TRUE(page);
  stepFrames(2);
  int daily = 0, others = 0;
  std::vector<ItemPackage*> items;
  // Hidden items are included, so a package on a part of the page that is not showing is checked
  // as well.
  page->object().getComponentsInChildren<ItemPackage>(items, engine::Search::IncludeInactive);
  for (ItemPackage* item : items) {
    // A daily slot is itself an ItemPackage, so the cast separates the slots from the other items
    // in one search.
    if (dynamic_cast<Slot*>(item)) {
      ++daily;
      continue;
    }
    ++others;
    const auto t = static_cast<int>(item->packageType);
    // The check relies on the enum's order: a new pick type is covered only if it stands between
    // these two values.
    EXPECT_FALSE(t >= static_cast<int>(PT::EquipmentEnhancementStone20) && t <= static_cast<int>(PT::HeroFragment2))
        << item->object().name() << " sells a daily-shop pick type";
    EXPECT_TRUE(item->packageAsset) << item->object().name() << " has a definition";
  }
  EXPECT_EQ(daily, 4);
  EXPECT_GE(others, 1);
}

// ---- every payment path of a slot through the shared checks ----

struct PayPath {
  // Also used as the suffix of the test name, so it may hold only letters, digits and underscores.
  const char* name;
  PT type;
  bool ad;
};

// The test parameter is an index into this table, so the Range at the end of the file must match
// its length.
const PayPath kPaths[] = {
    {"diamonds", PT::EquipmentEnhancementStone20, false},
    {"coins", PT::HeroFragment1, false},
    {"ad", PT::GoldAd, true},
};

// Puts the stores into one text, so an unexpected change in a store that should stay put fails as
// well. Labels and order must match expectedAfter, which is compared with it letter by letter.
std::string slotWallet() {
  return "gold=" + std::to_string(shoptest::gold()) +
         " diamonds=" + std::to_string(DiamondResource::value()) + " coins=" + std::to_string(CoinResource::value()) +
         " stones=" + std::to_string(allStones()) + " cards=" + std::to_string(allHeroCards());
}

/// The record's remaining digit and flag: what a grant leaves in it whatever the pick.
std::string recordTail(PT type) {
  // With no record the fallback -1 stays -1 % 100 = -1, which cannot be taken for a good tail such
  // as 21.
  return " record=" + std::to_string(engine::Prefs::getInt(Slot::recordKey(0, type), -1) % 100);
}

// Sets the amounts instead of adding to them, so the totals are known exactly whatever was held
// before.
void fundSlots() {
  DiamondResource::setValue(1000, true);
  CoinResource::setValue(20000, true);
}

/// The stores after n grants of the path's slot, from the stores before.
std::string expectedAfter(const PayPath& p, long long gold, int diamonds, int coins, int stones, int cards, int n) {
  // Price and amount come from the package asset, so changing them there needs no change here. The
  // type must be among the daily packages.
  const ProductPackageAsset* package = nullptr;
  for (const auto& d : PersistenceAsset::instance()->listDailyShopAsset)
    if (d->productPackageAsset->packageType == p.type) package = d->productPackageAsset.get();
  const PackagePricing pricing = package->packagePricing.value_or(PackagePricing{});
  const PackageItem& item = package->listPackage.at(0);
  // A price in Gold is taken from the coins, not from the gold store. An ad price matches neither
  // currency asked for, so it costs nothing.
  const auto paid = [&](CurrencyType c) { return pricing.priceCurrency == c ? pricing.price * n : 0; };
  const auto got = [&](RewardType r) { return item.rewardType == r ? item.amount * n : 0; };
  return "gold=" + std::to_string(gold + got(RewardType::Gold)) + " diamonds=" + std::to_string(diamonds - paid(CurrencyType::Diamond)) +
         " coins=" + std::to_string(coins - paid(CurrencyType::Gold)) +
         " stones=" + std::to_string(stones + got(RewardType::EquipmentEnhancementStone)) +
         " cards=" + std::to_string(cards + got(RewardType::HeroFragment));
}

class DailyShopGrants : public DailyShop, public ::testing::WithParamInterface<int> {};

TEST_P(DailyShopGrants, OneGrantPerOpening) {
  const PayPath p = kPaths[GetParam()];
  // Funded before the starting values are read, so the funds count as part of the start and not as
  // a gain.
  fundSlots();
  const long long g0 = shoptest::gold();
  const int d0 = DiamondResource::value(), c0 = CoinResource::value(), s0 = allStones(), h0 = allHeroCards();
  Slot* slot = nullptr;
  metatest::GrantPath path;
  path.open = [&] {
    for (PopupListPackageReward* list : lists()) list->Close();
    stepSeconds(1);
    // The slot is made at the first opening and then kept. Later openings only close the reward
    // list, so n grants come out of one slot's limit.
    if (!slot) slot = start({p.type})[0];
  };
  // A touch on the page: the buy button under the reward list (and under the ad) is covered.
  path.tap = [&] {
    if (engine::Transform* button = slot->transform().find(std::string(Texts::shopBuyButton))) input().tap(button->object());
  };
  // Set for the ad path alone; the others are paid and granted within the press.
  if (p.ad) path.finishAd = [this] { stepSeconds(1.5f); };
  path.step = [this](int frames) { stepFrames(frames); };
  // The count joins the text once the slot exists. The expected text uses the same condition, so
  // the two also agree before the first opening.
  path.stores = [&] { return slotWallet() + (slot ? " left=" + std::to_string(slot->remaining) : ""); };
  path.afterOpenings = [&, g0, d0, c0, s0, h0](int n) {
    return expectedAfter(p, g0, d0, c0, s0, h0, n) + (n > 0 || slot ? " left=" + std::to_string(stepLimit(p.type) - n) : "");
  };
  metatest::expectOneGrantPerOpening(path);
}

TEST_P(DailyShopGrants, AGrantSurvivesAKillWithItsRecord) {
  const PayPath p = kPaths[GetParam()];
  engine::Ref<Slot> slot;
  metatest::KillPath path;
  path.setUp = [&] {
    metatest::registerMetaWorld();
    adWorld();
    // Built with makePanel and not start, because the frames that start the panel come from
    // warmFrames.
    slot = engine::Ref<Slot>(*makePanel({p.type}).listItemPackageDailyShop[0]);
  };
  // Funded in the tap, so the process that reads the store after the kill does not fund again.
  path.tap = [&] {
    fundSlots();
    slot->onClick();
  };
  // An ad's grant comes some time after the press, so the open reward list is the sign that it has
  // happened. The other paths need no sign.
  if (p.ad) path.granted = [] { return !lists().empty(); };
  path.warmFrames = 30;  // the ads set up, the panel renewed
  path.stores = [&] { return slotWallet() + recordTail(p.type); };
  fundSlots();
  // 1000 and 20000 are the amounts fundSlots sets. Gold, stones and cards come from this process's
  // own stores before a grant.
  path.expected = expectedAfter(p, shoptest::gold(), 1000, 20000, allStones(),
                                allHeroCards(), 1) +
                  " record=" + std::to_string((stepLimit(p.type) - 1) * 10 + 1);
  metatest::expectGrantSurvivesKill(config(), path);
}

INSTANTIATE_TEST_SUITE_P(Paths, DailyShopGrants, ::testing::Range(0, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(kPaths[info.param].name); });

}  // namespace
