// The battle's worst frame (1 hero, 3 pets, 40 bots, 300 enemies, 300 projectiles in flight,
// 1,100 trees): one Engine::step(1/120) of the headless battle, against the same objects and
// colliders moved the same way by one plain behaviour, the engine's own floor for that scene.
// Each reports its heap allocations per steady-state frame. BM_BattleFrameUnits runs the same load
// with the real unit classes (hero, pets, bots (half of them archers), plain and raiding enemies, stage map, home,
// bonfire, forts and wall ring) in place of the fakes. BM_BattleFrameStage1 runs it in the game's
// own battle scene on stage 1 as shipped: the content set, the unit and map templates of the
// descriptors, the stage's map with its trees and slots, the HUD.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

#include "AllocationCounter.h"
#include "BenchEngine.h"
#include "battle/BattleController.h"
#include "battle/Player.h"
#include "battle/PlayerMain.h"
#include "battle/Register.h"
#include "battle/units/Enemy.h"
#include "battle/units/MapBuilding.h"
#include "battle/units/Register.h"
#include "battle/units/StageMap.h"
#include "core/SceneTransition.h"
#include "data/HeroProgressData.h"
#include "data/config/ContentLoader.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/StageAsset.h"
#include "ui/Register.h"
#include "battle/support/BattleFixture.h"
#include "battle/support/BotFakes.h"
#include "battle/support/BattleLoad.h"
#include "battle/support/LoadBattle.h"
#include "battle/support/LoadScene.h"
#include "battle/support/UnitLoad.h"
#include "core/Register.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Time.h"
#include "native/DesktopSdk.h"

namespace {

namespace load = game::testing::load;
using game::testing::LoadShapes;

constexpr float frameDelta = 1.f / 120;
// Frames run before measuring: every enemy on its way in and shot at, the pools, the frame callback
// lists and the trigger grid at their working size.
constexpr int warmFrames = 4800;

void reportAllocations(benchmark::State& state, long long before) {
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(benchAllocations() - before) /
                                                      static_cast<double>(state.iterations()));
}

/// The benchmark's engine with the layer matrix the load's templates are made for.
struct LoadEngine : BenchEngine {
  LoadEngine() { load::setLayerMatrix(); }
  void steps(int frames) { BenchEngine::steps(frames, frameDelta); }
};

// ---- The engine's floor -------------------------------------------------------------------------

/// Every per-frame move of the battle's scene in one behaviour: enemies walk in and go back to
/// their ring, projectiles fly out from their shooters and start again at the end of their reach.
class LoadMover final : public engine::Behaviour {
 public:
  struct Enemy {
    engine::Transform* transform;
    int index;
  };
  struct Shot {
    engine::Transform* transform;
    engine::Vector3 origin;
    engine::Vector3 direction;
  };
  std::vector<Enemy> enemies;
  std::vector<Shot> shots;

  void update() override {
    const float dt = engine::Time::deltaTime();
    for (Enemy& e : enemies) {
      const engine::Vector3 at = e.transform->position();
      e.transform->setPosition(load::reachedBase(at) ? load::enemyRespawn(e.index)
                                                     : at + load::towardsBase(at) * (load::enemySpeed * dt));
    }
    for (Shot& s : shots) {
      engine::Vector3 at = s.transform->position() + s.direction * (load::projectileSpeed * dt);
      const engine::Vector3 d = at - s.origin;
      if (d.x * d.x + d.y * d.y > load::rangedReach * load::rangedReach) at = s.origin;
      s.transform->setPosition(at);
    }
  }
};

