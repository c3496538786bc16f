// Enemies chasing: 200 zombies (half of them wood raiders, which publish their move event every
// frame) re-aiming at a quarry that circles through them, their chase phases flipping, with the
// hit-flash check of every frame and their model skeletons ticking. One Engine::step(1/120) of the
// headless battle, with the heap allocations per steady-state frame: the enemies' own steps make
// none; what is left is the trigger world's contact bookkeeping as the crowd mills about.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/support/BattleFixture.h"
#include "battle/support/EnemyFakes.h"
#include "battle/support/LoadBattle.h"
#include "battle/units/EnemyWood.h"
#include "core/Register.h"
#include "engine/core/Object.h"
#include "native/DesktopSdk.h"

namespace {

constexpr float frameDelta = 1.f / 120;
constexpr int enemyCount = 200;
constexpr float ringRadius = 20;
constexpr float quarryRadius = 6;
// Ten seconds: every chase phase has flipped several times and the callback lists are at size.
constexpr int warmFrames = 1200;

/// Circles the origin once every 8 battle seconds.
class Circler final : public engine::Behaviour {
 protected:
  void update() override {
    const float angle = game::BattleSession::timeGetter()() * 0.785f;
    object().transform().setPosition({quarryRadius * std::cos(angle), quarryRadius * std::sin(angle), 0});
  }
};

void BM_EnemiesChasing(benchmark::State& state) {
  BenchEngine bench;
  native::DesktopSdk::install();
  game::registerCore();
  game::testing::buildBattleScene();
  auto& controller = engine::SceneObject::create("BattleController")->addComponent<game::BattleController>();
  for (int i = 0; i < 600 && controller.time <= 0; ++i) bench.engine->step(frameDelta);

  constexpr int plainId = 900, woodId = 901;
  game::testing::registerTestEnemy(plainId, 0, [](engine::SceneObject& root) -> game::Enemy& {
    return root.addComponent<game::Enemy>();
  });
  game::testing::registerTestEnemy(woodId, 0, [](engine::SceneObject& root) -> game::Enemy& {
    return root.addComponent<game::EnemyWood>();
  });
  engine::Ref<engine::SceneObject> quarryObject = engine::SceneObject::create("Quarry");
  quarryObject->addComponent<Circler>();
  engine::SceneObject::create("Life", &quarryObject->transform());
  auto& quarry = quarryObject->addComponent<game::testing::LoadTree>();
  quarry.init(1e9f);
  std::vector<engine::Ref<game::Enemy>> enemies;
  for (int i = 0; i < enemyCount; ++i) {
    const float angle = 6.2832f * static_cast<float>(i) / enemyCount;
    engine::Ref<game::Enemy> enemy = controller.spawnEnemy(
        i % 2 ? woodId : plainId, {ringRadius * std::cos(angle), ringRadius * std::sin(angle), 0});
    if (enemy) enemy->setAttackingTarget(&quarry);
    enemies.push_back(enemy);
  }
  bench.steps(warmFrames, frameDelta);
  const long long before = benchAllocations();
  for (auto _ : state) bench.engine->step(frameDelta);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(benchAllocations() - before) / static_cast<double>(state.iterations()));
  state.counters["enemies"] = static_cast<double>(controller.listEnemy.size());
}
BENCHMARK(BM_EnemiesChasing)->Unit(benchmark::kMillisecond);

}  // namespace
