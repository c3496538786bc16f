#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/SerializedDictionary.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace game;

using Dictionary = engine::testing::Fixture;
using Dict = SerializedDictionary<char, int>;
using Pair = Dict::SerializedKeyValuePair;

struct Stored {
  char key;
  int value;
  int index;
  bool repeated;
  bool operator==(const Stored&) const = default;
};

std::vector<Stored> storedOf(const Dict& d) {
  std::vector<Stored> out;
  for (const Pair& p : d.serializedKvps) out.push_back({p.Key, p.Value, p.index, p.isKeyRepeated});
  return out;
}

Dict loaded(std::vector<std::pair<char, int>> pairs) {
  Dict d;
  for (auto [k, v] : pairs) d.serializedKvps.emplace_back(k, v);
  d.onAfterDeserialize();
  return d;
}

TEST_F(Dictionary, LoadKeepsTheFirstOfRepeatedKeysAndSaveKeepsStoredOrder) {
  Dict d = loaded({{'A', 1}, {'B', 2}, {'A', 3}});
  EXPECT_EQ(d.size(), 2u);
  EXPECT_EQ(d.at('A'), 1);
  EXPECT_EQ(d.at('B'), 2);
  EXPECT_EQ(storedOf(d), (std::vector<Stored>{{'A', 1, 0, false}, {'B', 2, 0, false}, {'A', 3, 0, true}}));

  d['A'] = 5;
  d.erase('B');
  d.emplace('C', 7);
  d.onBeforeSerialize();
  EXPECT_EQ(storedOf(d), (std::vector<Stored>{{'A', 5, 0, false}, {'A', 3, 1, true}, {'C', 7, 2, false}}));

  // A key leaving the map takes every stored pair of it along.
  d.erase('A');
  d.onBeforeSerialize();
  EXPECT_EQ(storedOf(d), (std::vector<Stored>{{'C', 7, 0, false}}));
}

TEST_F(Dictionary, SaveStepTable) {
  // Saving what was only loaded keeps the pairs and values and renumbers from 0.
  Dict d = loaded({{'X', 1}, {'Y', 2}, {'X', 3}});
  for (Pair& p : d.serializedKvps) p.index = 9;
  d.onBeforeSerialize();
  EXPECT_EQ(storedOf(d), (std::vector<Stored>{{'X', 1, 0, false}, {'Y', 2, 1, false}, {'X', 3, 2, true}}));

  // Keys new to the map are appended after the stored pairs.
  d.emplace('P', 10);
  d.emplace('Q', 11);
  d.emplace('R', 12);
  d.onBeforeSerialize();
  ASSERT_EQ(d.serializedKvps.size(), 6u);
  EXPECT_EQ(d.serializedKvps[0].Key, 'X');
  EXPECT_EQ(d.serializedKvps[2].Key, 'X');
  std::set<char> appended;
  for (std::size_t i = 3; i < 6; ++i) {
    appended.insert(d.serializedKvps[i].Key);
    EXPECT_EQ(d.serializedKvps[i].index, static_cast<int>(i));
    EXPECT_EQ(d.serializedKvps[i].Value, d.at(d.serializedKvps[i].Key));
  }
  EXPECT_EQ(appended, (std::set<char>{'P', 'Q', 'R'}));

  // Empty lists and maps.
  Dict empty = loaded({});
  EXPECT_TRUE(empty.empty());
  d.clear();
  d.onBeforeSerialize();
  EXPECT_TRUE(d.serializedKvps.empty());
}

TEST_F(Dictionary, LoadingTwiceStartsFromAClearedMap) {
  Dict d = loaded({{'A', 1}});
  d.emplace('D', 4);
  d['A'] = 8;
  d.onAfterDeserialize();
  EXPECT_EQ(d.size(), 1u);
  EXPECT_EQ(d.at('A'), 1);
  EXPECT_FALSE(d.serializedKvps[0].isKeyRepeated);
}

TEST_F(Dictionary, ReferenceKeysComparersAndConversions) {
  // Pairs with an empty key reference are dropped by the load step.
  using Key = std::shared_ptr<const std::string>;
  SerializedDictionary<Key, int> refs;
  const Key a = std::make_shared<const std::string>("a");
  refs.serializedKvps.emplace_back(nullptr, 1);
  refs.serializedKvps.emplace_back(a, 2);
  refs.onAfterDeserialize();
  ASSERT_EQ(refs.serializedKvps.size(), 1u);
  EXPECT_EQ(refs.at(a), 2);

  // The save step matches stored pairs with the map's own key comparer.
  struct NoCaseHash {
    std::size_t operator()(const std::string& s) const {
      std::string l = s;
      std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return std::tolower(c); });
      return std::hash<std::string>()(l);
    }
  };
  struct NoCaseEqual {
    bool operator()(const std::string& x, const std::string& y) const {
      return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                        [](unsigned char p, unsigned char q) { return std::tolower(p) == std::tolower(q); });
    }
  };
  SerializedDictionary<std::string, int, NoCaseHash, NoCaseEqual> names;
  names.serializedKvps.emplace_back("Gold", 1);
  names.serializedKvps.emplace_back("GOLD", 2);
  names.onAfterDeserialize();
  EXPECT_EQ(names.size(), 1u);
  EXPECT_TRUE(names.serializedKvps[1].isKeyRepeated);
  names["gold"] = 3;
  names.onBeforeSerialize();
  ASSERT_EQ(names.serializedKvps.size(), 2u);
  EXPECT_EQ(names.serializedKvps[0].Value, 3);
  EXPECT_EQ(names.serializedKvps[1].Value, 2);

  Dict fresh;
  EXPECT_EQ(fresh.dividerPos, 0.33f);
  const Pair fromStd = std::pair<const char, int>{'K', 6};
  EXPECT_EQ(fromStd.Key, 'K');
  EXPECT_EQ(fromStd.index, 0);
  EXPECT_FALSE(fromStd.isKeyRepeated);
  const std::pair<char, int> back = fromStd;
  EXPECT_EQ(back, (std::pair<char, int>{'K', 6}));
}

}  // namespace
