// Tween advance and creation costs, with a count of heap allocations.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

#include "AllocationCounter.h"

namespace {
using namespace engine;

// Measures three costs: an engine step with no tweens, a step that drives many tweens, and the
// creation of a tween. Each benchmark builds its own engine from a shared testing config with seed
// 1, so runs start alike. The two tween benchmarks warm up first, then take differences of a
// running allocation count, so only allocations made after the warm-up are reported.
EngineConfig benchConfig() {
  EngineConfig c;
  c.testing = true;
  c.seed = 1;
  return c;
}

void BM_EmptyEngineStep(benchmark::State& state) {
  Engine engine(benchConfig());
  // Ten untimed steps keep whatever the first frames cost out of the result.
  for (int i = 0; i < 10; ++i) engine.step(1.f / 60);
  for (auto _ : state) engine.step(1.f / 60);
}
BENCHMARK(BM_EmptyEngineStep);

void BM_TweenUpdate(benchmark::State& state) {
  Engine engine(benchConfig());
  tween::init({1000, 200, tween::Ease::OutQuad});
  const int n = static_cast<int>(state.range(0));
  // Sized once and never grown, because the lambdas below keep raw pointers to its elements.
  std::vector<float> values(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    float* v = &values[static_cast<std::size_t>(i)];
    // The last argument runs from 1.0 at i = 0 to 1.999 at i = 999, so no long run of tweens
    // shares one value.
    tween::to([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 1.f + 0.001f * static_cast<float>(i))
        .setLoops(-1, tween::LoopType::Yoyo);
  }
  for (int i = 0; i < 10; ++i) engine.step(1.f / 60);
  // Read after the warm-up steps, so setup allocations are not charged to the loop.
  long long before = benchAllocations();
  std::int64_t steps = 0;
  for (auto _ : state) {
    engine.step(1.f / 60);
    ++steps;
  }
  long long allocs = benchAllocations() - before;
  state.counters["allocs_per_step"] = static_cast<double>(allocs) / static_cast<double>(std::max<std::int64_t>(steps, 1));
  // The rate is n times iterations over elapsed time, then inverted into seconds per tween: 1000
  // tweens in a 50 microsecond step give 5e-8, or 50 ns. The step's fixed cost is included.
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_TweenUpdate)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_TweenCreate(benchmark::State& state) {
  Engine engine(benchConfig());
  tween::init({1000, 200, tween::Ease::OutQuad});
  float value = 0;
  float* v = &value;
  constexpr int Batch = 1000;
  // Warm the pool and the lists.
  for (int i = 0; i < Batch; ++i) tween::to([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 1.f);
  tween::killAll();
  long long allocs = 0;
  int inBatch = 0;
  long long before = benchAllocations();
  for (auto _ : state) {
    benchmark::DoNotOptimize(tween::to([v] { return *v; }, [v](float x) { *v = x; }, 1.f, 1.f));
    if (++inBatch == Batch) {
      state.PauseTiming();
      // The count is taken before killAll and restarted after it, so allocations made by the
      // cleanup are left out.
      allocs += benchAllocations() - before;
      tween::killAll();
      inBatch = 0;
      before = benchAllocations();
      state.ResumeTiming();
    }
  }
  // Adds the last, partly filled batch. If the loop ended exactly on a batch, before was just
  // reset and little or nothing is added.
  allocs += benchAllocations() - before;
  state.counters["allocs_per_create"] =
      static_cast<double>(allocs) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_TweenCreate);

}  // namespace
