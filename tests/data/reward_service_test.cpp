// The reward service: granting each kind into its store with its quest and achievement steps,
// building reward lists, and paying prices that are not in-app purchases.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>
#include <unistd.h>

#include "core/WeightedRandomizer.h"
#include "data/AchievementProgress.h"
#include "data/AdsFree.h"
#include "data/Currencies.h"
#include "data/DataFixture.h"
#include "data/DungeonTickets.h"
#include "data/HeroEquipmentData.h"
#include "data/HeroProgressData.h"
#include "data/ProgressContent.h"
#include "data/QuestData.h"
#include "data/RelicProgressData.h"
#include "data/RewardService.h"
#include "data/StaminaStore.h"
#include "data/Texts.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/AchievementAsset.h"
#include "core/CommonUtils.h"
#include "core/Testing.h"
#include "data/config/PackagePricing.h"
#include "data/config/ProductPackageAsset.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Trace.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/testing/ForceRandom.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Text.h"
#include "ui/AdHelper.h"
#include "ui/CanvasGlobal.h"
#include "ui/MetaQueue.h"
#include "ui/Toast.h"

namespace {
using namespace game;
using R = RewardType;
using C = CurrencyType;
using Items = std::vector<PackageItem>;

// Counting stops when a quest is ready, so a small limit would swallow part of a large grant. With
// this one, 250 gold leaves 99750 available and the difference reads back as 250.
constexpr int questLimit = 100000;  // room for every step a grant counts

// Gives the tests a small known set of heroes, relics, quests and one package, with helpers for
// counted quest steps and the visible toast.
class Rewards : public game::testing::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    game::testing::ProgressContent content;
    // One hero to a grade makes a draw by grade certain. The two relics share a grade, so a forced
    // draw near 0 picks relic 3 and one near 1 picks relic 5.
    content.hero(1, QualityGrade::Common).hero(2, QualityGrade::Rare).hero(3, QualityGrade::Legendary);
    content.relic(3, QualityGrade::Epic).relic(5, QualityGrade::Epic);
    // These four quests have rows, so the steps that grants and watched ads count can be seen. A
    // quest id without a row would ignore its steps.
    for (auto id : {TimedRewardId::QdCollectCoin, TimedRewardId::QdCollectionDiamond, TimedRewardId::QdCollectionHammer,
                    TimedRewardId::QdWatchAds}) {
      auto quest = std::make_shared<QuestAsset>();
      quest->timedInfo = {id, TimedStyle::FixedHour, 0, questLimit, TimedCycle::Daily};
      content.set->listQuestAsset.push_back(quest);
    }
    auto package = std::make_shared<ProductPackageAsset>();
    package->packageType = PackageType::Gold1;
    package->listPackage = {{R::Gold, 100}, {R::Hammer, 1}};
    // Gold1 is the only package in the content, which leaves Gold2 as the type for the failed
    // lookup.
    content.set->listProductPackage.push_back(package);
    // The content has to be in use before the scheduler and the card stores start, since the
    // quests, heroes and relics come from it.
    content.use();
    TimedRewardScheduler::lateInit();
    initStores();
  }
  // The card stores' start-up, which gives each its own key.
  static void initStores() {
    // A test that resets the static objects has to run this again after it has supplied content,
    // before it reads the cards.
    HeroProgressData::instance().init();
    RelicProgressData::instance().lateInit();
    HeroEquipmentData::instance().init();
  }
  // Turns the remaining count back into steps done. It holds as long as fewer steps than the limit
  // were counted.
  static int questSteps(TimedRewardId id) { return questLimit - QuestData::getRewardSnapshot(id).availableCount; }
  // A hidden toast counts as no text, even if its last message is still in the text field. A test
  // can therefore hide the toast to clear it between cases.
  static std::string toastText() {
    Toast* toast = CanvasGlobal::instance()->toast.get();
    return toast && toast->object().activeSelf() ? toast->textMessage->text() : std::string();
  }
};

