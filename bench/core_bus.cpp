// One event raised to many listeners, against the floor of as many direct virtual calls.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "core/EventBus.h"
#include "engine/core/Engine.h"

#include "AllocationCounter.h"

namespace {

// Compares raising a Hit through the static EventBus with calling equivalent handlers through a
// plain base pointer. Both sides pick the class of listener i by i % 4 and run with 1, 10 and 100
// listeners, so results with equal arguments can be set side by side. The bus side builds an
// engine first, registers its listeners, and removes them again before shutting the engine down;
// the direct side needs no such setup.
struct Hit {
  int value = 0;
  float amount = 0;
};

// Listeners of a few classes, as on a real bus, so neither side gets its calls devirtualised.
template <int K>
struct Listener : game::IEventListener<Hit> {
  // The factor K makes the four bodies differ: a Hit of value 1 adds 1, 2, 3 or 4 depending on the
  // class.
  void onEvent(Hit e) override { total += e.value * K; }
  long long total = 0;
};

// The same work behind a plain virtual call.
struct Plain {
  // Virtual because the listeners are deleted through a unique_ptr to Plain.
  virtual ~Plain() = default;
  virtual void onEvent(Hit e) = 0;
};
template <int K>
struct PlainListener : Plain {
  void onEvent(Hit e) override { total += e.value * K; }
  long long total = 0;
};

// Cycles through the classes by index: 10 listeners give three each of the first two classes and
// two each of the others.
std::unique_ptr<game::IEventListener<Hit>> makeListener(int i) {
  switch (i % 4) {
    case 0: return std::make_unique<Listener<1>>();
    case 1: return std::make_unique<Listener<2>>();
    case 2: return std::make_unique<Listener<3>>();
    default: return std::make_unique<Listener<4>>();
  }
}
std::unique_ptr<Plain> makePlain(int i) {
  switch (i % 4) {
    case 0: return std::make_unique<PlainListener<1>>();
    case 1: return std::make_unique<PlainListener<2>>();
    case 2: return std::make_unique<PlainListener<3>>();
    default: return std::make_unique<PlainListener<4>>();
  }
}

void BM_EventDispatch(benchmark::State& state) {
  engine::EngineConfig config;
  config.testing = true;
  config.seed = 1;
  engine::Engine eng(config);
  const int n = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<game::IEventListener<Hit>>> listeners;
  for (int i = 0; i < n; ++i) {
    listeners.push_back(makeListener(i));
    game::EventBus::addListener<Hit>(*listeners.back());
  }
  Hit hit{1, 2.f};
  // Raised once before the counter is read, so anything allocated only on a first dispatch is not
  // charged to the loop.
  game::EventBus::triggerEvent(hit);  // warm
  const long long before = benchAllocations();
  for (auto _ : state) {
    game::EventBus::triggerEvent(hit);
    benchmark::ClobberMemory();
  }
  state.counters["allocs_per_dispatch"] =
      static_cast<double>(benchAllocations() - before) / static_cast<double>(state.iterations());
  // The bus was given references to objects the vector owns, so they are taken off it while both
  // they and the engine are still alive.
  for (auto& l : listeners) game::EventBus::removeListener<Hit>(*l);
  eng.shutdown();
}
BENCHMARK(BM_EventDispatch)->Arg(1)->Arg(10)->Arg(100);

void BM_DirectCallBaseline(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<Plain>> owned;
  std::vector<Plain*> listeners;
  for (int i = 0; i < n; ++i) {
    owned.push_back(makePlain(i));
    // The timed loop walks bare pointers; owned keeps the objects alive until the function
    // returns.
    listeners.push_back(owned.back().get());
  }
  benchmark::DoNotOptimize(listeners.data());
  Hit hit{1, 2.f};
  for (auto _ : state) {
    for (Plain* l : listeners) l->onEvent(hit);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DirectCallBaseline)->Arg(1)->Arg(10)->Arg(100);

}  // namespace

