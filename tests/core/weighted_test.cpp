#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/WeightedRandomizer.h"
#include "engine/core/Random.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/ForceRandom.h"

namespace {
using namespace game;
using engine::LogLevel;
using engine::testing::forceRandom;

using Weighted = engine::testing::Fixture;

enum class Grade { None, Common, Rare, Magic, Epic, Legendary, Mythic };

/// The values of the table in order.
template <class T>
std::vector<T> valuesOf(const WeightedRandomizer<T>& table) {
  std::vector<T> out;
  for (const auto& e : table) out.push_back(e->GetObject());
  return out;
}

/// True when the random source was not advanced since the marker was forced.
bool markerUnused() { return engine::Random::value() == 0.123f; }

TEST_F(Weighted, SeededFrequenciesFollowTheWeights) {
  const std::array<std::pair<Grade, float>, 6> rates = {{{Grade::Common, 50.79f},
                                                          {Grade::Rare, 25.4f},
                                                          {Grade::Magic, 12.7f},
                                                          {Grade::Epic, 6.35f},
                                                          {Grade::Legendary, 3.17f},
                                                          {Grade::Mythic, 1.59f}}};
  WeightedRandomizer<Grade> table;
  float total = 0;
  for (auto [grade, weight] : rates) {
    table.Add(grade, weight);
    total += weight;
  }
  constexpr int draws = 20000;
  std::array<int, 7> counts{};
  for (int i = 0; i < draws; ++i) ++counts[static_cast<std::size_t>(table.getRandomObject())];
  EXPECT_EQ(counts[0], 0);
  for (auto [grade, weight] : rates) {
    const double share = static_cast<double>(counts[static_cast<std::size_t>(grade)]) / draws;
    EXPECT_NEAR(share, weight / total, 0.01) << static_cast<int>(grade);
  }
  EXPECT_EQ(table.Count(), 6);  // drawing keeps the table
}

TEST_F(Weighted, DrawBoundariesTable) {
  struct Case {
    std::vector<float> weights;
    float forced;  // share of the total the draw lands on
    int expected;  // index of the value drawn
  };
  const Case cases[] = {
      {{1, 1}, 0.5f, 0},         // r = 1, exactly on the boundary: the earlier entry
      {{1, 1}, 0.50000006f, 1},  // just above it
      {{1, 1}, 1, 1},
      {{0, 5}, 0, 0},  // r = 0 goes to the first entry, weight 0 or not
      {{0, 5}, 0.01f, 1},
      {{0, 0, 0}, 0.7f, 0},  // all zero: total 0, always the first
      {{3, 0, 1}, 0.75f, 0},
      {{3, 0, 1}, 0.76f, 2},   // the zero entry in the middle is never chosen
      {{-1, -2}, 0.5f, 0},     // negative weights count like any other
      {{-1, -2}, 0.2f, 1},     // r = -0.6 lies above every running sum: the last entry
  };
  for (const Case& k : cases) {
    WeightedRandomizer<int> table;
    for (std::size_t i = 0; i < k.weights.size(); ++i) table.Add(static_cast<int>(i) * 10, k.weights[i]);
    forceRandom({k.forced});
    EXPECT_EQ(table.getRandomObject(), k.expected * 10) << k.weights.size() << " " << k.forced;
  }
}

TEST_F(Weighted, EmptyAndSingleTablesDrawNoRandomNumber) {
  WeightedRandomizer<int> empty;
  forceRandom({0.123f});
  EXPECT_EQ(empty.getRandomObject(), 0);
  EXPECT_EQ(empty.TakeRandomObject(), 0);
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_TRUE(markerUnused());

  WeightedRandomizer<std::shared_ptr<std::string>> refs;
  EXPECT_EQ(refs.getRandomObject(), nullptr);

  for (float weight : {0.f, -3.f}) {
    WeightedRandomizer<Grade> single;
    single.Add(Grade::Epic, weight);
    forceRandom({0.123f});
    EXPECT_EQ(single.getRandomObject(), Grade::Epic);
    EXPECT_TRUE(markerUnused());
  }
}

TEST_F(Weighted, TakeRemovesTheLastEntryWithTheDrawnValue) {
  // A (1), B (2), A (3): a draw landing on the first A removes the third entry.
  WeightedRandomizer<char> table;
  table.Add('A', 1);
  table.Add('B', 2);
  table.Add('A', 3);
  forceRandom({0});
  EXPECT_EQ(table.TakeRandomObject(), 'A');
  ASSERT_EQ(table.Count(), 2);
  EXPECT_EQ(table.Get(0)->GetWeight(), 1.f);
  EXPECT_EQ(table.Get(1)->GetObject(), 'B');

  forceRandom({1});
  EXPECT_EQ(table.TakeRandomObject(), 'B');
  EXPECT_EQ(valuesOf(table), std::vector<char>{'A'});
  EXPECT_EQ(table.TakeRandomObject(), 'A');
  EXPECT_EQ(table.Count(), 0);
}

TEST_F(Weighted, ConstructionAccessAndRemoval) {
  const WeightedRandomizer<int> even(std::vector<int>{4, 5, 6, 7});
  ASSERT_EQ(even.Count(), 4);
  for (const auto& e : even) EXPECT_EQ(e->GetWeight(), 0.25f);
  const WeightedRandomizer<int> thirds(std::vector<int>{1, 2, 3});
  float sum = 0;
  for (const auto& e : thirds) sum += e->GetWeight();
  EXPECT_EQ(thirds.Get(0)->GetWeight(), 0.33333334f);
  EXPECT_EQ(sum, 1.f);

  // Entries are shared by the list constructor and copied by Add.
  auto entry = std::make_shared<const WeightedObject<int>>(9, 2.f);
  WeightedRandomizer<int> shared(std::vector<WeightedRandomizer<int>::Entry>{entry});
  shared.Add(*entry);
  EXPECT_EQ(shared.Get(0), entry);
  EXPECT_NE(shared.Get(1), entry);
  EXPECT_EQ(shared.Get(1)->GetObject(), 9);

  // Get clamps; the index operator does not.
  WeightedRandomizer<int> table(std::vector<int>{10, 20, 30});
  EXPECT_EQ(table.Get(-5)->GetObject(), 10);
  EXPECT_EQ(table.Get(100)->GetObject(), 30);
  EXPECT_EQ(table[1], 20);
  EXPECT_EQ(table[3], 0);
  EXPECT_EQ(log().expect(LogLevel::Error, "WeightedRandomizer.operator[]"), 1);
  table.RemoveAt(-1);
  EXPECT_EQ(log().expect(LogLevel::Error, "WeightedRandomizer.RemoveAt"), 1);
  EXPECT_EQ(table.Count(), 3);
  EXPECT_EQ(WeightedRandomizer<int>().Get(0), nullptr);
  EXPECT_EQ(log().expect(LogLevel::Error, "WeightedRandomizer.Get"), 1);

  // Remove takes the later of two equal values.
  table.Add(20, 5);
  EXPECT_TRUE(table.Remove(20));
  EXPECT_EQ(valuesOf(table), (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(table.Get(1)->GetWeight(), 1.f / 3);
  EXPECT_FALSE(table.Remove(99));
  table.RemoveAt(0);
  EXPECT_EQ(valuesOf(table), (std::vector<int>{20, 30}));

  EXPECT_FALSE(table.AddOnce(20, 1.f / 3));
  EXPECT_TRUE(table.AddOnce(20, 2));
  EXPECT_EQ(table.Count(), 3);
  table.clear();
  EXPECT_EQ(table.Count(), 0);
}

}  // namespace
