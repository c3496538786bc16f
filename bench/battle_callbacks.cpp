// The battle's per-frame callbacks: a walk over 1,400 callbacks while 300 are removed and 300 added
// each frame (projectiles come and go), against the same 1,400 calls from a plain vector, and for
// scale the same churn on a plain vector (removal by a search from the back and an erase). Each
// reports its heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "AllocationCounter.h"
#include "battle/FrameCallbackList.h"

namespace {

using game::FrameCallback;
using game::FrameCallbackList;

constexpr std::size_t churn = 300;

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

// 1,400 shots listed and 300 idle; each frame 300 listed ones, from anywhere in the list, leave
// and 300 idle ones join at its end.
struct Churn {
  explicit Churn(std::size_t live) : shots(live + churn), places(picks(live, 64 * churn)) {
    for (std::size_t i = 0; i < shots.size(); ++i) (i < live ? listed : idle).push_back(i);
  }
  FrameCallback callback(std::size_t shot) { return FrameCallback::of<&Shot::tickFrame>(shots[shot]); }
  template <class Remove, class Add>
  void frame(Remove&& remove, Add&& add) {
    for (std::size_t i = 0; i < churn; ++i) {
      const std::size_t at = places[next];
      next = next + 1 == places.size() ? 0 : next + 1;
      const std::size_t gone = listed[at];
      listed[at] = idle[i];
      idle[i] = gone;
      remove(callback(gone));
      add(callback(listed[at]));
    }
  }
  std::vector<Shot> shots;
  std::vector<std::size_t> listed, idle;
  std::vector<std::uint16_t> places;
  std::size_t next = 0;
};

void BM_GameFrameCallbacks(benchmark::State& state) {
  const auto live = static_cast<std::size_t>(state.range(0));
  Churn churnOf(live);
  FrameCallbackList list;
  for (std::size_t shot : churnOf.listed) list.add(churnOf.callback(shot));
  auto frame = [&] {
    churnOf.frame([&](FrameCallback cb) { list.remove(cb); }, [&](FrameCallback cb) { list.add(cb); });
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

void BM_PlainVectorChurn(benchmark::State& state) {
  const auto live = static_cast<std::size_t>(state.range(0));
  Churn churnOf(live);
  std::vector<FrameCallback> plain;
  plain.reserve(live + churn);
  for (std::size_t shot : churnOf.listed) plain.push_back(churnOf.callback(shot));
  auto removeLast = [&](FrameCallback cb) {
    for (std::size_t k = plain.size(); k-- > 0;)
      if (plain[k] == cb) {
        plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(k));
        return;
      }
  };
  const long long before = benchAllocations();
  for (auto _ : state) {
    churnOf.frame(removeLast, [&](FrameCallback cb) { plain.push_back(cb); });
    for (const FrameCallback& cb : plain) cb.invoke(cb.owner);
    benchmark::ClobberMemory();
  }
  reportAllocations(state, before);
  if (plain.size() != live) state.SkipWithError("the list lost callbacks");
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(live));
}
BENCHMARK(BM_PlainVectorChurn)->Arg(1400);

}  // namespace
