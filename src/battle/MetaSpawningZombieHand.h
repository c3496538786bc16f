#pragma once
// MetaSpawningZombieHand: raises buried zombie hands near the hero. From the second round on,
// every 7 s of engine time it tries to raise one at a free spot 6 to 9 from the hero, with at most
// two out, and it takes back a hand that has stayed far from the hero for 2 s. The hands never
// enter the controller's enemy list, so they neither hold up a round nor count for the win.
#include <vector>

#include "core/IEventListener.h"
#include "core/UnitEvents.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class ObjectPooler;
class ZombieHand;

class MetaSpawningZombieHand : public engine::Behaviour, public IEventListener<SpawnEnemy> {
 public:
  /// The spawner of the running battle; null outside one.
  static MetaSpawningZombieHand* instance();

  /// Hands spawned at most at once.
  static constexpr int maxHands = 2;
  /// The hands' pool; made on the spawner's own object from the hand enemy's template when the
  /// scene gives none.
  engine::Ref<ObjectPooler> poolerBuriedHand;
  /// Beyond this distance from the hero a hand counts as far.
  float farDistance = 12;
  /// Engine seconds a hand may stay far before it is taken back.
  float farTimeLimit = 2;
  /// Engine seconds between spawn attempts.
  float spawnInterval = 7;
  /// The hands now out, in spawn order.
  std::vector<engine::Ref<ZombieHand>> listHand;

  /// One hand of that enemy id at a free spot near the hero, unless maxHands are out.
  void spawnBruiedHand(int enemyId);
  /// Up to 20 random points within maxRadius of the hero's centre, at least minDistanceToHero from
  /// it and minDistance from every existing position; else the hero's centre moved
  /// minDistanceToHero along the depth axis.
  engine::Vector3 getPosSpawn(const std::vector<engine::Vector3>& existingPositions, float minDistanceToHero,
                              float maxRadius, float minDistance) const;
  /// Back to the pool when the hand is out; anything else is ignored.
  void returnHandToPool(ZombieHand* zombie);
  /// Heard and left alone.
  void onEvent(SpawnEnemy) override {}

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  engine::Routine waitForHero();
  engine::Routine runHandSpawning();
  engine::Routine checkDistance(engine::Ref<ZombieHand> zombieHand);
  ObjectPooler* pooler(int enemyId);

  /// The distance check of each hand of listHand, at the same index.
  std::vector<engine::RoutineHandle> checkers_;
};

}  // namespace game
