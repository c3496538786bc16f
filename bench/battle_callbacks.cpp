// The battle's per-frame callbacks: a walk over 1,400 callbacks while 300 are removed and 300 added
// each frame (projectiles come and go), against the same 1,400 calls from a plain vector. The game
// side removes by the handles add gave, as the battle's projectiles do; for scale the same churn
// removing by callback value, and on a plain vector (removal by a search from the back and an
// erase). The churn is drawn before the timed loop, so the loop does only the list's own work. Each
// reports its heap allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "AllocationCounter.h"
#include "battle/FrameCallbackList.h"

namespace {

using game::FrameCallback;
using game::FrameCallbackHandle;
using game::FrameCallbackList;

constexpr std::size_t churn = 300;
constexpr std::size_t cycleFrames = 32;

struct Shot {
  std::uint64_t steps = 0;
  void tickFrame() { ++steps; }
};

void reportAllocations(benchmark::State& state, long long before) {
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(benchAllocations() - before) /
                                                      static_cast<double>(state.iterations()));
}

// One shot leaves the list and another joins at its end.
struct Move {
  std::uint16_t leaving;
  std::uint16_t joining;
};

// `live` shots listed and 300 idle. Each frame 300 listed ones, from anywhere in the list, leave
// and the 300 idle ones join. The frames form a cycle: the last one takes back exactly the shots
// idle at the start (the one before it leaves them listed), so the cycle ends with the shots it
// began with listed and repeats for as long as the benchmark runs.
struct Churn {
  explicit Churn(std::size_t live) : shots(live + churn) {
    std::vector<std::uint16_t> listed, idle;
    for (std::size_t i = 0; i < shots.size(); ++i) (i < live ? listed : idle).push_back(static_cast<std::uint16_t>(i));
    const std::vector<std::uint16_t> firstIdle = idle;
    auto firstIdleShot = [&](std::uint16_t shot) { return shot >= live; };
    std::uint32_t s = 12345;
    auto draw = [&] {
      s = s * 1664525u + 1013904223u;
      return static_cast<std::size_t>((s >> 8) % live);
    };
    for (std::size_t frame = 0; frame < cycleFrames; ++frame) {
      for (std::size_t i = 0; i < churn; ++i) {
        std::size_t at = 0;
        if (frame + 1 == cycleFrames) {
          while (listed[at] != firstIdle[i]) ++at;
        } else {
          do at = draw();
          while (frame + 2 == cycleFrames && firstIdleShot(listed[at]));
        }
        moves.push_back({listed[at], idle[i]});
        listed[at] = idle[i];
        idle[i] = moves.back().leaving;
      }
    }
  }
  FrameCallback callback(std::size_t shot) { return FrameCallback::of<&Shot::tickFrame>(shots[shot]); }
  /// The moves of the next frame of the cycle.
  const Move* frame() {
    const Move* first = moves.data() + next * churn;
    next = next + 1 == cycleFrames ? 0 : next + 1;
    return first;
  }
  std::vector<Shot> shots;
  std::vector<Move> moves;  // cycleFrames x churn
  std::size_t next = 0;
};

// Warms up over two cycles, then times whole frames: the moves, then the walk.
template <class Frame>
void runFrames(benchmark::State& state, Frame&& frame) {
  for (std::size_t warm = 0; warm < 2 * cycleFrames; ++warm) frame();
  const long long before = benchAllocations();
  for (auto _ : state) {
    frame();
    benchmark::ClobberMemory();
  }
  reportAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_GameFrameCallbacks(benchmark::State& state) {
  const auto live = static_cast<std::size_t>(state.range(0));
  Churn churnOf(live);
  FrameCallbackList list;
  std::vector<FrameCallbackHandle> handles(churnOf.shots.size());
  for (std::size_t shot = 0; shot < live; ++shot) handles[shot] = list.add(churnOf.callback(shot));
  runFrames(state, [&] {
    const Move* moves = churnOf.frame();
    for (std::size_t i = 0; i < churn; ++i) {
      list.remove(handles[moves[i].leaving]);
      handles[moves[i].joining] = list.add(churnOf.callback(moves[i].joining));
    }
    list.invoke();
  });
  if (list.size() != live) state.SkipWithError("the list lost callbacks");
}
BENCHMARK(BM_GameFrameCallbacks)->Arg(1400);

void BM_GameFrameCallbacksByValue(benchmark::State& state) {
  const auto live = static_cast<std::size_t>(state.range(0));
  Churn churnOf(live);
  FrameCallbackList list;
  for (std::size_t shot = 0; shot < live; ++shot) list.add(churnOf.callback(shot));
  runFrames(state, [&] {
    const Move* moves = churnOf.frame();
    for (std::size_t i = 0; i < churn; ++i) {
      list.remove(churnOf.callback(moves[i].leaving));
      list.add(churnOf.callback(moves[i].joining));
    }
    list.invoke();
  });
  if (list.size() != live) state.SkipWithError("the list lost callbacks");
}
BENCHMARK(BM_GameFrameCallbacksByValue)->Arg(1400);

void BM_PlainCallbackLoop(benchmark::State& state) {
  const auto live = static_cast<std::size_t>(state.range(0));
  std::vector<Shot> shots(live);
  std::vector<FrameCallback> plain;
  for (Shot& s : shots) plain.push_back(FrameCallback::of<&Shot::tickFrame>(s));
  runFrames(state, [&] {
    for (const FrameCallback& cb : plain) cb.invoke(cb.owner);
  });
}
BENCHMARK(BM_PlainCallbackLoop)->Arg(1400);

void BM_PlainVectorChurn(benchmark::State& state) {
  const auto live = static_cast<std::size_t>(state.range(0));
  Churn churnOf(live);
  std::vector<FrameCallback> plain;
  plain.reserve(live + churn);
  for (std::size_t shot = 0; shot < live; ++shot) plain.push_back(churnOf.callback(shot));
  auto removeLast = [&](FrameCallback cb) {
    for (std::size_t k = plain.size(); k-- > 0;)
      if (plain[k] == cb) {
        plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(k));
        return;
      }
  };
  runFrames(state, [&] {
    const Move* moves = churnOf.frame();
    for (std::size_t i = 0; i < churn; ++i) {
      removeLast(churnOf.callback(moves[i].leaving));
      plain.push_back(churnOf.callback(moves[i].joining));
    }
    for (const FrameCallback& cb : plain) cb.invoke(cb.owner);
  });
  if (plain.size() != live) state.SkipWithError("the list lost callbacks");
}
BENCHMARK(BM_PlainVectorChurn)->Arg(1400);

}  // namespace
