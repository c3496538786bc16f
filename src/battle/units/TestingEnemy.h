#pragma once
// TestingEnemy: a developer scene tool. Enabled for testing, half an engine second after it
// starts it makes the enemy of enemyId under itself, sets it up with that enemy's asset and puts
// it at the spawning point. Battles never use it.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class Enemy;

class TestingEnemy : public engine::Behaviour {
 public:
  /// Engine seconds from the start to the spawn.
  static constexpr float SPAWN_DELAY = 0.5f;

  bool enableTesting = false;
  int enemyId = 0;
  engine::Ref<engine::Transform> spawningPoint;
  /// The enemy made; none before the spawn or when the id has no template or asset (logged).
  engine::Ref<Enemy> spawned;

 protected:
  void start() override;

 private:
  engine::Routine spawnAfterDelay();
};

}  // namespace game
