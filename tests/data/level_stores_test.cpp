// The owned-level, picked-id and reserved-card stores, with a fake owner as the progression modules
// use them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataFixture.h"
#include "data/ICurrentPickHolder.h"
#include "data/ILevelHolder.h"
#include "data/IReserveCardHolder.h"
#include "data/OwnedLevelStore.h"
#include "data/PickedIdStore.h"
#include "data/PrefKeyFormats.h"
#include "data/ReservedCardStore.h"
#include "data/Texts.h"
#include "engine/io/Prefs.h"
#include "engine/text/EnumNames.h"

namespace fake {
enum class Slot { Main, Second };
}
ENGINE_ENUM_NAMES(fake::Slot, Main, Second);

namespace {
using namespace game;
const std::string S(Texts::prefKeySeparator);

// A progression module: builds its stores in its constructor, completes them with its own suffix
// key in init, as the hero and relic modules do.
class FakeModule : public ILevelHolder, public ICurrentPickHolder<FakeModule>, public IReserveCardHolder<FakeModule> {
 public:
  void init(const std::vector<int>& defaults, int maxLevel) {
    level.init(defaults, maxLevel, {suffix});
    pick.init(1, [this] { ++pickChanged; }, {suffix});
    cards.init(&level, {suffix});
  }
  OwnedLevelStore& mLevel() override { return level; }
  PickedIdStore<FakeModule>& mCurrentPick() override { return pick; }
  ReservedCardStore<FakeModule>& mReserveCard() override { return cards; }