// Everything a grant can change, by name.
std::map<std::string, double> observe() {
  // A card can be kept in reserve or be used up in owning the item, so the two are added. Five
  // cards for hero 3 read as a change of 5 whether they stay in reserve or one of them unlocks the
  // hero.
  auto cards = [](auto& store, const auto& owned, int id) {
    return store.getReservedCards(id) + (owned.isOwned(id) ? 1 : 0);
  };
  // A test compares the whole map, so a grant that reaches a store it should not touch shows up
  // under that store's name. The values are doubles so that counts, flags and fractional totals
  // fit one map.
  return {
      {"diamonds", DiamondResource::value()},
      {"gold", BigCoinResource::value().toValueFloat()},
      {"coins", CoinResource::value()},
      {"stamina", StaminaStore::stamina()},
      {"golden keys", GoldenKeyResource::value()},
      {"magic runes", MagicRuneResource::value()},
      {"red beans", RedBeanResource::value()},
      {"time runes", TimeRuneResource::value()},
      {"gold tickets", GoldDungeonTicketResource::value()},
      {"soul tickets", DiamondDungeonTicketResource::value()},
      {"time tickets", TimeDungeonTicketResource::value()},
      {"ad-free", isAdsFree() ? 1 : 0},
      {"relic 3 cards", cards(RelicProgressData::reserveCard(), RelicProgressData::level(), 3)},
      {"hero 3 cards", cards(HeroProgressData::reserveCard(), HeroProgressData::level(), 3)},
      {"skin 3.2", HeroProgressData::isSkinUnlocked(3, 2) ? 1 : 0},
      {"advancement stones", HeroEquipmentData::getReserveStone()},
      {"luminar stones", HeroEquipmentData::getReserveStone(HeroProfession::Luminar)},
      {"hammers", HammerResource::value()},
      {"quest coin", questLimit - QuestData::getRewardSnapshot(TimedRewardId::QdCollectCoin).availableCount},
      {"quest diamond", questLimit - QuestData::getRewardSnapshot(TimedRewardId::QdCollectionDiamond).availableCount},
      {"quest hammer", questLimit - QuestData::getRewardSnapshot(TimedRewardId::QdCollectionHammer).availableCount},
      {"earn gold", AchievementProgress::getCurrentValue(AchievementType::EarnGold)},
      {"earn diamond", AchievementProgress::getCurrentValue(AchievementType::EarnDiamond)},
      {"unlock artifact", AchievementProgress::getCurrentValue(AchievementType::UnlockArtifact)},
      {"unlock skin", AchievementProgress::getCurrentValue(AchievementType::UnlockHeroSkin)},
  };
}

TEST_F(Rewards, EachKindLandsInItsStoreWithItsSteps) {
  struct Case {
    PackageItem item;
    // Amounts added to the state before the grant, keyed by the names used in observe.
    std::map<std::string, double> changes;  // everything else stays
  };
  // Item id 32 for a skin means hero 3, skin 2. An artifact of 4 cards counts one achievement
  // step, not four, while gold and diamonds count their full amount in the quest and the
  // achievement.
  const Case cases[] = {
      {{R::Diamond, 7}, {{"diamonds", 7}, {"earn diamond", 7}, {"quest diamond", 7}}},
      {{R::Gold, 250}, {{"gold", 250}, {"quest coin", 250}, {"earn gold", 250}}},  // gold, never coins
      {{R::Stamina, 4}, {{"stamina", 4}}},
      {{R::GoldenKey, 2}, {{"golden keys", 2}}},
      {{R::MagicRune, 3}, {{"magic runes", 3}}},
      {{R::RedBean, 5}, {}},  // shown in lists, granted by no store
      {{R::GoldDungeonTicket, 2}, {{"gold tickets", 2}}},
      {{R::SoulDungeonTicket, 2}, {{"soul tickets", 2}}},
      {{R::TimeDungeonTicket, 2}, {{"time tickets", 2}}},
      {{R::AdFree, 1}, {{"ad-free", 1}}},
      {{R::FreeAdTicket, 1}, {}},
      {{R::Artifact, 4, 3}, {{"relic 3 cards", 4}, {"unlock artifact", 1}}},
      {{R::HeroSkin, 1, 32}, {{"skin 3.2", 1}, {"unlock skin", 1}}},
      {{R::Ad, 1}, {}},
      {{R::EquipmentAdvancementStone, 6}, {{"advancement stones", 6}}},
      {{R::EquipmentEnhancementStone, 6, static_cast<int>(HeroProfession::Luminar)}, {{"luminar stones", 6}}},
      {{R::HeroFragment, 5, 3}, {{"hero 3 cards", 5}}},
      {{R::NormalChest, 1}, {}},  // the chest screen opens these
      {{R::SpecialChest, 1}, {}},
      {{R::Hammer, 2}, {{"hammers", 2}, {"quest hammer", 2}}},
      {{R::RelicFragment, 3, 3}, {{"relic 3 cards", 3}}},  // the Artifact store, no achievement
  };
  // Ties the table to the enumeration, so a new reward kind fails here until it has a row saying
  // what it changes.
  ASSERT_EQ(std::size(cases), engine::EnumTraits<RewardType>::entries.size()) << "one row per kind";
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enumName(c.item.rewardType));
    // The state is read again for each row because grants add up: Artifact and RelicFragment both
    // feed relic 3, and both gold and other rows move shared counters. Only the difference made by
    // this one grant counts.
    std::map<std::string, double> expected = observe();
    // at throws on an unknown name, so a misspelt entry cannot quietly add a new one to the map.
    for (const auto& [name, delta] : c.changes) expected.at(name) += delta;
    RewardService::saveReward(c.item);
    EXPECT_EQ(observe(), expected);
  }
}

