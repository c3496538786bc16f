// The drop flights of the battle screen: 200 gold and log items in flight (popped out, flying to
// their counters), one frame, against 200 plain position tweens of as many objects, the engine's
// floor for the same motion. Each reports its heap allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "battle/hud/BattleHud.h"
#include "battle/hud/MetaDroppingRes.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float frameDelta = 1.f / 120;
// Long enough that no flight lands while the benchmark runs.
constexpr float endlessFlight = 1e6f;

void reportAllocations(benchmark::State& state, long long before) {
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(benchAllocations() - before) /
                                                      static_cast<double>(state.iterations()));
}

void BM_DropFlights(benchmark::State& state) {
  BenchEngine bench;
  game::ContentLoader::useContent(std::make_shared<game::ContentSet>());
  game::registerBattleHud();
  game::MetaDroppingRes& drops = *game::MetaDroppingRes::instance();
  drops.useItemTemplates();
  drops.resDroppingTransition->duration = 0.05f;
  drops.resFlyingTransition->duration = endlessFlight;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    const engine::Vector3 at{static_cast<float>(i % 20), static_cast<float>(i / 20), 0};
    if (i % 2 == 0)
      drops.dropGold(at, [] {});
    else
      drops.dropLog(at, [] {});
  }
  bench.steps(30, frameDelta);  // every pop-out over, every item flying
  const long long before = benchAllocations();
  for (auto _ : state) bench.engine->step(frameDelta);
  reportAllocations(state, before);
}

void BM_TweenOnly(benchmark::State& state) {
  BenchEngine bench;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    engine::Ref<engine::SceneObject> obj = engine::SceneObject::create("Item");
    obj->transform().setPosition({static_cast<float>(i % 20), static_cast<float>(i / 20), 0});
    engine::tween::move(obj->transform(), {0, 0, 0}, endlessFlight).setLink(*obj);
  }
  bench.steps(30, frameDelta);
  const long long before = benchAllocations();
  for (auto _ : state) bench.engine->step(frameDelta);
  reportAllocations(state, before);
}

}  // namespace

BENCHMARK(BM_DropFlights)->Arg(200);
BENCHMARK(BM_TweenOnly)->Arg(200);
