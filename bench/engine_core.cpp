// Frame, behaviour-update and routine-resume costs of the engine core.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneRegistry.h"

#include "AllocationCounter.h"

namespace {
using namespace engine;

// Measures a frame of the engine with many updating behaviours, many idle ones or many suspended
// routines, and separately the start of a routine. The virtual-call and plain-loop benchmarks do
// comparable additions without the engine, as figures to compare against. The engine benchmarks
// build a Fresh, step it untimed to settle, read the allocation counter and only then enter the
// timed loop.
struct Work {
  float value = 0;
};

struct VirtualBase {
  virtual ~VirtualBase() = default;
  virtual void tick() = 0;
};
// Four classes, spread over the objects as behaviours of a scene are, so the compiler cannot
// turn the call into a direct or inlined one.
template <int K>
struct VirtualImpl final : VirtualBase {
  // Borrowed: it points into the benchmark's work vector, which has to outlive this object.
  Work* w;
  explicit VirtualImpl(Work* work) : w(work) {}
  void tick() override { w->value += static_cast<float>(K); }
};
std::unique_ptr<VirtualBase> makeVirtual(int i, Work* w) {
  switch (i % 4) {
    case 0: return std::make_unique<VirtualImpl<1>>(w);
    case 1: return std::make_unique<VirtualImpl<2>>(w);
    case 2: return std::make_unique<VirtualImpl<3>>(w);
    default: return std::make_unique<VirtualImpl<4>>(w);
  }
}

struct Ticker final : Behaviour {
  // Null until the benchmark sets it right after addComponent. update() does not check it, so it
  // must be set before the first step.
  Work* w = nullptr;
  void update() override { w->value += 1.f; }
};

// Overrides nothing, so it serves as an idle component and as a bare host for routines.
struct Quiet final : Behaviour {};

struct Fresh {
  Fresh() : engine(makeConfig()) {
    log::setStderrEnabled(false);
    engine.scenes().createEmpty("Bench");
  }
  // Static because the initialiser list calls it before the engine member exists.
  static EngineConfig makeConfig() {
    EngineConfig c;
    c.testing = true;
    c.seed = 1;
    return c;
  }
  Engine engine;
};

void BM_VirtualCallBaseline(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  // Sized once and never grown, since pointers to its elements are handed out below and a
  // reallocation would leave them dangling.
  std::vector<Work> work(static_cast<std::size_t>(n));
  std::vector<std::unique_ptr<VirtualBase>> objects;
  for (int i = 0; i < n; ++i) objects.push_back(makeVirtual(i, &work[static_cast<std::size_t>(i)]));
  for (auto _ : state) {
    for (auto& o : objects) o->tick();
    benchmark::ClobberMemory();
  }
  // One item is one tick, so the reported rate is per object and runs with 100 and 10000 objects
  // can be compared.
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_VirtualCallBaseline)->Arg(100)->Arg(10000);

// The same work with no call at all: the floor under every dispatch.
void BM_PlainLoopFloor(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<Work> work(static_cast<std::size_t>(n));
  std::vector<Work*> targets;
  for (auto& w : work) targets.push_back(&w);
  for (auto _ : state) {
    // Reaches each value through a pointer, as the virtual version does, so the memory access
    // stays alike and only the call is gone.
    for (Work* w : targets) w->value += 1.f;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PlainLoopFloor)->Arg(100)->Arg(10000);

void BM_BehaviourUpdate(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Fresh f;
  std::vector<Work> work(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    SceneObject::create("t")->addComponent<Ticker>().w = &work[static_cast<std::size_t>(i)];
  // Two untimed frames keep whatever the behaviours' first frames cost out of both the timing and
  // the allocation count.
  f.engine.step(1.f / 60);
  f.engine.step(1.f / 60);
  long long before = benchAllocations();
  for (auto _ : state) f.engine.step(1.f / 60);
  state.counters["allocs/frame"] =
      static_cast<double>(benchAllocations() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_BehaviourUpdate)->Arg(100)->Arg(10000);

void BM_EmptyFrame(benchmark::State& state) {
  Fresh f;
  // The frame is empty of work, not of objects: 10000 behaviours exist, none of which overrides
  // update().
  for (int i = 0; i < 10000; ++i) SceneObject::create("q")->addComponent<Quiet>();
  f.engine.step(1.f / 60);
  long long before = benchAllocations();
  for (auto _ : state) f.engine.step(1.f / 60);
  state.counters["allocs/frame"] =
      static_cast<double>(benchAllocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EmptyFrame);

// Never finishes: each resume runs round the loop to the next co_await, so a started routine stays
// suspended between frames for the whole run.
Routine waitForever() {
  for (;;) co_await nextFrame();
}

void BM_RoutineResume(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Fresh f;
  auto& host = SceneObject::create("host")->addComponent<Quiet>();
  for (int i = 0; i < n; ++i) host.startRoutine(waitForever());
  f.engine.step(1.f / 60);
  f.engine.step(1.f / 60);
  long long before = benchAllocations();
  // One step resumes each of the n routines once, which is why the items processed are iterations
  // times n.
  for (auto _ : state) f.engine.step(1.f / 60);
  state.counters["allocs/frame"] =
      static_cast<double>(benchAllocations() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RoutineResume)->Arg(10000);

// Ends on its first resume, so routines started before a step can be cleared by that one step.
Routine oneFrame() { co_await nextFrame(); }

void BM_RoutineStart(benchmark::State& state) {
  Fresh f;
  auto& host = SceneObject::create("host")->addComponent<Quiet>();
  // Starts a batch and lets it finish before the counter is read, so memory set up by the first
  // starts is not counted.
  for (int i = 0; i < 64; ++i) host.startRoutine(oneFrame());
  f.engine.step(1.f / 60);
  long long before = benchAllocations();
  int started = 0;
  for (auto _ : state) {
    host.startRoutine(oneFrame());
    // Steps the engine after every 1000 starts so that waiting routines do not pile up without
    // limit; 2500 iterations step twice and leave 500 waiting. Pausing stops only the clock:
    // allocations made by this step still enter allocs/start.
    if (++started == 1000) {
      state.PauseTiming();
      f.engine.step(1.f / 60);
      started = 0;
      state.ResumeTiming();
    }
  }
  state.counters["allocs/start"] =
      static_cast<double>(benchAllocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RoutineStart);

}  // namespace