TEST_F(Rewards, AGrantIsFoundAfterARestartAndAListGrantsInOrder) {
  // The diamonds come in two separate items with others between them, so the total depends on both
  // grants being carried out.
  RewardService::saveReward(Items{{R::Diamond, 5}, {R::Gold, 40}, {R::HeroFragment, 2, 3}, {R::Diamond, 5}});
  const auto before = observe();
  engine::Prefs::reopen();
  // Drops what the stores hold in memory, so the values read below come from the saved
  // preferences. The content goes with it and has to be supplied again before the card stores
  // start.
  engine::StaticRegistry::resetAll();
  game::testing::ProgressContent().hero(3, QualityGrade::Legendary).relic(3, QualityGrade::Epic).use();
  initStores();
  // The account starts with 100 diamonds, and the two grants of 5 make 110. The achievement counts
  // only what was earned, which is 10.
  EXPECT_EQ(DiamondResource::value(), 110);
  EXPECT_EQ(BigCoinResource::value().toValueFloat(), 40.f);
  EXPECT_EQ(before.at("hero 3 cards"), 2);
  // The cards are again summed over reserve and ownership, as in observe, and must match the 2
  // seen before the restart.
  EXPECT_EQ(HeroProgressData::reserveCard().getReservedCards(3) + (HeroProgressData::level().isOwned(3) ? 1 : 0), 2);
  EXPECT_EQ(AchievementProgress::getCurrentValue(AchievementType::EarnDiamond), 10.f);
}

TEST_F(Rewards, TheOneCoinGrantPaysOnlyGoldItems) {
  // The amount is multiplied by the count: 30 * 3 = 90. Unlike saveReward, which puts Gold items
  // in the BigCoinResource store, this path pays into coins, and the diamond item leaves the
  // balance at 100.
  RewardService::saveRewardByAmount({R::Gold, 30}, 3);
  RewardService::saveRewardByAmount({R::Diamond, 30}, 3);
  EXPECT_EQ(CoinResource::value(), 90);
  EXPECT_EQ(DiamondResource::value(), 100);
}

// ---- lists ----

using Row = std::tuple<R, int, int>;  // kind, amount, item id
// Reduces built items to what the player would get. It also checks that no item is still marked
// random, since an amount drawn a second time could differ from the one shown.
std::vector<Row> rows(const Items& items) {
  std::vector<Row> out;
  for (const PackageItem& i : items) {
    EXPECT_FALSE(i.randomAmount) << "a built item is drawn once";
    out.emplace_back(i.rewardType, i.amount, i.itemId);
  }
  return out;
}
// Keeps the random flag and the range as well, so a comparison before and after a call also
// notices a range that was drawn in place.
std::vector<std::tuple<R, bool, int, int, int, int>> fields(const Items& items) {
  std::vector<std::tuple<R, bool, int, int, int, int>> out;
  for (const PackageItem& i : items)
    out.emplace_back(i.rewardType, i.randomAmount, i.amount, i.rangedAmount.min, i.rangedAmount.max, i.itemId);
  return out;
}
// The amount stays 0 until validation draws one from min to max. The random flag is what makes the
// range count.
PackageItem ranged(R kind, int min, int max, int itemId = 0) {
  PackageItem item(kind, 0, itemId);
  item.randomAmount = true;
  item.rangedAmount = {min, max};
  return item;
}