void BM_EngineFrameSameObjects(benchmark::State& state) {
  LoadEngine bench;
  std::vector<engine::Vector3> shooters{load::heroPosition()};
  LoadShapes::shooter(load::heroPosition());
  for (int i = 0; i < load::bots; ++i) shooters.push_back(LoadShapes::shooter(load::botPosition(i)).transform().position());
  for (int i = 0; i < load::pets; ++i) LoadShapes::pet(load::petPosition(i));
  for (int i = 0; i < load::trees; ++i) LoadShapes::tree(load::treePosition(i));
  LoadMover& mover = engine::SceneObject::create("Mover")->addComponent<LoadMover>();
  for (int i = 0; i < load::enemies; ++i)
    mover.enemies.push_back({&LoadShapes::enemy(load::enemyStart(i)).transform(), i});
  for (int i = 0; i < load::projectiles; ++i) {
    const engine::Vector3 origin = shooters[static_cast<std::size_t>(i) % shooters.size()];
    const float angle = 2.39996323f * static_cast<float>(i);  // the golden angle: no two alike
    engine::Transform& shot = LoadShapes::projectile().transform();
    const engine::Vector3 direction{std::cos(angle), std::sin(angle), 0};
    shot.setPosition(origin + direction * (load::rangedReach * static_cast<float>(i % 10) / 10.f));
    mover.shots.push_back({&shot, origin, direction});
  }
  bench.steps(warmFrames);
  const long long before = benchAllocations();
  for (auto _ : state) bench.engine->step(frameDelta);
  reportAllocations(state, before);
}
BENCHMARK(BM_EngineFrameSameObjects)->Unit(benchmark::kMillisecond);

// ---- The battle ----------------------------------------------------------------------------------

/// A running battle of the benchmark's engine: the scene, whatever registerContent adds before the
/// controller starts, then the clock running.
void startBattle(LoadEngine& bench, void (*registerContent)()) {
  native::DesktopSdk::install();  // the pools' delayed returns wait on the start-up object
  game::registerCore();
  game::testing::buildBattleScene();
  if (registerContent) registerContent();
  auto& controller = engine::SceneObject::create("BattleController")->addComponent<game::BattleController>();
  for (int i = 0; i < 600 && controller.time <= 0; ++i) bench.engine->step(frameDelta);
}

/// The measured frames once warm, their allocations, then the projectiles in flight on average.
void measureBattle(benchmark::State& state, BenchEngine& bench, int (*projectilesInFlight)()) {
  bench.steps(warmFrames, frameDelta);
  const long long before = benchAllocations();
  for (auto _ : state) bench.engine->step(frameDelta);
  reportAllocations(state, before);
  double inFlight = 0;
  constexpr int samples = 120;
  for (int i = 0; i < samples; ++i) {
    bench.engine->step(frameDelta);
    inFlight += projectilesInFlight();
  }
  state.counters["projectiles"] = inFlight / samples;
}

void BM_BattleFrame(benchmark::State& state) {
  LoadEngine bench;
  startBattle(bench, nullptr);
  game::testing::LoadBattle battle;
  measureBattle(state, bench, &game::testing::LoadBattle::projectilesInFlight);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond);

// ---- The battle with the real units --------------------------------------------------------------

void BM_BattleFrameUnits(benchmark::State& state) {
  LoadEngine bench;
  startBattle(bench, &game::testing::registerUnitLoad);
  // The bots' per-strike debug line is a development aid: the measured frame writes no info lines.
  engine::log::setThreshold(engine::LogLevel::Warning);
  game::testing::UnitLoadBattle battle;
  measureBattle(state, bench, &game::testing::UnitLoadBattle::projectilesInFlight);
  engine::log::setThreshold(engine::LogLevel::Info);
}
BENCHMARK(BM_BattleFrameUnits)->Unit(benchmark::kMillisecond);

// ---- Stage 1 as shipped ---------------------------------------------------------------------------

