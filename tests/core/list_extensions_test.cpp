/*
 * Checks the ListExtensions helpers on small vectors, on Array2D grids and, for one of them, on a
 * map. Queries leave their input alone, while the unique-add, takeOne and shuffle helpers change
 * it in place. Empty lists and failed searches mostly give a default value or -1 rather than an
 * exception, and a few misuses also log an error. Random helpers are tested by properties that
 * hold for any draw, repeated many times.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ListExtensions.h"
#include "engine/core/Math.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace game;
namespace LE = game::ListExtensions;
using engine::LogLevel;
using Ints = std::vector<int>;

using Lists = engine::testing::Fixture;

// Takes copies, so sorting does not disturb the caller's lists. Comparing sorted lists also
// catches lost or doubled items.
bool isPermutation(Ints a, Ints b) {
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return a == b;
}

TEST_F(Lists, RangeAndSlice) {
  struct RangeCase {
    int start, stop, step;
    Ints expected;
  };
  // The stop is excluded, so 0 to 10 by 3 ends at 9 or before, here at 6. A step of 0, or one that
  // leads away from the stop, gives an empty list instead of an endless loop.
  const RangeCase ranges[] = {
      {0, 10, 3, {0, 3, 6}}, {5, 0, -1, {5, 4, 3, 2, 1}}, {0, 5, 0, {}}, {0, 5, -1, {}}, {2, 2, 1, {}},
      {0, 4, 1, {0, 1, 2, 3}},
  };
  for (const RangeCase& k : ranges)
    EXPECT_EQ(LE::range(k.start, k.stop, k.step), k.expected) << k.start << " " << k.stop << " " << k.step;
  // With two arguments they are stop and step, and the start is 0.
  EXPECT_EQ(LE::range(6, 2), (Ints{0, 2, 4}));

  struct SliceCase {
    Ints list;
    int start, end;
    Ints expected;
  };
  // Unlike in range, the end is included: 1 to 1 gives one item. An end of -1 means the last item,
  // a start below 0 is raised to 0 rather than counted from the back, and an end that is too large
  // is cut to the list.
  const SliceCase slices[] = {
      {{0, 1, 2, 3, 4}, 2, -1, {2, 3, 4}}, {{0, 1, 2}, 5, 9, {}},       {{0, 1, 2}, -3, 1, {0, 1}},
      {{0, 1, 2}, 1, 1, {1}},              {{0, 1, 2}, 0, 99, {0, 1, 2}}, {{}, 0, -1, {}},
      {{0, 1, 2}, 2, 1, {}},
  };
  for (const SliceCase& k : slices) EXPECT_EQ(LE::slice(k.list, k.start, k.end), k.expected) << k.start << " " << k.end;
}

TEST_F(Lists, QueriesAndProjections) {
  const Ints list{4, 7, 10, 13, 2};
  auto even = [](int v) { return v % 2 == 0; };
  EXPECT_EQ(LE::countWithFilter(list, even, 0, -1), 3);
  EXPECT_EQ(LE::countWithFilter(list, even, 1, 2), 1);
  // Start 0 with -1 counted the whole list, but start 1 with -1 is refused: the result is 0 and
  // one error is logged.
  EXPECT_EQ(LE::countWithFilter(list, even, 1, -1), 0);
  EXPECT_EQ(log().expect(LogLevel::Error, "countWithFilter"), 1);
  EXPECT_TRUE(LE::containAny(list, [](int v) { return v > 12; }));
  EXPECT_FALSE(LE::containAny(Ints{}, even));
  EXPECT_EQ(LE::filter(list, even), (Ints{4, 10, 2}));
  EXPECT_EQ(LE::getFirstItemIndexFromFilter(list, [](int v) { return v > 5; }), 1);
  EXPECT_EQ(LE::getFirstItemIndexFromFilter(list, [](int v) { return v > 50; }), -1);
  EXPECT_EQ(LE::extractToList(list, [](int v) { return std::to_string(v); }).back(), "2");
  // The sum takes the selector's type: whole numbers give 36, and halves give 18 as a float.
  EXPECT_EQ(LE::getSumValue(list, [](int v) { return v; }), 36);
  EXPECT_FLOAT_EQ(LE::getSumValue(list, [](int v) { return v * 0.5f; }), 18.f);
  EXPECT_EQ(LE::getSumValue(Ints{}, [](int v) { return v; }), 0);
  EXPECT_EQ(LE::getLast(list), 2);
  // An empty list yields a zeroed element, where calling back() on the vector would be undefined.
  engine::Vector2 zero = LE::getLast(std::vector<engine::Vector2>{});
  EXPECT_EQ(zero.x, 0.f);
  EXPECT_EQ(zero.y, 0.f);
  int found = -1;
  EXPECT_TRUE(LE::tryGet(list, [](int v) { return v > 8; }, found));
  EXPECT_EQ(found, 10);
  EXPECT_FALSE(LE::tryGet(list, [](int v) { return v > 80; }, found));
  // A miss overwrites the output with 0, so the 10 from the earlier hit does not survive.
  EXPECT_EQ(found, 0);

  // Filled row by row with 0 to 5. The filter reads it in the same order, giving 1, 3, 5.
  Array2D<int> grid(2, 3);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) grid.at(r, c) = r * 3 + c;
  EXPECT_EQ(LE::filter(grid, [](int v) { return v % 2 == 1; }), (Ints{1, 3, 5}));
}

TEST_F(Lists, InPlaceChanges) {
  Ints list{1, 2};
  LE::addUnique(list, 2);
  LE::addUnique(list, 3);
  // The 3 and 1 are already present and skipped; 4 and 5 go to the end in the order given.
  LE::addAllUnique(list, Ints{3, 4, 1, 5});
  EXPECT_EQ(list, (Ints{1, 2, 3, 4, 5}));
  std::map<std::string, int> dict;
  LE::addOrReplace(dict, std::string("a"), 1);
  LE::addOrReplace(dict, std::string("a"), 2);
  EXPECT_EQ(dict.at("a"), 2);

  // The second argument is an index: item 2 at index 1 is returned, and the rest close up in
  // order.
  EXPECT_EQ(LE::takeOne(list, 1), 2);
  EXPECT_EQ(list, (Ints{1, 3, 4, 5}));
  Ints one{9};
  EXPECT_EQ(LE::takeOne(one), 9);
  EXPECT_TRUE(one.empty());
  EXPECT_EQ(LE::takeOne(one), 0);
  EXPECT_EQ(log().expect(LogLevel::Error, "takeOne"), 1);
}

TEST_F(Lists, RandomPicks) {
  const Ints list{0, 1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(LE::sampleOne(Ints{}), 0);
  EXPECT_EQ(LE::sampleOne(list, 0), 0);
  EXPECT_EQ(LE::sampleOne(Ints{}, 3), 0);
  // A count below 1 is raised to 1, unless the list is empty; a count above the size returns every
  // item once.
  EXPECT_EQ(LE::sample(list, 0).size(), 1u);
  EXPECT_EQ(LE::sample(list, -4).size(), 1u);
  EXPECT_TRUE(LE::sample(Ints{}, 3).empty());
  EXPECT_TRUE(isPermutation(LE::sample(list, 20), list));
  EXPECT_EQ(LE::getRandomItemWithFilter(list, [](int v) { return v > 100; }), 0);
  EXPECT_EQ(LE::getRandomItemIndexFromFilter(list, [](int v) { return v > 100; }), -1);
  // The only item is also the one to avoid, so the helper has to give it back rather than keep
  // looking for another.
  EXPECT_EQ(LE::shuffleAvoidRepeat(Ints{4}, std::optional<int>(4)), (Ints{4}));

  bool seen[8] = {};
  for (int i = 0; i < 400; ++i) {
    // The second argument limits the pick to the first three items, which hold 0, 1 and 2.
    int v = LE::sampleOne(list, 3);
    ASSERT_TRUE(v >= 0 && v < 3);
    int odd = LE::getRandomItemWithFilter(list, [](int x) { return x % 2 == 1; });
    ASSERT_EQ(odd % 2, 1);
    int idx = LE::getRandomItemIndexFromFilter(list, [](int x) { return x >= 6; });
    ASSERT_TRUE(idx == 6 || idx == 7);
    // shuffle works in place, so a fresh copy is needed on every pass.
    Ints s = list;
    LE::shuffle(s);
    ASSERT_TRUE(isPermutation(s, list));
    // Records which item came first. Over 400 fair shuffles each of the eight should lead at least
    // once, which the check after the loop demands.
    seen[s[0]] = true;
    Ints avoid = LE::shuffleAvoidRepeat(Ints{1, 2, 3}, std::optional<int>(2));
    ASSERT_TRUE(isPermutation(avoid, Ints{1, 2, 3}));
    // The given item may land anywhere but in front.
    ASSERT_NE(avoid[0], 2);
  }
  EXPECT_TRUE(std::all_of(std::begin(seen), std::end(seen), [](bool b) { return b; }));

  Array2D<int> grid(3, 3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) grid.at(r, c) = r * 3 + c;
  LE::shuffle(grid);
  EXPECT_TRUE(isPermutation(grid.cells(), Ints{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