TEST_F(Rewards, ValidationDrawsScalesDropsAndMerges) {
  struct Case {
    const char* why;
    Items input;
    float percent;
    // Each random item takes two numbers, first its amount and then its id, so two items need four
    // in that order.
    std::initializer_list<float> forced;  // the random draws, in order
    std::vector<Row> expected;
  };
  // Halves round to even: 5 * 0.5 = 2.5 gives 2 and 7 * 0.5 = 3.5 gives 4, while 0.5 gives 0 and
  // the item is dropped. In the range 2 to 4, a draw of 0.5 gives 3, then 0.99 picks the last
  // hero, replacing the id 1 of the input. 2000000000 * 2 is past the int range and is held at
  // 2147483647.
  const Case cases[] = {
      {"halves go to the even neighbour", {{R::Gold, 5}, {R::Diamond, 7}}, 0.5f, {}, {{R::Gold, 2, 0}, {R::Diamond, 4, 0}}},
      {"an amount that scales to 0 or below is dropped", {{R::Gold, 1}, {R::Hammer, -4}}, 0.5f, {}, {}},
      {"mergeable kinds sum, others stand side by side",
       {{R::Diamond, 3}, {R::Hammer, 1}, {R::Diamond, 4}, {R::Hammer, 1}}, 1.f, {},
       {{R::Diamond, 7, 0}, {R::Hammer, 1, 0}, {R::Hammer, 1, 0}}},
      {"cards merge by kind and id only",
       {{R::HeroFragment, 1, 3}, {R::Artifact, 1, 3}, {R::HeroFragment, 2, 3}, {R::HeroFragment, 1, 2}}, 1.f, {},
       {{R::HeroFragment, 3, 3}, {R::Artifact, 1, 3}, {R::HeroFragment, 1, 2}}},
      {"a skin (and any kind without an id) loses its id", {{R::HeroSkin, 1, 32}, {R::Gold, 9, 4}}, 1.f, {},
       {{R::HeroSkin, 1, 0}, {R::Gold, 9, 0}}},
      {"a random hero card draws its amount, then a hero of the list", {ranged(R::HeroFragment, 2, 4, 1)}, 1.f,
       {0.5f, 0.99f}, {{R::HeroFragment, 3, 3}}},
      {"random relic kinds draw a relic of the relic list",
       {ranged(R::Artifact, 1, 1, 9), ranged(R::RelicFragment, 1, 1, 9)}, 1.f, {0.f, 0.99f, 0.f, 0.f},
       {{R::Artifact, 1, 5}, {R::RelicFragment, 1, 3}}},
      {"a fixed relic keeps its id", {{R::Artifact, 2, 9}}, 1.f, {}, {{R::Artifact, 2, 9}}},
      {"a scaled amount past the int range holds at its top", {{R::Gold, 2000000000}}, 2.f, {},
       {{R::Gold, 2147483647, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Taken before the call, so that a change made to the input shows up in the last check of the
    // loop.
    const Items copy = c.input;
    // Sets the draws anew for each case, so the outcome of a random item is fixed.
    engine::testing::forceRandom(c.forced);
    EXPECT_EQ(rows(RewardService::validateListPackageItem(c.input, c.percent)), c.expected);
    EXPECT_EQ(fields(c.input), fields(copy)) << "the input is not changed";
  }
}

TEST_F(Rewards, APackageTakenTwiceSumsMergeableKindsAndKeepsItsOwnItems) {
  const auto package = RewardService::getPackageAsset(PackageType::Gold1);
  ASSERT_TRUE(package);
  // Two copies of the package give 100 + 100 gold in one entry, while the hammers stay as two
  // entries of 1.
  EXPECT_EQ(rows(RewardService::buildListPackageItem(PackageType::Gold1, 2)),
            (std::vector<Row>{{R::Gold, 200, 0}, {R::Hammer, 1, 0}, {R::Hammer, 1, 0}}));
  // The built list must be a copy. If merging wrote into the asset, its gold would read 200 here
  // and grow with each purchase.
  EXPECT_EQ(rows(package->listPackage), (std::vector<Row>{{R::Gold, 100, 0}, {R::Hammer, 1, 0}})) << "the asset's own";
  EXPECT_EQ(RewardService::getGoldAmount(*package), 100);
  EXPECT_EQ(RewardService::getDiamondAmount(*package), 0);

  // A missing type gives null from the lookup and an empty list from the builder. The two calls
  // together leave a single warning.
  EXPECT_EQ(RewardService::getPackageAsset(PackageType::Gold2), nullptr);
  EXPECT_TRUE(RewardService::buildListPackageItem(PackageType::Gold2, 1).empty());
  EXPECT_EQ(log().expect(engine::LogLevel::Warning, "no package of type Gold2"), 1);
}

TEST_F(Rewards, DrawsByGradeMergeTheSameHero) {
  WeightedRandomizer<QualityGrade> grades;
  // The weights add up to 20, with Common holding the first 18. A draw of 0 therefore gives Common
  // and a draw of 1 gives Legendary.
  grades.Add(QualityGrade::Common, 18);
  grades.Add(QualityGrade::Legendary, 2);
  // Three draws: grade, amount, hero of the grade (the only one), each time.
  engine::testing::forceRandom({0.f, 0.99f, 0.f, 1.f, 0.f, 0.f, 0.5f, 0.f, 0.f});
  // The first and third draws both land on hero 1, the only Common one, and join into one entry of
  // 4 cards. The Legendary draw gives hero 3 a single card. Entries stand in the order in which
  // each hero first came up.
  EXPECT_EQ(rows(RewardService::buildListPackageItem(grades, 3, &RewardService::getPackageItemHero)),
            (std::vector<Row>{{R::HeroFragment, 4, 1}, {R::HeroFragment, 1, 3}}));
  // Without a function to pick the items there is nothing to draw, so the list is empty however
  // many draws are asked for.
  EXPECT_TRUE(RewardService::buildListPackageItem(grades, 2, nullptr).empty());
}

TEST_F(Rewards, HeroCardAmountsByGrade) {
  // The most cards one draw can give for each grade. The least is 1 throughout, and rarer grades
  // have a smaller top: 3 up to Magic, 2 for Rare and Epic, 1 from Legendary on.
  const std::pair<QualityGrade, int> most[] = {
      {QualityGrade::None, 3}, {QualityGrade::Common, 3}, {QualityGrade::Magic, 3},  {QualityGrade::Rare, 2},
      {QualityGrade::Epic, 2}, {QualityGrade::Legendary, 1}, {QualityGrade::Mythic, 1}};
  game::testing::ProgressContent content;  // a hero of every grade, so that each call draws twice
  // Offsetting the ids by 10 gives each grade a hero of its own, with ids from 10 plus the grade's
  // number.
  for (auto [grade, top] : most) content.hero(10 + static_cast<int>(grade), grade);
  content.relic(5, QualityGrade::Epic).use();
  for (auto [grade, top] : most) {
    // Two calls use these four numbers, amount first and hero second in each. The 0 gives the
    // lowest amount in the first call and the 0.999 the highest in the second. If a call used only
    // one number, the second would start on the wrong one.
    engine::testing::forceRandom({0.f, 0.f, 0.999f, 0.f});
    EXPECT_EQ(RewardService::getPackageItemHero(grade).amount, 1) << engine::enumName(grade);
    EXPECT_EQ(RewardService::getPackageItemHero(grade).amount, top) << engine::enumName(grade);
  }
  // A relic takes a single draw, for which one it is. Its amount is fixed at 1.
  engine::testing::forceRandom({0.99f});
  EXPECT_EQ(rows({RewardService::getPackageItemRelic(QualityGrade::Epic)}), (std::vector<Row>{{R::Artifact, 1, 5}}));
}

// Three kinds have display texts of their own. MagicRune has none and falls back to the name of
// its enumerator.
TEST_F(Rewards, DisplayTextsOfKinds) {
  EXPECT_EQ(RewardService::getStringPackageRewardType(R::HeroFragment), Texts::rewardHeroFragmentName);
  EXPECT_EQ(RewardService::getStringPackageRewardType(R::EquipmentAdvancementStone), Texts::rewardAdvancementStoneName);
  EXPECT_EQ(RewardService::getStringPackageRewardType(R::EquipmentEnhancementStone), Texts::rewardEnhancementStoneName);
  EXPECT_EQ(RewardService::getStringPackageRewardType(R::MagicRune), "MagicRune");
}

// Runs without the fixture, since the mapping depends on the enumeration value alone and needs no
// content or stores.
TEST(RewardIcons, APriceShowsTheIconOfItsCurrencyOrADiamond) {
  // Gold, ads, stamina and golden keys have icons of their own; every other currency shows a diamond.
  for (const auto& e : engine::EnumTraits<CurrencyType>::entries) {
    // Starting from Diamond makes it the expected answer for any currency not named below,
    // including one added to the enumeration later.
    RewardType expected = RewardType::Diamond;
    if (e.value == CurrencyType::Gold) expected = RewardType::Gold;
    if (e.value == CurrencyType::Ad) expected = RewardType::Ad;
    if (e.value == CurrencyType::Stamina) expected = RewardType::Stamina;
    if (e.value == CurrencyType::GoldenKey) expected = RewardType::GoldenKey;
    EXPECT_EQ(RewardService::currencyToRewardType(e.value), expected) << e.name;
  }
}

// ---- paying ----

TEST_F(Rewards, EachCurrencyPaysFromItsStore) {
  // A null balance marks a currency that no store holds, and the loop uses it to choose between
  // the two sets of expectations.
  struct Case {
    C currency;
    std::function<int()> balance;  // the store that pays; null: none
    std::string_view shortToast;   // the display name in the toast when short
  };
  const Case cases[] = {
      {C::Diamond, [] { return DiamondResource::value(); }, Texts::diamondName},
      {C::Gold, [] { return CoinResource::value(); }, Texts::coinName},  // coins, not the gold store
      {C::GoldenKey, [] { return GoldenKeyResource::value(); }, Texts::goldenKeyName},
      {C::MagicRune, [] { return MagicRuneResource::value(); }, Texts::magicRuneName},
      {C::RedBean, [] { return RedBeanResource::value(); }, Texts::redBeanName},
      {C::GoldDungeonTicket, [] { return GoldDungeonTicketResource::value(); }, Texts::goldDungeonTicketName},
      {C::SoulDungeonTicket, [] { return DiamondDungeonTicketResource::value(); }, Texts::diamondDungeonTicketName},
      {C::TimeDungeonTicket, [] { return TimeDungeonTicketResource::value(); }, Texts::timeDungeonTicketName},
      // No store holds these: the price is paid without payment.
      {C::Free, nullptr, {}}, {C::Iap, nullptr, {}}, {C::Event, nullptr, {}}, {C::Stamina, nullptr, {}},
      {C::Undo, nullptr, {}}, {C::AddBottle, nullptr, {}}, {C::NextLevel, nullptr, {}},
  };
  // Ad is left out because it is paid over several frames by the ad manager and has a test of its
  // own. A new currency fails this check until it gets a row.
  ASSERT_EQ(std::size(cases) + 1, engine::EnumTraits<CurrencyType>::entries.size()) << "every currency but Ad";
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enumName(c.currency));
    // Hides the toast left by the previous row. Otherwise its message could still be showing and
    // be taken for this row's answer.
    CanvasGlobal::instance()->toast->object().setActive(false);
    const int held = c.balance ? c.balance() : 0;
    const auto before = observe();
    int paid = 0;
    // One more than the balance is the smallest price that must be refused: with 100 diamonds it
    // is 101. A currency without a store has held 0 and a price of 1, and calls back at once.
    RewardService::checkToBuyWithPricingNonIap({c.currency, held + 1}, [&] { ++paid; });
    EXPECT_EQ(paid, c.balance ? 0 : 1);
    EXPECT_EQ(observe(), before) << "nothing is spent when short (or when free)";
    // The remaining checks are about a store's toast and balance, so currencies without one stop
    // here.
    if (!c.balance) continue;
    EXPECT_EQ(toastText(), CommonUtils::FormatString(Texts::insufficientCurrencyFormat, c.shortToast));
    // The whole balance: paying empties the store and calls back; no callback is fine too.
    RewardService::checkToBuyWithPricingNonIap({c.currency, held}, [&] { ++paid; });
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(c.balance(), 0);
    // The store is empty by now, and a price of 0 must still go through. The null callback must
    // not be called.
    RewardService::checkToBuyWithPricingNonIap({c.currency, 0}, nullptr);
  }
}

// Time runes are set to the opposite of red beans in each half, so taking the price from the wrong
// store, or checking the wrong balance, would show up.
TEST_F(Rewards, ARedBeanPriceIsPaidInRedBeans) {
  RedBeanResource::setValue(100, true);
  TimeRuneResource::setValue(0, true);
  int paid = 0;
  // Enough red beans and no time runes: the price must go through, and 100 - 10 leaves 90.
  RewardService::checkToBuyWithPricingNonIap({C::RedBean, 10}, [&] { ++paid; });
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(RedBeanResource::value(), 90);
  EXPECT_EQ(TimeRuneResource::value(), 0);

  RedBeanResource::setValue(5, true);
  TimeRuneResource::setValue(100, true);
  // Now 5 red beans are short of 10 although there are 100 time runes. The callback count stays at
  // 1 from before, both balances stand, and the toast names red beans.
  RewardService::checkToBuyWithPricingNonIap({C::RedBean, 10}, [&] { ++paid; });
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(RedBeanResource::value(), 5);
  EXPECT_EQ(TimeRuneResource::value(), 100);
  EXPECT_EQ(toastText(), CommonUtils::FormatString(Texts::insufficientCurrencyFormat, Texts::redBeanName));
}

TEST_F(Rewards, AnAdPriceIsPaidByAnAdThatPays) {
  // The developer switch answers every rewarded ad as watched, through the ad manager; ads that
  // fail or close early are the ad gate's rows over the desktop SDK (the platform tests).
  enum class Ad { NotReady, Pays, AdFree };
  struct Case {
    const char* why;
    Ad ad;
    int paid;        // success callbacks
    int queueSteps;  // MetaQueue steps run (the remove-ad check)
    int watched;     // QdWatchAds steps
  };
  const Case cases[] = {
      {"an ad that pays: the callback, then one queue step", Ad::Pays, 1, 1, 1},
      {"no ad ready: the toast, nothing else", Ad::NotReady, 0, 0, 0},
      {"an ad-free player is paid at once, without an ad", Ad::AdFree, 1, 1, 0},
  };
  // Declared outside the if so that it lives to the end of the test, because the switches
  // reference may refer to it.
  Testing own;
  if (!Testing::instance()) own.init();  // the start-up's record when there is one
  Testing& switches = *Testing::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    CanvasGlobal::instance()->toast->object().setActive(false);
    // Both switches are set for each row, on or off, since the value from the row before would
    // otherwise decide how this one is paid.
    setAdsFree(c.ad == Ad::AdFree);
    switches.skipAllAds = c.ad == Ad::Pays;
    // Watched ads add up over the rows, so each row is judged by the difference from here.
    const int watchedBefore = questSteps(TimedRewardId::QdWatchAds);
    int queueSteps = 0;
    // Counts the queue steps run for this purchase. The callback holds a reference to a variable
    // of the loop body, so it has to be taken off again before the row ends.
    MetaQueue::instance()->setOnComplete([&] { ++queueSteps; });
    int paid = 0;
    RewardService::checkToBuyWithPricingNonIap({C::Ad, 1}, [&] { ++paid; });
    stepFrames(3);  // the manager answers the frame after the reward
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(queueSteps, c.queueSteps);
    // An ad-free player gets the reward and the queue step but no quest step, as no ad was
    // watched.
    EXPECT_EQ(questSteps(TimedRewardId::QdWatchAds) - watchedBefore, c.watched);
    // A toast appears only when no ad was ready. The other two rows must leave it hidden.
    EXPECT_EQ(toastText().empty(), c.ad != Ad::NotReady);
    MetaQueue::instance()->setOnComplete(nullptr);
  }
}