/// The shipped content with every hit-point pool endless and stage 1's rounds bringing nobody, so
/// the load's counts hold: the rounds still run, their spawns are the load's own.
std::shared_ptr<const game::ContentSet> heldContent() {
  game::ContentLoader::LoadResult loaded = game::ContentLoader::loadFrom(GAME_ASSETS_DIR);
  if (!loaded.content) return nullptr;
  auto set = std::make_shared<game::ContentSet>(*loaded.content);
  auto endless = [](auto& list) {
    for (auto& asset : list) {
      auto held = std::make_shared<std::remove_cvref_t<decltype(*asset)>>(*asset);
      held->damageableStat.maxHp = game::StatBigNumber(game::BigNumber(1e9f));
      asset = held;
    }
  };
  endless(set->listHero);
  endless(set->listEnemy);
  endless(set->listBuildingAsset);
  endless(set->listPetAsset);
  // The archers shoot as the load's do, so about as many projectiles fly as in the other frames.
  const game::testing::BotMake bots = game::testing::loadBots();
  for (auto& asset : set->listBuildingAsset) {
    if (asset->buildingType != game::BuildingType::BotArcher || asset->listWeapon.empty()) continue;
    auto archer = std::make_shared<game::BuildingAsset>(*asset);
    game::WeaponStat& shot = archer->listWeapon.front().stat;
    shot.attackSpeed = game::StatFloat(bots.attackSpeed);
    shot.projectileCount = game::StatInt(bots.projectileCount);
    shot.movSpeed = game::StatFloat(bots.projectileSpeed);
    shot.projectileDuration = game::StatFloat(bots.projectileDuration);
    shot.detectionRange = game::StatFloat(bots.reach);
    asset = archer;
  }
  if (auto found = set->stages.find(1); found != set->stages.end()) {
    auto stage = std::make_shared<game::StageAsset>(*found->second);
    for (game::RoundInfo& round : stage->listRound) {
      round.listEnemyInRound.clear();
      round.roundBoss = false;
    }
    found->second = stage;
  }
  return set;
}

std::vector<int> stageEnemyIds() {
  std::vector<int> ids;
  for (const auto& enemy : game::PersistenceAsset::instance()->listEnemy)
    if (enemy->id() >= 1 && enemy->id() <= 6) ids.push_back(enemy->id());
  return ids;
}

void BM_BattleFrameStage1(benchmark::State& state) {
  engine::EngineConfig config = BenchEngine::testingConfig();
  config.assetsPath = GAME_ASSETS_DIR;
  BenchEngine bench(config);
  native::DesktopSdk::install();
  game::registerCore();
  std::shared_ptr<const game::ContentSet> content = heldContent();
  if (!content) {
    state.SkipWithError("the shipped content does not load");
    return;
  }
  game::ContentLoader::useContent(content);
  game::registerUi();
  game::registerBattle();
  game::registerBattleUnits();
  if (!game::registerBattleContent()) {
    state.SkipWithError("the shipped templates do not load");
    return;
  }
  // Bots and pets have no shipped templates yet: the load's own stand in for them.
  game::testing::registerLoadAllyTemplates();
  game::HeroProgressData::heroUpgradeLevels().setLevel(game::HeroProgressData::upgradeRanged, 1);
  engine::SceneManager::loadScene(game::SceneTransition::SCENE_BATTLE);
  game::BattleController* controller = nullptr;
  for (int i = 0; i < 1200 && !(controller && controller->time > 0); ++i) {
    bench.engine->step(frameDelta);
    controller = game::BattleController::instance();
  }
  if (!controller || !controller->stageMap) {
    state.SkipWithError("the battle did not start");
    return;
  }
  engine::log::setThreshold(engine::LogLevel::Warning);
  // The map's forts, wall and bonfire built, as a late run has them.
  for (const engine::Ref<game::BaseBuilding>& slot : controller->stageMap->listBuilding) {
    auto* building = dynamic_cast<game::MapBuilding*>(slot.get());
    if (!building || building->buildingState == game::BuildingState::Built) continue;
    if (building->buildingType != game::BuildingType::Fort && building->buildingType != game::BuildingType::Wall &&
        building->buildingType != game::BuildingType::Bonfire)
      continue;
    building->setBuildingState(game::BuildingState::Comsuming);
    building->build(building->requireLogCount);
  }
  game::testing::addLoadAllies(*game::PlayerMain::instance());
  std::vector<engine::Ref<game::Enemy>> enemies = game::testing::addLoadEnemies(stageEnemyIds());
  game::testing::keepLoadEnemies(enemies);
  const float startedAt = controller->time;
  measureBattle(state, bench, &game::testing::UnitLoadBattle::projectilesInFlight);
  state.counters["enemies"] = static_cast<double>(engine::findObjectsOfType<game::Enemy>().size());
  state.counters["battleSeconds"] = controller->time - startedAt;
  engine::log::setThreshold(engine::LogLevel::Info);
}
BENCHMARK(BM_BattleFrameStage1)->Unit(benchmark::kMillisecond);

}  // namespace
