/*
 * Raises hands around the hero and takes back those left behind. One chain of routines waits for
 * the hero and the rounds, then tries a spawn at each interval; every hand raised gets a distance
 * routine of its own. listHand and checkers_ run in parallel, so an entry must enter and leave
 * both together. A hand leaves them through returnHandToPool, called by its distance routine or
 * from outside.
 */
#include "battle/MetaSpawningZombieHand.h"

#include <algorithm>
#include <string>

#include "battle/BattleController.h"
#include "battle/BattlePauseWait.h"
#include "battle/BattleSession.h"
#include "battle/CurrentInstance.h"
#include "battle/units/Hero.h"
#include "battle/units/ZombieHand.h"
#include "core/EventListenerExtensions.h"
#include "core/ObjectPooler.h"
#include "core/ResourceLoader.h"
#include "data/config/EnemyAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

namespace {

CurrentInstance<MetaSpawningZombieHand> current("MetaSpawningZombieHand.instance");

// Bounds the search in getPosSpawn, so a crowded field cannot hold up the frame.
constexpr int spawnTries = 20;
constexpr float handMinDistanceToHero = 6;
constexpr float handMaxRadius = 9;
constexpr float handMinDistance = 2;
/// Engine seconds between the second round's spawn and the first hand.
constexpr float firstHandDelay = 5;
/// The hands come from this round count on.
constexpr int firstHandRounds = 2;

// Both the choice of a spot and the distance check measure from here. Without a hero it is the
// origin.
engine::Vector3 heroCentre() {
  const Hero* hero = Hero::instance();
  return hero ? hero->currentPosition() : engine::Vector3{};
}

}  // namespace

MetaSpawningZombieHand* MetaSpawningZombieHand::instance() { return current.get(); }

void MetaSpawningZombieHand::awake() { current.set(*this); }

void MetaSpawningZombieHand::onDestroy() { current.clear(this); }

void MetaSpawningZombieHand::start() { startRoutine(waitForHero()); }

void MetaSpawningZombieHand::onEnable() { startEventListener<SpawnEnemy>(*this); }

void MetaSpawningZombieHand::onDisable() { stopEventListener<SpawnEnemy>(*this); }

// Looks for the hero once a frame, then hands over to the spawn loop, which has no end of its own.
engine::Routine MetaSpawningZombieHand::waitForHero() {
  while (!Hero::instance()) co_await engine::nextFrame();
  co_await runHandSpawning();
}

engine::Routine MetaSpawningZombieHand::runHandSpawning() {
  for (;;) {
    // The controller is looked up afresh each frame, so it may appear after this routine has
    // started.
    const BattleController* controller = BattleController::instance();
    if (controller && controller->comingWaveIndex >= firstHandRounds) break;
    co_await engine::nextFrame();
  }
  co_await engine::seconds(firstHandDelay);
  // The attempt comes before the wait, so the first hand is not delayed by an interval as well.
  // With no pause and an interval of 7, attempts fall 5, 12 and 19 seconds after the round count
  // is reached.
  for (;;) {
    spawnBruiedHand(ZombieHand::enemyID);
    // A pause met here is waited out before the interval begins, so the full spawnInterval still
    // follows it.
    if (BattleController* controller = BattleController::instance(); controller && controller->isPaused()) {
      BattlePauseWait unpaused{engine::Ref<BattleController>(*controller)};
      co_await engine::wait(unpaused);
    }
    co_await engine::seconds(spawnInterval);
  }
}

// The template is set when the pool is first made here. Later calls return the stored pool
// whatever id they pass, and a pool given by the scene keeps its own template.
ObjectPooler* MetaSpawningZombieHand::pooler(int enemyId) {
  if (ObjectPooler* pool = poolerBuriedHand.get()) return pool;
  ObjectPooler* pool = object().getComponent<ObjectPooler>();
  if (!pool) pool = &object().addComponent<ObjectPooler>();
  pool->setTemplate(ResourceLoader::getTemplateEnemy(enemyId).asset());
  poolerBuriedHand = engine::Ref<ObjectPooler>(*pool);
  return pool;
}

