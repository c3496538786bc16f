// The battle's per-frame callbacks: a walk over 1,400 callbacks while 300 are removed and 300 added
// each frame (projectiles come and go), against the same 1,400 calls from a plain vector. Each
// reports its heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "AllocationCounter.h"
#include "battle/FrameCallbackList.h"

namespace {

using game::FrameCallback;
using game::FrameCallbackList;

constexpr int churn = 300;

struct Shot {
  std::uint64_t steps = 0;
  void tickFrame() { ++steps; }
};

void reportAllocations(benchmark::State& state, long long before) {
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(benchAllocations() - before) /
                                                      static_cast<double>(state.iterations()));
}

// Places in the list to take a callback from, drawn once from a fixed sequence so the timed loop
// does no drawing of its own.
std::vector<std::uint16_t> picks(std::size_t listed, std::size_t count) {
  std::vector<std::uint16_t> out(count);
  std::uint32_t s = 12345;
  for (std::uint16_t& p : out) {
    s = s * 1664525u + 1013904223u;
    p = static_cast<std::uint16_t>((s >> 8) % listed);
  }
  return out;
}

void BM_GameFrameCallbacks(benchmark::State& state) {
  const auto live = static_cast<std::size_t>(state.range(0));
  std::vector<Shot> shots(live + churn);
  std::vector<std::size_t> listed, idle;
  FrameCallbackList list;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    if (i < live) {
      list.add(FrameCallback::of<&Shot::tickFrame>(shots[i]));
      listed.push_back(i);
    } else {
      idle.push_back(i);
    }
  }
  const std::vector<std::uint16_t> places = picks(live, 64 * churn);
  std::size_t next = 0;
  auto frame = [&] {
    // 300 leave from anywhere in the list, 300 others join at its end.
    for (int i = 0; i < churn; ++i) {
      const std::size_t at = places[next];
      next = next + 1 == places.size() ? 0 : next + 1;
      const std::size_t gone = listed[at];
      listed[at] = idle[static_cast<std::size_t>(i)];
      idle[static_cast<std::size_t>(i)] = gone;
      list.remove(FrameCallback::of<&Shot::tickFrame>(shots[gone]));
      list.add(FrameCallback::of<&Shot::tickFrame>(shots[listed[at]]));
    }
    list.invoke();
  };
  for (int warm = 0; warm < 20; ++warm) frame();
  const long long before = benchAllocations();
  for (auto _ : state) {
    frame();
    benchmark::ClobberMemory();
  }
  reportAllocations(state, before);
  if (list.size() != live) state.SkipWithError("the list lost callbacks");
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(live));
}
BENCHMARK(BM_GameFrameCallbacks)->Arg(1400);

void BM_PlainCallbackLoop(benchmark::State& state) {
  const auto live = static_cast<std::size_t>(state.range(0));
  std::vector<Shot> shots(live);
  std::vector<FrameCallback> plain;
  for (Shot& s : shots) plain.push_back(FrameCallback::of<&Shot::tickFrame>(s));
  const long long before = benchAllocations();
  for (auto _ : state) {
    for (const FrameCallback& cb : plain) cb.invoke(cb.owner);
    benchmark::ClobberMemory();
  }
  reportAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(live));
}
BENCHMARK(BM_PlainCallbackLoop)->Arg(1400);

}  // namespace
