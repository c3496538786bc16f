/*
 * Drives a battle scene from stage load to its enemies and weapon pickups. The start routine reads
 * the stage id, builds the map and then launches two long-running routines, the battle clock and
 * the pickup loop. Clock, waits and callbacks meet in stepClock, which adds to the battle time at
 * most once a frame and not at all while a pause holder is set. Enemies go from a pool per id into
 * the live list and back, while the pickup loop counts engine seconds and ignores the battle
 * clock.
 */
#include "battle/BattleController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/BattleSession.h"
#include "battle/CurrentInstance.h"
#include "battle/PlayerMain.h"
#include "battle/Texts.h"
#include "battle/units/BuildingArcher.h"
#include "battle/units/BuildingCarpenter.h"
#include "battle/units/BuildingSolider.h"
#include "battle/units/BuildingZideradev.h"
#include "battle/units/BuildingHome.h"
#include "battle/units/Enemy.h"
#include "battle/units/Hero.h"
#include "battle/units/IngameResourceHolder.h"
#include "battle/units/ItemWeapon.h"
#include "battle/units/Layers.h"
#include "battle/units/StageMap.h"
#include "core/BattleEvents.h"
#include "core/EventBus.h"
#include "core/EventListenerExtensions.h"
#include "core/ObjectPooler.h"
#include "core/ResourceLoader.h"
#include "data/StageProgressData.h"
#include "data/config/EnemyAsset.h"
#include "data/config/StageAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/io/Template.h"

