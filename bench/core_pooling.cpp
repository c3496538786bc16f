// Pulling a warm copy from a pool and pushing it back, against making and destroying a copy of the
// same template. Each benchmark reports its heap allocations per iteration.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "AllocationCounter.h"
#include "core/ObjectPooler.h"
#include "core/PoolerFactory.h"
#include "core/Register.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneRegistry.h"
#include "engine/io/Resources.h"

namespace {
using namespace engine;

// A projectile-sized copy: a root that hears its enables and a child with its own behaviour.
struct Part : Behaviour {
  int enables = 0;

 protected:
  void onEnable() override { ++enables; }
};

struct BenchWorld {
  BenchWorld() : engine(config()) {
    engine.scenes().createEmpty("Bench");
    game::registerCore();
    Resources::registerTemplate("Bench/Shot", [](SceneObject& root) {
      root.addComponent<Part>();
      SceneObject::create("Trail", &root.transform())->addComponent<Part>();
    });
    shot = Resources::load<Template>("Bench/Shot");
  }
  static EngineConfig config() {
    EngineConfig c;
    c.testing = true;
    return c;
  }
  Engine engine;
  Asset<Template> shot;
};

void reportAllocations(benchmark::State& state, long long before) {
  state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(benchAllocations() - before) /
                                                     static_cast<double>(state.iterations()));
}

// Fills the pool to the asked number of idle copies (it starts with 5), then pulls the most
// recently returned copy and pushes it back.
void pullPush(benchmark::State& state, game::ObjectPooler& pool) {
  std::vector<Ref<SceneObject>> out;
  for (int i = 0; i < state.range(0); ++i) out.push_back(pool.pullObject(true));
  for (auto& copy : out) pool.pushObject(*copy, 0);
  if (static_cast<std::int64_t>(pool.pooledObjects.size()) != state.range(0)) state.SkipWithError("pool not filled");
  const long long before = benchAllocations();
  for (auto _ : state) {
    Ref<SceneObject> copy = pool.pullObject(true);
    pool.pushObject(*copy, 0);
    benchmark::DoNotOptimize(copy);
  }
  reportAllocations(state, before);
}

// Pulled copies stay under the pooler (the default depot).
void BM_PoolPullPush(benchmark::State& state) {
  BenchWorld world;
  pullPush(state, *game::PoolerFactory::spawnPooler(world.shot, nullptr));
}
BENCHMARK(BM_PoolPullPush)->Arg(5)->Arg(1000);

// Pulled copies go under another object, so every pull and push also moves a copy between parents
// keeping its world position.
void BM_PoolPullPushElsewhere(benchmark::State& state) {
  BenchWorld world;
  Ref<SceneObject> battlefield = SceneObject::create("Battlefield");
  pullPush(state, *game::PoolerFactory::spawnPoolerWithExternalDepot(world.shot, nullptr, {}, battlefield->transform()));
}
BENCHMARK(BM_PoolPullPushElsewhere)->Arg(5)->Arg(1000);

void BM_InstantiateDestroy(benchmark::State& state) {
  BenchWorld world;
  destroyImmediate(*instantiate(world.shot));  // warm
  const long long before = benchAllocations();
  for (auto _ : state) {
    Ref<SceneObject> copy = instantiate(world.shot);
    destroyImmediate(*copy);
  }
  reportAllocations(state, before);
}
BENCHMARK(BM_InstantiateDestroy);

}  // namespace