TEST_F(Rewards, GrantsAndPricesAreTraced) {
  // The process id keeps test processes that run at the same time from writing to the same file.
  const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_reward_trace.jsonl";
  ASSERT_TRUE(engine::trace::open(path));
  RewardService::saveReward({R::HeroFragment, 2, 3});
  // The 100 diamonds cover a price of 30, while the same price in Gold is refused because the
  // account starts with no coins. That gives one line each for paid, refused and, with the next
  // call but one, free.
  RewardService::checkToBuyWithPricingNonIap({C::Diamond, 30}, nullptr);
  RewardService::checkToBuyWithPricingNonIap({C::Gold, 30}, nullptr);
  RewardService::checkToBuyWithPricingNonIap({C::Free, 5}, nullptr);
  // The trace is closed before the file is read, so the lines written so far are in it.
  engine::trace::close();
  const auto text = engine::Files::readAllText(path);
  ASSERT_TRUE(text);
  // Each entry is a part of a line, so other fields may stand around it. The names, values and
  // order of the fields inside it have to match exactly.
  for (const char* line : {R"("kind":"HeroFragment","amount":2,"itemId":3)",
                           R"("currency":"Diamond","price":30,"result":"paid")",
                           R"("currency":"Gold","price":30,"result":"refused")",
                           R"("currency":"Free","price":5,"result":"free")"})
    EXPECT_NE(text->find(line), std::string::npos) << line << " in " << *text;
}