namespace game {

namespace {

CurrentInstance<BattleController> current("BattleController.instance");

constexpr int pickupTries = 30;
constexpr float pickupRadius = 10;
constexpr float pickupMinHeroDistance = 3;
constexpr float pickupMinHomeDistance = 5;
const engine::Vector3 pickupFallbackOffset{10, 3, 0};

// Takes a pointer to member so one null check serves every container of the holder. Without a
// holder the result is null, and the callers pass that on as the parent.
engine::Transform* container(engine::Ref<engine::Transform> IngameResourceHolder::*which) {
  IngameResourceHolder* holder = IngameResourceHolder::instance();
  return holder ? (holder->*which).get() : nullptr;
}

}  // namespace

BattleController* BattleController::instance() { return current.get(); }

// ---- Creation and start ---------------------------------------------------------------------------

void BattleController::awake() {
  current.set(*this);
  // The clock getters read the controller through a Ref: once it is gone they answer 0.
  engine::Ref<BattleController> self(*this);
  BattleSession::setTimeGetter(
      [self] {
        const BattleController* c = self.get();
        return c ? c->time : 0.f;
      },
      [self] {
        const BattleController* c = self.get();
        return c ? c->deltaTime : 0.f;
      });
}

void BattleController::start() {
  // The barracks' bot lists live for the process: a battle starts with none, before any barracks
  // of its map can recruit.
  BuildingArcher::clearListBot();
  BuildingSolider::clearListBot();
  BuildingZideradev::clearListBot();
  BuildingCarpenter::clearListBot();
  UnitLayers::setLayerCollisions();
  startRoutine(startSequence());
}

void BattleController::onEnable() { startEventListener<SpawnBotAttack>(*this); }

void BattleController::onDisable() { stopEventListener<SpawnBotAttack>(*this); }

void BattleController::onDestroy() { current.clear(this); }

// The order matters: buildStage needs the id from readStageId, and OnGameInitializedEvent goes out
// last, when the stage and the game speed are set. The delays are engine seconds because the
// battle clock does not run yet.
engine::Routine BattleController::startSequence() {
  readStageId();
  co_await engine::nextFrame();
  buildStage();
  co_await engine::seconds(0.1f);
  BattleSession::calculateScreenToWorldFactor();
  BattleSession::setTimeScale(1);
  startRoutine(runBattleClock());
  startRoutine(runWeaponDrops());
  engine::trace::emit(Texts::traceBattleStart, {{"stageId", stageId}});
  EventBus::triggerEvent(OnGameInitializedEvent{});
}

// With testMap on, mapForTest replaces the session's stage. Stage ids count from 1 but
// getStageInfo is asked by index, so map 1 reads info 0.
void BattleController::readStageId() {
  stageId = BattleSession::stageId();
  if (!testMap) return;
  stageId = mapForTest;
  BattleSession::setStageInfo(StageProgressData::getStageInfo(mapForTest - 1));
}

// A missing asset is logged but does not stop the build: the map is still created and the player
// still initialised, and just loadStage is skipped. The player is initialised before loadStage
// runs.
void BattleController::buildStage() {
  stageAsset = StageProgressData::getStageAsset(stageId);
  if (!stageAsset) engine::log::error("BattleController: stage " + std::to_string(stageId) + " has no stage asset");
  stageMap = engine::instantiate(ResourceLoader::getTemplateStageMap(stageId),
                                 container(&IngameResourceHolder::gameplayContainer));
  if (PlayerMain* main = PlayerMain::instance())
    main->init();
  else
    engine::log::error("BattleController: no main player to put on the map");
  if (StageMap* map = stageMap.get(); map && stageAsset) map->loadStage(*stageAsset);
}

PlayerMain* BattleController::player() const { return PlayerMain::instance(); }

// Compares addresses, not contents, so roundInfo must point into stageAsset's own list; a copy of
// the last round would answer false. Before the first round it is null and the answer is false.
bool BattleController::isLastRound() const {
  return stageAsset && roundInfo && !stageAsset->listRound.empty() && roundInfo == &stageAsset->listRound.back();
}

// ---- Battle clock ---------------------------------------------------------------------------------

engine::Routine BattleController::runBattleClock() {
  // Until this engine second has passed clockRunning_ is false, so battle waits polled earlier
  // leave the time at 0.
  co_await engine::seconds(1);
  clockRunning_ = true;
  for (;;) {
    stepClock();
    // steppedFrame_ equals this frame whether the clock stepped here or in a wait polled earlier,
    // so the callbacks run in both cases. If the battle was paused before any step this frame, the
    // numbers differ and the callbacks are skipped.
    if (steppedFrame_ == engine::Time::frameCount()) onGameFrame.invoke();
    // The loop's one suspension point; while any holder is set, keepWaiting stays true and the
    // loop rests here.
    co_await engine::wait(waitWhileBusy);
  }
}

// The clock steps at the first ask of the frame, from the clock routine or from a battle wait
// polled before it, so a wait sees the time of the frame it is polled in.
void BattleController::stepClock() {
  const std::int64_t frame = engine::Time::frameCount();
  // A paused call returns before steppedFrame_ is noted, so a resume later in the same frame can
  // still step. deltaTime keeps its last value through a pause.
  if (!clockRunning_ || isPaused() || steppedFrame_ == frame) return;
  steppedFrame_ = frame;
  // A frame of 0.02 s at game speed 2 adds 0.04. At speed 0 without a pause the step is 0: time
  // stands still, yet the frame counts as stepped and the callbacks run.
  deltaTime = engine::Time::deltaTime() * BattleSession::timeScale();
  time += deltaTime;
}

bool BattleController::PauseWait::keepWaiting() { return controller_.isPaused(); }

bool BattleController::ClockWait::keepWaiting() {
  BattleController* c = controller_.get();
  // No battle, no battle time: the wait ends with its battle's routines.
  if (!c) return true;
  c->stepClock();
  // The time must be strictly past the target: wait(0) begun at time 5 ends after the first step
  // above 0. During a pause time does not move, so the wait holds.
  return c->time <= target_;
}

// The target is fixed here, when the routine suspends, not when the wait is made: a 2-second wait
// made at time 4 but awaited at time 6 ends past 8.
void BattleController::ClockWait::await_suspend(engine::Routine::Handle h) {
  const BattleController* c = controller_.get();
  target_ = (c ? c->time : 0) + seconds_;
  engine::wait(*this).await_suspend(h);
}

BattleController::ClockWait BattleController::wait(float seconds) {
  return ClockWait(engine::Ref<BattleController>(*this), seconds);
}

void BattleController::wait(float seconds, std::function<void()> action) {
  startRoutine(waitThenRun(seconds, std::move(action)));
}

// The action is taken by value because the routine outlives the call that started it. An empty
// action is allowed.
engine::Routine BattleController::waitThenRun(float seconds, std::function<void()> action) {
  ClockWait until = wait(seconds);
  co_await until;
  if (action) action();
}

// ---- Pause ----------------------------------------------------------------------------------------

void BattleController::pause(PauseHolder holder) {
  // The holder's value is its bit position: Settings (1) gives 2 and Revive (3) gives 8, together
  // 10. Resuming Settings leaves 8, so the battle stays paused until Revive is released too.
  pauseHolders_ |= bit(holder);
  tracePause(holder, "pause");
  EventBus::triggerEvent(OnGameplayPauseEvent{isPaused()});
}

void BattleController::resume(PauseHolder holder) {
  // A refused End still reaches the trace and the event below, which then report the battle as
  // paused.
  if (holder == PauseHolder::End)
    engine::log::warning("BattleController: the battle is over; its end pause is never released");
  else
    pauseHolders_ &= static_cast<std::uint8_t>(~bit(holder));
  tracePause(holder, "resume");
  EventBus::triggerEvent(OnGameplayPauseEvent{isPaused()});
}

void BattleController::tracePause(PauseHolder holder, std::string_view call) {
  engine::trace::emit(Texts::traceBattlePause, {{"holder", engine::enumName(holder)}, {"call", call}, {"paused", isPaused()}});
}

// ---- Enemies and bots -----------------------------------------------------------------------------

engine::Ref<Enemy> BattleController::spawnEnemy(int enemyId, engine::Vector3 position) {
  const std::shared_ptr<const EnemyAsset> asset = BattleSession::getEnemyAsset(enemyId);
  if (!asset) {
    engine::log::warning("BattleController: enemy " + std::to_string(enemyId) +
                         " is not in the enemy catalogue; none spawned");
    return {};
  }
  ObjectPooler* pool = getEnemyPooler(asset->id());
  engine::Ref<Enemy> enemy = pool ? pool->pullObject<Enemy>(position, nullptr, true) : engine::Ref<Enemy>();
  if (!enemy) {
    engine::log::error("BattleController: the pool of enemy " + std::to_string(enemyId) + " gave no enemy");
    return {};
  }
  // The data is set and the enemy listed before SpawnEnemy is triggered, so its listeners find a
  // configured enemy in listEnemy.
  enemy->setData(asset);
  listEnemy.push_back(enemy);
  SpawnEnemy::trigger();
  return enemy;
}

ObjectPooler* BattleController::getEnemyPooler(int enemyId) {
  // An entry whose pool object is gone counts as missing; a new pool is built and overwrites it
  // below.
  if (auto it = enemyPoolers.find(enemyId); it != enemyPoolers.end() && it->second) return it->second.get();
  IngameResourceHolder* holder = IngameResourceHolder::instance();
  engine::Transform* parent = container(&IngameResourceHolder::enemyContainer);
  // The template is optional: without one a bare object is made, named EnemyPool7 for id 7, and
  // the pooler component is added to it below.
  engine::Ref<engine::SceneObject> obj = holder && holder->enemyPoolTemplate
                                             ? engine::instantiate(holder->enemyPoolTemplate, parent)
                                             : engine::SceneObject::create("EnemyPool" + std::to_string(enemyId), parent);
  if (!obj) return nullptr;
  ObjectPooler* pool = obj->getComponent<ObjectPooler>();
  if (!pool) pool = &obj->addComponent<ObjectPooler>();
  pool->setTemplate(ResourceLoader::getTemplateEnemy(enemyId).asset());
  enemyPoolers[enemyId] = engine::Ref<ObjectPooler>(*pool);
  return pool;
}

void BattleController::returnEnemyToPool(Enemy& enemy) {
  // Matches by address and removes every entry for this enemy; an enemy that is not listed is
  // still pushed to its pool.
  std::erase_if(listEnemy, [&enemy](const engine::Ref<Enemy>& e) { return e.get() == &enemy; });
  pushEnemyToPool(enemy);
}

// Leaves listEnemy alone, so a listed enemy has to go through returnEnemyToPool. The scale is
// reset so that a resized enemy does not carry its size into its next use.
void BattleController::pushEnemyToPool(Enemy& enemy) {
  if (ObjectPooler* pool = getEnemyPooler(enemy.enemyId())) pool->pushObject(enemy.object(), 0);
  enemy.object().transform().setLocalScale({1, 1, 1});
}

void BattleController::onEvent(SpawnBotAttack e) {
  if (e.botAttackEnemy) listBotAttackEnemy.push_back(std::move(e.botAttackEnemy));
}

// ---- Weapon pickups -------------------------------------------------------------------------------

engine::Routine BattleController::runWeaponDrops() {
  // The first pickup comes after 5 engine seconds whatever allowInitWeapon says; later ones need
  // the flag.
  co_await engine::seconds(5);
  placeWeaponPickup();
  for (;;) {
    const PlayerMain* main = player();
    // Ends the loop for the rest of the battle once the player's maximum exceeds 1. A missing
    // player counts as not there yet.
    if (main && main->maxCountWeaponReward > 1) co_return;
    co_await engine::seconds(10);
    // Read again because the player may have changed or gone during the 10 seconds.
    main = player();
    if (allowInitWeapon && (!main || main->maxCountWeaponReward <= 1)) placeWeaponPickup();
  }
}

void BattleController::placeWeaponPickup() {
  const Hero* hero = Hero::instance();
  if (!hero) {
    engine::log::warning("BattleController: no hero to place a weapon pickup near");
    return;
  }
  engine::Ref<ItemWeapon> pickup =
      engine::instantiate(ResourceLoader::getItemWeapon(), container(&IngameResourceHolder::gameplayContainer));
  const engine::Vector3 heroPosition = hero->currentPosition();
  const BuildingHome* home = BuildingHome::instance();
  // Stands if all 30 tries fail: a hero at (2, 1, 0) gives (12, 4, 0). This point is not checked
  // against the home.
  engine::Vector3 place = heroPosition + pickupFallbackOffset;
  for (int i = 0; i < pickupTries; ++i) {
    const engine::Vector2 offset = engine::Random::insideUnitCircle() * pickupRadius;
    const engine::Vector3 candidate{heroPosition.x + offset.x, heroPosition.y + offset.y, heroPosition.z};
    // An offset of (2, 1) lies 2.24 from the hero and is rejected; (6, 3) lies 6.71 away and goes
    // on to the home check, which is skipped when there is no home.
    if (engine::Vector3::distance(candidate, heroPosition) < pickupMinHeroDistance) continue;
    if (home && engine::Vector3::distance(candidate, home->object().transform().position()) < pickupMinHomeDistance)
      continue;
    place = candidate;
    break;
  }
  if (ItemWeapon* item = pickup.get()) item->object().transform().setPosition(place);
  // Uses up the permission, so the loop places nothing more until the flag is set again. The
  // return for a missing hero comes earlier and leaves the flag as it was.
  allowInitWeapon = false;
}

}  // namespace game
