/*
 * Checks the table that adds up buffs, each a pair of a flat value and a percent, under text keys.
 * Writes go through update, which skips zero amounts and takes one part of a pair, or through
 * stack, which adds both parts and makes an entry even for zero. Reads accept a ready key or the
 * entity and stat it is built from, and give zero for a key that was not written. Entries are
 * listed in the order of their first write, and the tests compare that order as well as the sums.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BuffTable.h"
#include "data/BuffKey.h"
#include "data/config/BuildingType.h"

namespace {
using namespace game;
using BuffTextFormatter::buildTargetKey;

// The keys arrive as views, so they are copied into strings that stay valid after the table
// changes or goes away.
std::vector<std::string> keysOf(const BuffTable& table) {
  std::vector<std::string> keys;
  table.forEach([&](std::string_view key, const BuffValue&) { keys.emplace_back(key); });
  return keys;
}

TEST(BuffTable, WritesSumPerKey) {
  // Each step writes to a fresh table, then reads key "K"; size says whether an entry was made.
  struct Case {
    const char* why;
    void (*write)(BuffTable&);
    BuffValue expected;
    std::size_t size;
  };
  const Case cases[] = {
      {"update with 0 creates no entry", [](BuffTable& t) { t.update("K", 0.f, false); }, {0, 0}, 0},
      {"update with a (0, 0) pair creates no entry", [](BuffTable& t) { t.update("K", BuffValue(0, 0)); }, {0, 0}, 0},
      {"stack of (0, 0) creates the entry", [](BuffTable& t) { t.stack("K", BuffValue(0, 0)); }, {0, 0}, 1},
      {"a pair through update adds only its percent",
       [](BuffTable& t) { t.update("K", BuffValue(5, 0.2f)); }, {0, 0.2f}, 1},
      {"a flat pair through update adds its value", [](BuffTable& t) { t.update("K", BuffValue(5, 0)); }, {5, 0}, 1},
      {"update adds to the named part only",
       [](BuffTable& t) {
         // 3 - 1 = 2 ends up in the value and 0.5 in the percent; the flag picks the part, true
         // meaning percent.
         t.update("K", 3.f, false);
         t.update("K", 0.5f, true);
         t.update("K", -1.f, false);
       },
       {2, 0.5f}, 1},
      {"two stacks add both parts",
       [](BuffTable& t) {
         t.stack("K", BuffValue(1, 0.1f));
         t.stack("K", BuffValue(1, 0.1f));
       },
       {2, 0.2f}, 1},
      {"another key is not read", [](BuffTable& t) { t.stack("KX", BuffValue(1, 1)); }, {0, 0}, 1},
  };
  for (const Case& c : cases) {
    BuffTable table;
    c.write(table);
    EXPECT_EQ(table.getBuffValue("K"), c.expected) << c.why;
    // The size is taken after the read above, so the cases that expect 0 also show that reading an
    // absent key adds no entry.
    EXPECT_EQ(table.size(), c.size) << c.why;
  }
}

TEST(BuffTable, TargetsUseTheEntityAndStatKey) {
  BuffTable table;
  table.update(BuffTarget{BuffEntity::Hero, StatType::Atk}, 0.1f, true);
  // The pair has percent 0, so update adds its value 4 and leaves the 0.1 from the line before,
  // giving (4, 0.1).
  table.update(BuffTarget{BuffEntity::Hero, StatType::Atk}, BuffValue(4, 0));
  EXPECT_EQ(table.getBuffValue("HeroAtk"), BuffValue(4, 0.1f));
  EXPECT_EQ(table.getBuffValue(BuffEntity::Hero, StatType::Atk), BuffValue(4, 0.1f));
  EXPECT_EQ(table.getBuffValue(BuffTarget{BuffEntity::Hero, StatType::Def}), BuffValue::zero);

  // A value outside the enumerations still gets a key of its own.
  const auto odd = static_cast<StatType>(99);
  table.update(BuffTarget{BuffEntity::Pet, odd}, 2.f, false);
  // The text of the key is not fixed here, only that building it by hand and reading by entity and
  // stat lead to the same entry.
  EXPECT_EQ(table.getBuffValue(buildTargetKey(BuffEntity::Pet, odd)), BuffValue(2, 0));
  EXPECT_EQ(table.getBuffValue(BuffEntity::Pet, odd), BuffValue(2, 0));
}

TEST(BuffTable, OptionalPartsAreSeparateEntries) {
  BuffTable table;
  table.stack(buildTargetKey(BuffEntity::Building, StatType::MaxHp, BuildingType::All), BuffValue(10, 0));
  table.stack(buildTargetKey(BuffEntity::Building, StatType::MaxHp, BuildingType::Fort), BuffValue(0, 0.5f));
  EXPECT_EQ(table.getBuffValue("BuildingMaxHpAll"), BuffValue(10, 0));
  EXPECT_EQ(table.getBuffValue("BuildingMaxHpFort"), BuffValue(0, 0.5f));
  // The shorter key is an entry of its own, not a sum over the building types, so it reads zero
  // although both longer keys are filled.
  EXPECT_EQ(table.getBuffValue(BuffEntity::Building, StatType::MaxHp), BuffValue::zero);  // no building part
}

TEST(BuffTable, StackAnotherCopiesEntries) {
  BuffTable other;
  other.stack("B", BuffValue(1, 0));
  // A zero entry in the source must leave the (2, 0.5) already held under A unchanged.
  other.stack("A", BuffValue(0, 0));
  BuffTable table;
  table.stack("A", BuffValue(2, 0.5f));
  table.stack(other);
  EXPECT_EQ(table.getBuffValue("A"), BuffValue(2, 0.5f));
  EXPECT_EQ(table.getBuffValue("B"), BuffValue(1, 0));
  // The source lists B first, but A was already in the receiving table and keeps its place.
  EXPECT_EQ(keysOf(table), (std::vector<std::string>{"A", "B"}));  // order of first write

  other.stack("B", BuffValue(7, 7));  // a later change of the other table stays there
  other.stack("C", BuffValue(1, 1));
  EXPECT_EQ(table.getBuffValue("B"), BuffValue(1, 0));
  EXPECT_EQ(table.getBuffValue("C"), BuffValue::zero);

  table.stack(nullptr);  // an absent table adds nothing
  EXPECT_EQ(table.size(), 2u);

  // Source and target are the same object, so the entries are changed while they are being read:
  // (2, 0.5) must become (4, 1).
  table.stack(table);  // onto itself: every entry doubles once
  EXPECT_EQ(table.getBuffValue("A"), BuffValue(4, 1));
  EXPECT_EQ(table.getBuffValue("B"), BuffValue(2, 0));
}

TEST(BuffTable, CopiesAndMovesOwnTheirEntries) {
  BuffTable table;
  table.stack("A", BuffValue(1, 0));
  table.stack("B", BuffValue(2, 0));
  BuffTable copy = table;
  copy.stack("A", BuffValue(1, 0));
  EXPECT_EQ(table.getBuffValue("A"), BuffValue(1, 0));
  EXPECT_EQ(copy.getBuffValue("A"), BuffValue(2, 0));

  BuffTable moved = std::move(copy);
  moved.stack("C", BuffValue(3, 0));
  EXPECT_EQ(keysOf(moved), (std::vector<std::string>{"A", "B", "C"}));
  // Assigns to the table that was moved from above, which must take new content and keep the order
  // of the keys.
  copy = moved;
  EXPECT_EQ(keysOf(copy), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(table.toString(), "A: (value 1, percent 0); B: (value 2, percent 0)");
}

}  // namespace
