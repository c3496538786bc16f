// The black market (the first show-up, prices inside their tables, bought slots, rerolls, a saved
// list that cannot be used) and the lucky spin's rounds.
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "core/PrefsArrayStore.h"
#include "data/BlackMarketData.h"
#include "data/CalendarFixture.h"
#include "data/LuckySpinTable.h"
#include "data/Texts.h"
#include "data/config/CurrencyType.h"
#include "data/config/RewardType.h"
#include "engine/io/Prefs.h"
#include "engine/testing/ForceRandom.h"
#include "engine/testing/ManualWallClock.h"

namespace {
using namespace game;
using BM = BlackMarketData;

using BlackMarketTest = game::testing::CalendarFixture;

// The price ranges of the tables, [low, high] after the multiplication.
struct PriceRange {
  // Both ends are included, and step is the factor of the multiplication: an Epic diamond price is
  // 40 to 79 times 10, so 790 is the highest and 795 is no valid price.
  int low, high, step;
};
// Any grade other than Epic and Legendary gets the last range. The ranges leave gaps, so a diamond
// price of 800 belongs to no grade.
PriceRange diamondRange(QualityGrade g) {
  if (g == QualityGrade::Epic) return {400, 790, 10};
  if (g == QualityGrade::Legendary) return {1400, 2090, 10};
  return {100, 190, 10};
}
// Has the same layout as the diamond ranges, in steps of 100, and again with gaps: 12000 to 15900
// fits no grade.
PriceRange goldRange(QualityGrade g) {
  if (g == QualityGrade::Epic) return {16000, 24900, 100};
  if (g == QualityGrade::Legendary) return {40000, 79900, 100};
  return {8000, 11900, 100};
}

// Six offers, each a hero card or a relic priced in diamonds or gold inside some grade's range.
void expectValidList(const std::vector<BlackMarketPackageItem>& offers) {
  // A failed ASSERT leaves this helper alone; the calling test goes on. It also requires the
  // helper to return void.
  ASSERT_EQ(offers.size(), 6u);
  for (const BlackMarketPackageItem& o : offers) {
    EXPECT_TRUE(o.rewardType == int(RewardType::HeroFragment) || o.rewardType == int(RewardType::Artifact)) << o.rewardType;
    EXPECT_GE(o.amount, 1);
    const bool diamonds = o.priceCurrency == int(CurrencyType::Diamond);
    EXPECT_TRUE(diamonds || o.priceCurrency == int(CurrencyType::Gold)) << o.priceCurrency;
    // An offer doesn't carry its grade, so the price is tried against all three ranges of its
    // currency. A diamond price of 1500 fails for Rare and Epic but passes for Legendary.
    bool inSomeTable = false;
    for (QualityGrade g : {QualityGrade::Rare, QualityGrade::Epic, QualityGrade::Legendary}) {
      const PriceRange r = diamonds ? diamondRange(g) : goldRange(g);
      inSomeTable |= o.price >= r.low && o.price <= r.high && o.price % r.step == 0;
    }
    EXPECT_TRUE(inSomeTable) << o.price;
  }
}

TEST_F(BlackMarketTest, TheFirstCallOpensTheMarket) {
  // This read comes first because it does the opening: with nothing saved it stores the current
  // time, rolls the offers and sets three rerolls. The checks below depend on it.
  EXPECT_EQ(BM::getLastShowUpTime(), engine::DateTime(2030, 1, 7, 9));
  expectValidList(BM::getListPackageFromCache());
  EXPECT_TRUE(BM::getListPurchasedIndex().empty());
  EXPECT_EQ(BM::getRefreshCountLeft(), 3);
  at("2030-01-07 10:00:00");
  EXPECT_EQ(BM::getLastShowUpTime(), engine::DateTime(2030, 1, 7, 9)) << "saved, not moved";
  // The saved text: one member listPackage, each offer's five members by name, integers as numbers.
  const auto saved = nlohmann::json::parse(engine::Prefs::getString(Texts::blackMarketOffersKey));
  // Exact sizes are compared here and for each offer, so an extra member fails the test just as a
  // missing one does.
  ASSERT_EQ(saved.size(), 1u);
  ASSERT_EQ(saved.at("listPackage").size(), 6u);
  for (const auto& offer : saved.at("listPackage")) {
    EXPECT_EQ(offer.size(), 5u);
    for (const char* member : {"rewardType", "amount", "itemId", "priceCurrency", "price"})
      EXPECT_TRUE(offer.at(member).is_number_integer()) << member;
  }
}

TEST_F(BlackMarketTest, PricesStayInsideTheirTablesAtBothEndsOfTheDraw) {
  for (QualityGrade g : {QualityGrade::Rare, QualityGrade::Epic, QualityGrade::Legendary}) {
    // The four forced draws are used in order, one for each roll below. A draw of 1 must still
    // land on the last multiple: Epic diamonds give 790, not 800. The draws are set again for each
    // grade.
    engine::testing::forceRandom({0.f, 1.f, 0.f, 1.f});
    EXPECT_EQ(BM::rollDiamondPrice(g), diamondRange(g).low) << engine::enumName(g);
    EXPECT_EQ(BM::rollDiamondPrice(g), diamondRange(g).high) << engine::enumName(g);
    EXPECT_EQ(BM::rollGoldPrice(g), goldRange(g).low) << engine::enumName(g);
    EXPECT_EQ(BM::rollGoldPrice(g), goldRange(g).high) << engine::enumName(g);
  }
  // Checks the same ranges through the full roll, which picks item, currency and grade itself: 50
  // lists of six make 300 offers.
  for (int roll = 0; roll < 50; ++roll) expectValidList(BM::rollListPackage());
}

TEST_F(BlackMarketTest, BoughtSlotsAndRerolls) {
  // Opens the market first, so that a saved list exists to compare with.
  BM::getLastShowUpTime();
  const std::vector<BlackMarketPackageItem> first = BM::getListPackageFromCache();
  BM::setPurchasedIndex(2);
  BM::setPurchasedIndex(2);
  BM::setPurchasedIndex(5);
  EXPECT_EQ(BM::getListPurchasedIndex(), (std::vector<int>{2, 5})) << "a slot is listed once";
  EXPECT_TRUE(BM::isIndexPurchased(2));
  EXPECT_FALSE(BM::isIndexPurchased(0));
  // Buying marks the slot and leaves the offer in the list, so the indexes of the other slots stay
  // valid.
  EXPECT_EQ(BM::getListPackageFromCache(), first) << "the list stays until it is rolled again";

  // A reroll as the popup makes it: a new list, no bought slots, one reroll fewer.
  BM::refreshListPackage();
  // The two calls are separate: refreshListPackage makes the list and clears the bought slots but
  // doesn't touch the count, which goes from 3 to 2 through this call alone. A caller that leaves
  // it out gives a free reroll.
  BM::decreaseRefreshCountLeft();
  EXPECT_NE(BM::getListPackageFromCache(), first);
  EXPECT_TRUE(BM::getListPurchasedIndex().empty());
  EXPECT_EQ(BM::getRefreshCountLeft(), 2);
  // Three more steps take the count from 2 to -1, so callers must check it before they reroll.
  for (int i = 0; i < 3; ++i) BM::decreaseRefreshCountLeft();
  EXPECT_EQ(BM::getRefreshCountLeft(), -1) << "no lower bound: the button stops at 0";

  // Setting a new show-up time also restores the rerolls, here from -1 back to 3.
  BM::setLastShowUpTime(engine::DateTime(2030, 1, 7, 15));  // the next opening
  EXPECT_EQ(BM::getRefreshCountLeft(), 3);
  EXPECT_EQ(BM::getLastShowUpTime(), engine::DateTime(2030, 1, 7, 15));
}

TEST_F(BlackMarketTest, AnUnusableSavedListIsRolledAfresh) {
  // The first text fails to parse. The others are valid JSON, refused for what they hold: no list,
  // a wrong number of offers, or members that are missing, of the wrong type or out of range.
  struct Case {
    const char* saved;
    const char* why;
  } cases[] = {
      {"Lorem ipsum dolor", "not JSON (the filler text)"},
      {"{}", "an empty object"},
      {R"({"listPackage":[{"rewardType":16,"amount":1,"itemId":3,"priceCurrency":1,"price":100},
                          {"rewardType":11,"amount":1,"itemId":2,"priceCurrency":2,"price":8000}]})",
       "two offers, not six"},
      {R"({"listPackage":[{"rewardType":16,"amount":1,"itemId":3,"priceCurrency":1},{},{},{},{},{}]})",
       "members missing"},
      {R"({"listPackage":[{"rewardType":16,"amount":"1","itemId":3,"priceCurrency":1,"price":1},{},{},{},{},{}]})",
       "a number written as text"},
      {R"({"listPackage":[{"rewardType":99,"amount":1,"itemId":3,"priceCurrency":1,"price":1},{},{},{},{},{}]})",
       "a reward kind outside its enumeration"},
      {R"({"listPackage":[{"rewardType":16,"amount":1.5,"itemId":3,"priceCurrency":1,"price":1},{},{},{},{},{}]})",
       "a fraction"},
  };
  // With the market already open, the new lists below come from the unusable text and not from a
  // first opening.
  BM::getLastShowUpTime();
  for (const Case& c : cases) {
    engine::Prefs::setString(Texts::blackMarketOffersKey, c.saved);
    // Marks a slot as bought, so that the clearing checked at the end of each pass can be seen.
    BM::setPurchasedIndex(1);
    // Empties the log so that the count of one warning holds for each case by itself.
    log().clear();
    std::vector<BlackMarketPackageItem> offers;
    // An exception from the JSON parser must not reach the caller. The variable is declared
    // outside because the macro runs its statement in a block of its own.
    EXPECT_NO_THROW(offers = BM::getListPackageFromCache()) << c.why;
    expectValidList(offers);
    EXPECT_EQ(log().count(engine::LogLevel::Warning, Texts::blackMarketOffersUnreadable), 1) << c.why;
    EXPECT_EQ(BM::getListPackageFromCache(), offers) << c.why << ": the new list was saved";
    EXPECT_TRUE(BM::getListPurchasedIndex().empty()) << c.why << ": the bought slots were cleared";
  }
}

