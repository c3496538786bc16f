// The cached int and BigNumber holders: reads, writes, saves and callbacks, consuming, and restarts.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/BigNumber.h"
#include "core/Texts.h"
#include "data/DataFixture.h"
#include "data/PrefBigNumberValue.h"
#include "data/PrefIntValue.h"
#include "data/PrefKey.h"
#include "engine/io/Prefs.h"

namespace {
using namespace game;

// A holder as a currency builds it: a ResourceHelper key with the currency's name, a default
// getter and a display refresh, each counted.
class PrefValueTest : public game::testing::DataFixture {
 protected:
  PrefKeyPtr coinKey() {
    auto k = PrefKey::make(PrefCategory::ResourceHelper);
    k->append(PrefKey("FakeCoin"));
    return k;
  }
  PrefKeyPtr goldKey() {
    auto k = PrefKey::make(PrefCategory::ResourceHelper);
    k->append(PrefKey("FakeGold"));
    return k;
  }
  PrefIntValue coins(int defaultValue = 10) {
    return PrefIntValue(
        coinKey(),
        [this, defaultValue] {
          ++defaultAsked;
          return defaultValue;
        },
        [this] { ++refreshed; });
  }
  PrefBigNumberValue gold(BigNumber defaultValue = BigNumber(10)) {
    return PrefBigNumberValue(goldKey(), [defaultValue] { return defaultValue; }, [this] { ++refreshed; });
  }
  std::string goldMantissaKey() { return goldKey()->text() + std::string(Texts::bigNumberMantissaKeySuffix); }

  int defaultAsked = 0;
  int refreshed = 0;
};

TEST_F(PrefValueTest, IntDefaultUntilFirstWriteAskedOnEveryRead) {
  PrefIntValue v = coins(10);
  EXPECT_EQ(v.value(), 10);
  EXPECT_EQ(v.getValue(), 10);
  EXPECT_EQ(defaultAsked, 2);
  EXPECT_FALSE(engine::Prefs::hasKey(coinKey()->text()));
  engine::Prefs::setInt(coinKey()->text(), 4);  // another writer: the cache does not see it
  EXPECT_EQ(v.value(), 10);
  EXPECT_EQ(v.getValue(), 4);
}

TEST_F(PrefValueTest, IntChanges) {
  struct Case {
    const char* why;
    void (*change)(PrefIntValue&);
    int value;
    bool written;
    int commits;
    int refreshed;
  };
  const Case cases[] = {
      {"setValue with refresh and save", [](PrefIntValue& v) { v.setValue(5, true, true); }, 5, true, 1, 1},
      {"setValue without save is written but not committed", [](PrefIntValue& v) { v.setValue(6, false, false); }, 6,
       true, 0, 0},
      {"update of 0 does nothing at all", [](PrefIntValue& v) { v.update(0, true, true); }, 10, false, 0, 0},
      {"update adds", [](PrefIntValue& v) { v.update(-3, true, true); }, 7, true, 1, 1},
      {"update holds to the int range instead of wrapping",
       [](PrefIntValue& v) { v.update(INT_MAX, false, true); }, INT_MAX, true, 1, 0},
      {"tryToConsume below the value", [](PrefIntValue& v) { EXPECT_TRUE(v.tryToConsume(9)); }, 1, true, 1, 1},
      {"tryToConsume of exactly the value leaves 0", [](PrefIntValue& v) { EXPECT_TRUE(v.tryToConsume(10)); }, 0,
       true, 1, 1},
      {"tryToConsume above the value changes nothing", [](PrefIntValue& v) { EXPECT_FALSE(v.tryToConsume(11)); },
       10, false, 0, 0},
      {"a negative amount is taken as written", [](PrefIntValue& v) { EXPECT_TRUE(v.tryToConsume(-5)); }, 15, true,
       1, 1},
      {"the int minimum has no int opposite, and still does not wrap",
       [](PrefIntValue& v) { EXPECT_TRUE(v.tryToConsume(INT_MIN)); }, INT_MAX, true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    engine::Prefs::deleteAll();
    engine::Prefs::save();
    refreshed = 0;
    PrefIntValue v = coins(10);
    const auto before = commits();
    c.change(v);
    EXPECT_EQ(v.value(), c.value);
    EXPECT_EQ(engine::Prefs::hasKey(coinKey()->text()), c.written);
    EXPECT_EQ(engine::Prefs::getInt(coinKey()->text(), c.value), c.value);
    EXPECT_EQ(commits() - before, c.commits);
    EXPECT_EQ(refreshed, c.refreshed);
  }
}

TEST_F(PrefValueTest, BigNumberChanges) {
  struct Case {
    const char* why;
    void (*change)(PrefBigNumberValue&);
    BigNumber value;
    bool written;
    int refreshed;
  };
  const Case cases[] = {
      {"update of zero still writes, saves and refreshes",
       [](PrefBigNumberValue& v) { v.update(BigNumber::zero, true); }, BigNumber(10), true, 1},
      {"setValue without refresh", [](PrefBigNumberValue& v) { v.setValue(BigNumber(3, 2), false); }, BigNumber(3, 2),
       true, 0},
      {"update adds across units", [](PrefBigNumberValue& v) { v.update(BigNumber(2, 1), true); }, BigNumber(2.01f, 1),
       true, 1},
      {"tryToConsume below the value",
       [](PrefBigNumberValue& v) { EXPECT_TRUE(v.tryToConsume(BigNumber(4))); }, BigNumber(6), true, 1},
      {"tryToConsume of exactly the value leaves 0",
       [](PrefBigNumberValue& v) { EXPECT_TRUE(v.tryToConsume(BigNumber(10))); }, BigNumber::zero, true, 1},
      {"tryToConsume above the value changes nothing",
       [](PrefBigNumberValue& v) { EXPECT_FALSE(v.tryToConsume(BigNumber(1, 1))); }, BigNumber(10), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    engine::Prefs::deleteAll();
    engine::Prefs::save();
    refreshed = 0;
    PrefBigNumberValue v = gold();
    const auto before = commits();
    c.change(v);
    EXPECT_EQ(v.value(), c.value);
    EXPECT_EQ(engine::Prefs::hasKey(goldMantissaKey()), c.written);
    EXPECT_EQ(commits() - before, c.written ? 1 : 0);  // every write saves
    EXPECT_EQ(refreshed, c.refreshed);
    EXPECT_EQ(v.getValue(), c.written ? c.value : BigNumber(10));
  }
}

TEST_F(PrefValueTest, BothHoldersSurviveARestart) {
  {
    PrefIntValue c = coins();
    c.setValue(42, false, true);
    PrefBigNumberValue g = gold();
    g.setValue(BigNumber(7.5f, 3), false);
  }
  engine::Prefs::reopen();
  EXPECT_EQ(coins().value(), 42);
  EXPECT_EQ(gold().value(), BigNumber(7.5f, 3));
}

TEST_F(PrefValueTest, AValueOfAnotherKindReadsAsTheDefault) {
  engine::Prefs::setString(coinKey()->text(), "42");
  engine::Prefs::setString(goldMantissaKey(), "42");
  EXPECT_EQ(coins(10).value(), 10);
  EXPECT_EQ(gold(BigNumber(3, 1)).value(), BigNumber(3, 1));
}

}  // namespace
