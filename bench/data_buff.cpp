// Buff table reads and buff lines. A battle stat reads its buff sums afresh on every rebuild, so
// the entity-and-stat lookup must cost no more than a lookup with a key made once, and allocate
// nothing; the baseline is that same lookup with the key text built before the loop.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "battle/BuffTable.h"
#include "core/ValueIncrement.h"
#include "data/BuffKey.h"
#include "data/BuffTextFormatter.h"
#include "data/config/BuffConditionType.h"
#include "data/config/BuildingType.h"

namespace {
using namespace game;

/// 200 entries of every key shape: 150 entity-and-stat keys (HeroAtk among them), then 50 with a
/// building type and a condition.
BuffTable makeTable() {
  BuffTable table;
  int n = 0;
  for (int e = 0; e < 8 && n < 150; ++e)
    for (int s = 0; s < 32 && n < 150; ++s, ++n)
      table.stack(BuffTextFormatter::buildTargetKey(static_cast<BuffEntity>(e), static_cast<StatType>(s)),
                  BuffValue(static_cast<float>(n), 0.01f));
  for (int i = 0; n < 200; ++i, ++n)
    table.stack(BuffTextFormatter::buildTargetKey(BuffEntity::Building, static_cast<StatType>(i % 32),
                                                  static_cast<BuildingType>(i % 12),
                                                  static_cast<BuffConditionType>(i % 22)),
                BuffValue(1, 0));
  return table;
}

template <class Lookup>
void runLookup(benchmark::State& state, Lookup lookup) {
  const BuffTable table = makeTable();
  if (table.size() != 200 || lookup(table) == BuffValue::zero) state.SkipWithError("table not as described");
  const long long before = benchAllocations();
  for (auto _ : state) {
    BuffValue v = lookup(table);
    benchmark::DoNotOptimize(v);
  }
  state.counters["allocs/lookup"] =
      static_cast<double>(benchAllocations() - before) / static_cast<double>(state.iterations());
}

void BM_BuffLookup(benchmark::State& state) {
  runLookup(state, [](const BuffTable& t) { return t.getBuffValue(BuffEntity::Hero, StatType::Atk); });
}
BENCHMARK(BM_BuffLookup);

void BM_BuffLookupPrebuiltKey(benchmark::State& state) {
  const std::string key = BuffTextFormatter::buildTargetKey(BuffEntity::Hero, StatType::Atk);
  runLookup(state, [&key](const BuffTable& t) { return t.getBuffValue(key); });
}
BENCHMARK(BM_BuffLookupPrebuiltKey);

void BM_BuffGrowthLine(benchmark::State& state) {
  const ValueIncrement value(0.1f, true, 0.05f, 1);
  const Pair<std::string> pair = BuffTextFormatter::getBuffDescKeyPair({BuffEntity::Hero, StatType::Atk});
  const BuffFormatOption option{false, true, "#FFD700"};
  for (auto _ : state) {
    std::string line = BuffTextFormatter::getStringGrowthBuffEffect(value, pair, 7, option);
    benchmark::DoNotOptimize(line);
  }
}
BENCHMARK(BM_BuffGrowthLine);

}  // namespace