void MetaSpawningZombieHand::spawnBruiedHand(int enemyId) {
  // An attempt made while the limit is reached is dropped, not put off: the next chance is the
  // next interval.
  if (static_cast<int>(listHand.size()) >= maxHands) return;
  std::vector<engine::Vector3> positions;
  for (const engine::Ref<ZombieHand>& hand : listHand)
    if (const ZombieHand* h = hand.get()) positions.push_back(h->object().transform().position());
  const engine::Vector3 at = getPosSpawn(positions, handMinDistanceToHero, handMaxRadius, handMinDistance);
  const std::shared_ptr<const EnemyAsset> asset = BattleSession::getEnemyAsset(enemyId);
  // Without an asset no pool is made or asked. Both failures end in the warning below, before
  // either list is touched, so the two stay the same length.
  ObjectPooler* pool = asset ? pooler(enemyId) : nullptr;
  engine::Ref<ZombieHand> hand = pool ? pool->pullObject<ZombieHand>(at, nullptr, true) : engine::Ref<ZombieHand>();
  if (!hand) {
    engine::log::warning("MetaSpawningZombieHand: no hand of enemy " + std::to_string(enemyId) + " to raise");
    return;
  }
  hand->setData(asset);
  listHand.push_back(hand);
  // The slot exists before the check's first step, which may already take the hand back.
  checkers_.push_back({});
  checkers_.back() = startRoutine(checkDistance(hand));
}

engine::Vector3 MetaSpawningZombieHand::getPosSpawn(const std::vector<engine::Vector3>& existingPositions,
                                                    float minDistanceToHero, float maxRadius, float minDistance) const {
  const engine::Vector3 centre = heroCentre();
  for (int i = 0; i < spawnTries; ++i) {
    // The point is drawn from the whole disc and the inner part rejected, which uses up a try.
    // With a radius of 9 and a minimum of 6, a unit point of length 0.5 lands at 4.5 and is
    // refused, while one of 0.8 lands at 7.2 and goes on to the crowding test.
    const engine::Vector2 point = engine::Random::insideUnitCircle() * maxRadius;
    if (point.magnitude() < minDistanceToHero) continue;
    const engine::Vector3 candidate{centre.x + point.x, centre.y + point.y, centre.z};
    const bool crowded = std::any_of(existingPositions.begin(), existingPositions.end(), [&](const engine::Vector3& p) {
      // Strictly less: with a minimum of 2, a spot exactly 2 from another hand is accepted.
      return engine::Vector3::distance(candidate, p) < minDistance;
    });
    if (!crowded) return candidate;
  }
  // Only the depth changes, so the spot is still exactly minDistanceToHero from the hero's centre.
  return {centre.x, centre.y, centre.z + minDistanceToHero};
}

void MetaSpawningZombieHand::returnHandToPool(ZombieHand* zombie) {
  if (!zombie) return;
  const auto it = std::find_if(listHand.begin(), listHand.end(),
                               [zombie](const engine::Ref<ZombieHand>& h) { return h.get() == zombie; });
  // A hand already returned is no longer listed, so a second call for it stops here and cannot
  // push it to the pool twice.
  if (it == listHand.end()) return;
  const auto index = static_cast<std::size_t>(it - listHand.begin());
  // The handle is copied out before the erase below destroys its entry, as it is still needed to
  // stop the routine.
  const engine::RoutineHandle checker = checkers_[index];
  listHand.erase(it);
  checkers_.erase(checkers_.begin() + static_cast<std::ptrdiff_t>(index));
  if (ObjectPooler* pool = poolerBuriedHand.get()) pool->pushObject(zombie->object(), 0);
  // A pooled hand raised again gets a check of its own; the old one must not go on with it.
  if (checker.running()) stopRoutine(checker);
}

// The reference is taken by value because the routine outlives the call that starts it: its own
// copy lasts across the waits and is resolved again each frame.
engine::Routine MetaSpawningZombieHand::checkDistance(engine::Ref<ZombieHand> zombieHand) {
  bool isFar = false;
  float farTime = 0;
  for (;;) {
    ZombieHand* hand = zombieHand.get();
    if (!hand || !hand->object().activeInHierarchy()) co_return;
    const float distance = engine::Vector3::distance(hand->object().transform().position(), heroCentre());
    // Only an unbroken stay counts. With a limit of 2 and frames of 0.5 s, the fourth far frame in
    // a row takes the hand back, since the first already adds its time; one frame at 12 or nearer
    // starts the count from 0. Hands placed on the ring start at most 9 away, so they begin near.
    if (distance > farDistance) {
      if (!isFar) {
        isFar = true;
        farTime = 0;
      }
      farTime += engine::Time::deltaTime();
      if (farTime >= farTimeLimit) {
        returnHandToPool(hand);
        co_return;
      }
    } else {
      isFar = false;
      farTime = 0;
    }
    co_await engine::nextFrame();
  }
}

}  // namespace game