TEST_F(BlackMarketTest, UnreadableDatesAndSlotsReadAsNone) {
  engine::Prefs::setString(Texts::blackMarketShowUpKey, "yesterday");
  engine::Prefs::setString(Texts::blackMarketBoughtKey, "%%%");
  // The bought slots are read before the show-up time, because the unreadable date causes a new
  // opening, and that would replace the spoiled text before it was read.
  EXPECT_TRUE(BM::getListPurchasedIndex().empty());
  EXPECT_EQ(BM::getLastShowUpTime(), engine::DateTime(2030, 1, 7, 9)) << "a new opening";
  EXPECT_EQ(BM::getRefreshCountLeft(), 3);
  // The two failures differ in level: a bad date is logged as a warning, bad slots as an error.
  EXPECT_EQ(log().expect(engine::LogLevel::Warning, Texts::blackMarketShowUpKey), 1);
  EXPECT_EQ(log().expect(engine::LogLevel::Error, Texts::blackMarketBoughtKey), 1);
}

TEST_F(BlackMarketTest, LuckySpinRounds) {
  auto amounts = [](int round) {
    std::vector<int> out;
    for (const LuckySpinItem& item : LuckySpinTable::getListLuckySpinByAmount(round)) out.push_back(item.amount);
    return out;
  };
  // Round 2 is asked for before round 1, so scaling the shared table in place would show up as
  // doubled amounts in the next line. The basic amounts 25, 800, 50 and 1500 fill eight slots
  // twice over and are multiplied by 1, 2 and 3 for rounds 1, 2 and 5.
  EXPECT_EQ(amounts(2), (std::vector<int>{50, 1600, 100, 3000, 50, 1600, 100, 3000}));
  EXPECT_EQ(amounts(1), (std::vector<int>{25, 800, 50, 1500, 25, 800, 50, 1500})) << "the table never changes";
  EXPECT_EQ(amounts(5), (std::vector<int>{75, 2400, 150, 4500, 75, 2400, 150, 4500}));
  // Slot 1 is the one with the basic amount 800 and slot 2 the one with 50, so the currency goes
  // with the slot and not with the round.
  EXPECT_EQ(LuckySpinTable::getListLuckySpinByAmount(3)[1].rewardTypeInGame, SpinRewardType::Gold);
  EXPECT_EQ(LuckySpinTable::getListLuckySpinByAmount(3)[2].rewardTypeInGame, SpinRewardType::Diamond);
  // States count from 0: rounds 1 and 2, with the factors 1 and 2 above, give states 0 and 1.
  EXPECT_EQ(LuckySpinTable::getReachingState(1), 0);
  EXPECT_EQ(LuckySpinTable::getReachingState(2), 1);
  EXPECT_EQ(LuckySpinTable::getReachingState(7), 2);
}

}  // namespace