  PrefKeyPtr suffix = PrefKey::make(PrefCategory::HeroHelper);
  OwnedLevelStore level;
  PickedIdStore<FakeModule> pick;
  ReservedCardStore<FakeModule> cards;
  int pickChanged = 0;
};

using LevelStoresTest = game::testing::DataFixture;

TEST_F(LevelStoresTest, KeysOfTheThreeStores) {
  FakeModule m;
  EXPECT_EQ(m.level.mPrefKey()->text(), "LevelHelper");  // bare until init
  EXPECT_EQ(m.level.maxLevel(), 0);
  EXPECT_TRUE(m.level.isReachedMaxLevel(7));  // so every id counts as at its top
  m.init({}, 5);
  EXPECT_EQ(m.level.mPrefKey()->text(), "LevelHelper" + S + "HeroHelper");
  EXPECT_EQ(m.pick.mPrefKey()->text(), "CurrentPick" + S + "HeroHelper");
  EXPECT_EQ(m.cards.mPrefKey()->text(), "ReservedCard" + S + "HeroHelper");
  EXPECT_EQ(m.suffix->text(), "HeroHelper");  // a suffix key is only read

  ReservedCardStore<FakeModule> noSuffix;
  noSuffix.init(&m.level);
  EXPECT_EQ(noSuffix.mPrefKey()->text(), "ReservedCard" + S);
  noSuffix.updateReservedCard(1, 3);  // owns 1 in m's level store, keeps 2 under the bare-suffix key
  EXPECT_EQ(engine::Prefs::getInt(PrefKeyFormats::levelKey("ReservedCard" + S, 1)), 2);
}

TEST_F(LevelStoresTest, DefaultsAreGrantedOncePerInstall) {
  {
    FakeModule m;
    const auto before = commits();
    m.init({1, 4}, 5);
    EXPECT_EQ(commits() - before, 2);  // one save per default id
    EXPECT_EQ(m.level.getLevel(1, 0), 1);
    EXPECT_EQ(m.level.getLevel(4, 0), 1);
  }
  engine::Prefs::reopen();
  FakeModule later;
  const auto before = commits();
  later.init({1, 4, 9}, 5);  // a default added in a later version: the first id is owned already
  EXPECT_EQ(commits(), before);
  EXPECT_FALSE(later.level.isOwned(9));
  EXPECT_TRUE(later.level.isOwned(4));
}

TEST_F(LevelStoresTest, LevelsAsWritten) {
  FakeModule m;
  m.init({}, 2);
  EXPECT_EQ(m.level.getLevel(3, -1), -1);  // the caller's default when nothing is saved
  m.level.setLevel(3, 5);
  m.level.setOwned(3);
  EXPECT_EQ(m.level.getLevel(3, 0), 1);  // owning sets level 1, even from 5
  EXPECT_EQ(m.level.upgrade(3), 2);
  EXPECT_TRUE(m.level.isReachedMaxLevel(3));
  EXPECT_EQ(m.level.upgrade(3), 3);  // the maximum is the caller's to check
  EXPECT_FALSE(m.level.isOwned(8));

  engine::Prefs::setInt(PrefKeyFormats::levelKey(m.level.mPrefKey()->text(), "Second"), 4);
  EXPECT_EQ(m.level.getLevel(fake::Slot::Second, 0), 4);  // a member's name in place of the id
  EXPECT_EQ(m.level.getLevel(fake::Slot::Main, 7), 7);

  engine::Prefs::setString(PrefKeyFormats::levelKey(m.level.mPrefKey()->text(), 9), "5");
  EXPECT_EQ(m.level.getLevel(9, 0), 0);  // another kind of value reads as the default
  engine::Prefs::deleteKey(PrefKeyFormats::levelKey(m.level.mPrefKey()->text(), 9));

  engine::Prefs::reopen();
  FakeModule again;
  again.init({}, 2);
  EXPECT_EQ(again.level.getLevel(3, 0), 3);
}

TEST_F(LevelStoresTest, AddingCards) {
  struct Case {
    const char* why;
    bool owned;
    int amount;
    int cards;
  };
  const Case cases[] = {
      {"the first card of an unowned item only unlocks it", false, 1, 0},
      {"the rest of the amount is kept", false, 3, 2},
      {"an owned item keeps the whole amount", true, 3, 3},
      {"no card at all still unlocks", false, 0, 0},
      {"an owned item takes a negative amount as it is", true, -2, -2},
  };
  int id = 10;
  FakeModule m;
  m.init({}, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ++id;
    if (c.owned) m.level.setLevel(id, 3);
    m.cards.updateReservedCard(id, c.amount);
    EXPECT_EQ(m.cards.getReservedCards(id), c.cards);
    EXPECT_EQ(m.level.getLevel(id, 0), c.owned ? 3 : 1);
  }
  m.cards.updateReservedCard(13, 4);
  engine::Prefs::reopen();
  FakeModule again;
  again.init({}, 5);
  EXPECT_EQ(again.cards.getReservedCards(13), 7);
}

TEST_F(LevelStoresTest, PickedId) {
  FakeModule m;
  engine::Prefs::setInt("CurrentPick" + S + "HeroHelper", 4);
  m.init({}, 5);
  EXPECT_EQ(m.pick.id(), 4);  // the saved id beats the default
  EXPECT_EQ(m.pickChanged, 0);  // init does not call back

  const auto before = commits();
  m.pick.setId(4);
  EXPECT_EQ(commits(), before);  // the current id: no save, no callback
  EXPECT_EQ(m.pickChanged, 0);
  m.pick.setId(2);
  EXPECT_EQ(commits(), before + 1);
  EXPECT_EQ(m.pickChanged, 1);
  EXPECT_TRUE(m.pick.isPickedUp(2));
  EXPECT_FALSE(m.pick.isPickedUp(4));

  engine::Prefs::reopen();
  FakeModule again;
  again.init({}, 5);
  EXPECT_EQ(again.pick.id(), 2);

  engine::Prefs::setString("CurrentPick" + S + "HeroHelper", "2");
  FakeModule wrongKind;
  wrongKind.init({}, 5);
  EXPECT_EQ(wrongKind.pick.id(), 1);
}

}  // namespace