// ---- achievements ----

TEST_F(Rewards, AchievementsNeedMoreWithEveryClaimedLevel) {
  AchievementAsset asset;
  asset.achievementType = AchievementType::UpgradeHero;
  asset.maxLevel = 2;
  asset.requireValue.value = 10;
  // With an increment of 5 at an interval of 1, the need is 10 + 5 * level: 10, 15 and 20 at
  // levels 0, 1 and 2.
  asset.requireValue.incrementValue = 5;
  asset.requireValue.incrementInterval = 1;
  struct Step {
    // The first two fields are added to the stored value and level before the last three are
    // checked, so the steps build on one another.
    float raise;
    int claim;
    float required;
    bool ready;
    bool maxed;
  };
  // Value and level after each step are 0 and 0, 10 and 0, 10 and 1, 15 and 2, 115 and 2. In the
  // last one ready is true although the top level is reached: isReadyClaim looks at the value
  // alone, and isReachedMaxLevel has to be asked separately.
  const Step steps[] = {
      {0, 0, 10, false, false},  // nothing earned yet
      {10, 0, 10, true, false},  // reaching the value exactly is enough
      {0, 1, 15, false, false},  // a claim raises what the next one needs; the value stays
      {5, 1, 20, false, true},   // the last level: done, even with value to spare later
      {100, 0, 20, true, true},
  };
  for (const Step& s : steps) {
    AchievementProgress::increasingValue(asset.achievementType, s.raise);
    AchievementProgress::increasingLevel(asset.achievementType, s.claim);
    EXPECT_EQ(AchievementProgress::getValueRequired(asset), s.required);
    EXPECT_EQ(AchievementProgress::isReadyClaim(asset), s.ready);
    EXPECT_EQ(AchievementProgress::isReachedMaxLevel(asset), s.maxed);
  }
  // The total of the raises, 10 + 5 + 100. The two claims took nothing from it.
  EXPECT_EQ(AchievementProgress::getCurrentValue(asset.achievementType), 115.f) << "never reset by a claim";
  engine::Prefs::reopen();
  EXPECT_EQ(AchievementProgress::getLevel(asset.achievementType), 2) << "saved at once";
  // The level is already 2, so adding the largest int would wrap to a negative level if the sum
  // were not held.
  AchievementProgress::increasingLevel(asset.achievementType, 2147483647);
  EXPECT_EQ(AchievementProgress::getLevel(asset.achievementType), 2147483647) << "held to the int range";
}

}  // namespace
