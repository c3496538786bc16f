// The stage map's tree field at rest: one Engine::step(1/120) of a running battle with a standing
// hero and a 1,100-tree map, against the same battle without trees in the same run. A tree field
// nothing touches should cost nothing a frame. Also the map's creation through the frame its trees
// arm their hit points.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "battle/BattleController.h"
#include "battle/support/BattleFixture.h"
#include "battle/support/BattleLoad.h"
#include "battle/support/MapFixture.h"
#include "battle/units/MapTree.h"
#include "battle/units/StageMap.h"
#include "core/Register.h"
#include "core/ResourceLoader.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "native/DesktopSdk.h"

namespace {

namespace load = game::testing::load;

constexpr float frameDelta = 1.f / 120;
constexpr int armFrames = 13;  // the trees' 0.1 s start-up at 1/120 s a frame, and one more

std::string stageMapPath() {
  return game::ResourceLoader::joinPath({game::ResourcePaths::stageMaps, game::ResourceLoader::detail::stageMapName(1)});
}

/// A headless engine running a battle on stage 1, whose map template holds trees trees.
struct MapBattle : BenchEngine {
  game::BattleController* controller = nullptr;

  explicit MapBattle(int trees) {
    native::DesktopSdk::install();
    game::registerCore();
    game::testing::buildBattleScene();
    game::testing::addBuildingAssets();
    registerMap(trees);
    controller = &::engine::SceneObject::create("BattleController")->addComponent<game::BattleController>();
    for (int i = 0; i < 600 && controller->time <= 0; ++i) engine->step(frameDelta);
    game::testing::makeHeroBody(load::heroPosition());
    for (int i = 0; i < 120; ++i) engine->step(frameDelta);
  }
  /// The map template of trees trees, at path (stage 1's map by default).
  static void registerMap(int trees, const std::string& path = stageMapPath()) {
    ::engine::Resources::registerTemplate(
        path,
        [trees](::engine::SceneObject& root) {
          auto& map = root.addComponent<game::StageMap>();
          for (int i = 0; i < trees; ++i)
            map.listMapTree.emplace_back(game::testing::makeTree(load::treePosition(i), &root.transform()));
        });
  }
};

void reportAllocations(benchmark::State& state, long long before) {
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(benchAllocations() - before) /
                                                      static_cast<double>(state.iterations()));
}

void runIdle(benchmark::State& state, int trees) {
  MapBattle battle(trees);
  const game::StageMap* map = battle.controller->stageMap.get();
  if (!map || static_cast<int>(map->listMapTree.size()) != trees) {
    state.SkipWithError("the map does not hold its trees");
    return;
  }
  const float startTime = battle.controller->time;
  const long long before = benchAllocations();
  for (auto _ : state) battle.engine->step(frameDelta);
  reportAllocations(state, before);
  state.counters["trees"] = static_cast<double>(map->listMapTree.size());
  // The battle clock, and every callback on it, ran in each measured frame.
  state.counters["battleSeconds"] = battle.controller->time - startTime;
  if (battle.controller->time <= startTime) state.SkipWithError("the battle clock did not run");
}

void BM_BattleSceneNoTrees(benchmark::State& state) { runIdle(state, 0); }
BENCHMARK(BM_BattleSceneNoTrees)->Unit(benchmark::kMicrosecond);

void BM_TreeFieldIdle(benchmark::State& state) { runIdle(state, load::trees); }
BENCHMARK(BM_TreeFieldIdle)->Unit(benchmark::kMicrosecond);

/// Creating the map from its template under the gameplay container, then the frames up to the
/// one in which every tree has armed its hit points.
void BM_StageMapLoad(benchmark::State& state) {
  MapBattle battle(0);
  MapBattle::registerMap(load::trees, "bench/StageMapFull");
  const auto tpl = engine::Resources::loadTemplate<game::StageMap>("bench/StageMapFull");
  int armed = 0;
  for (auto _ : state) {
    engine::Ref<game::StageMap> map = engine::instantiate(tpl, nullptr);
    for (int i = 0; i < armFrames; ++i) battle.engine->step(frameDelta);
    state.PauseTiming();
    armed = 0;
    for (const engine::Ref<game::MapTree>& tree : map->listMapTree) armed += tree->isArmed() ? 1 : 0;
    engine::destroyImmediate(map->object());
    state.ResumeTiming();
  }
  state.counters["armed"] = armed;
}
BENCHMARK(BM_StageMapLoad)->Unit(benchmark::kMillisecond);

}  // namespace
