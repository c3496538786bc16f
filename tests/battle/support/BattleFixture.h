#pragma once
// The fixture of the battle tests: a small content set (two stages, two enemies), the battle
// scene's holder with its containers, templates for the stage maps, enemies and the weapon
// pickup, and fakes of the units that record what the battle asks of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/PlayerMain.h"
#include "battle/units/BuildingHome.h"
#include "battle/units/Enemy.h"
#include "battle/units/Hero.h"
#include "battle/units/IngameResourceHolder.h"
#include "battle/units/ItemWeapon.h"
#include "battle/units/StageMap.h"
#include "core/EventBus.h"
#include "core/IEventListener.h"
#include "engine/core/Object.h"
#include "engine/testing/Fixture.h"

namespace game::testing {

/// What the fakes were asked, in order.
inline std::vector<std::string>& battleJournal() {
  static std::vector<std::string> journal;
  return journal;
}

struct FakeHero : Hero {
  float lostHp = 0;
  float getLostHpPercent() const override { return lostHp; }
};

struct FakeHome : BuildingHome {
  float lostHp = 0;
  float getLostHpPercent() const override { return lostHp; }
};

struct FakeStageMap : StageMap {
  void loadStage(const StageAsset&) override { battleJournal().push_back("loadStage"); }
};

struct FakePlayerMain : PlayerMain {
  void init() override { battleJournal().push_back("player.init"); }
};

struct FakeEnemy : Enemy {
  int initOnceRuns = 0;
  int spawns = 0;
  void initOnce() override { ++initOnceRuns; }
  void onSpawned() override { ++spawns; }
};

/// Counts the events of type E and keeps the last one.
template <class E>
struct Heard : IEventListener<E> {
  Heard() { EventBus::addListener<E>(*this); }
  ~Heard() override { EventBus::removeListener<E>(*this); }
  int count = 0;
  E last{};
  void onEvent(E e) override {
    ++count;
    last = e;
  }
};

/// The battle scene as the battle tests and benchmarks use it: a small content set (two stages,
/// two enemies), the scene's holder with its containers, templates for the stage maps, enemies
/// and the weapon pickup, and the main player. Built on the current engine.
struct BattleScene {
  /// Enemy ids the content holds.
  static constexpr int enemyA = 7;
  static constexpr int enemyB = 8;
  engine::Ref<engine::SceneObject> gameplay;
  engine::Ref<engine::SceneObject> enemies;
  FakePlayerMain* player = nullptr;
};
BattleScene buildBattleScene();

class BattleFixture : public engine::testing::Fixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// The battle scene's controller, created as the scene would create it.
  BattleController& makeController();
  /// makeController, then frames until OnGameInitializedEvent (the start sequence is done).
  BattleController& startBattle();
  FakeHero& makeHero(engine::Vector3 position);
  FakeHome& makeHome(engine::Vector3 position);
  /// Stage ids the content holds: 1 and 2; enemy ids: 7 and 8.
  static constexpr int enemyA = BattleScene::enemyA;
  static constexpr int enemyB = BattleScene::enemyB;

  engine::Ref<engine::SceneObject> gameplay;
  engine::Ref<engine::SceneObject> enemies;
  FakePlayerMain* player = nullptr;
};

}  // namespace game::testing
