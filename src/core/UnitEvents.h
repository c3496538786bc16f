/*
 * Defines the unit events and how each is sent: a static trigger fetches the shared record of its
 * type, fills in the fields, if there are any, and passes it to EventBus under that same type. The
 * fields must be set before triggerEvent, as handlers run on what the record holds. A handler that
 * needs the data later should copy it out rather than keep a reference to the record.
 */
#pragma once
// Events of the bus: battle units.
// Value records; a default-constructed one has every field zero, false or empty.
#include <cstdint>
#include <utility>

#include "core/EventBus.h"
#include "core/EventEnums.h"
#include "core/GameTypes.h"
#include "core/SharedEvent.h"
#include "engine/core/Ref.h"

namespace game {

struct SpawnEnemy {
  static void trigger() {
    EventBus::triggerEvent<SpawnEnemy>(sharedEvent<SpawnEnemy>());
  }
};

struct OnEnemyDieEvent {
  engine::Ref<Enemy> enemy{};
  static void trigger(engine::Ref<Enemy> enemy) {
    OnEnemyDieEvent& shared = sharedEvent<OnEnemyDieEvent>();
    // The parameter is already this function's own copy, so it is moved on; use shared.enemy, not
    // enemy, below this line.
    shared.enemy = std::move(enemy);
    EventBus::triggerEvent<OnEnemyDieEvent>(shared);
  }
};

// Tells only the target type, not which enemy moved; OnEnemyAttack carries both.
struct OnEnemyMoveToTarget {
  EnemyTargetType enemyState{};
  static void trigger(EnemyTargetType enemyState) {
    OnEnemyMoveToTarget& shared = sharedEvent<OnEnemyMoveToTarget>();
    shared.enemyState = enemyState;
    EventBus::triggerEvent<OnEnemyMoveToTarget>(shared);
  }
};

struct OnEnemyAttack {
  engine::Ref<Enemy> enemy{};
  EnemyTargetType enemyState{};
  static void trigger(engine::Ref<Enemy> enemy, EnemyTargetType enemyState) {
    OnEnemyAttack& shared = sharedEvent<OnEnemyAttack>();
    // Both fields are assigned on every trigger, so nothing from an earlier attack is left in the
    // record.
    shared.enemy = std::move(enemy);
    shared.enemyState = enemyState;
    EventBus::triggerEvent<OnEnemyAttack>(shared);
  }
};

struct SpawnBotAttack {
  engine::Ref<BotAttackEnemy> botAttackEnemy{};
  static void trigger(engine::Ref<BotAttackEnemy> botAttackEnemy) {
    SpawnBotAttack& shared = sharedEvent<SpawnBotAttack>();
    shared.botAttackEnemy = std::move(botAttackEnemy);
    EventBus::triggerEvent<SpawnBotAttack>(shared);
  }
};

// Raised under its own type: this trigger does not also raise OnEnemyDieEvent.
struct OnBotDie {
  engine::Ref<BotAttackEnemy> bot{};
  static void trigger(engine::Ref<BotAttackEnemy> bot) {
    OnBotDie& shared = sharedEvent<OnBotDie>();
    shared.bot = std::move(bot);
    EventBus::triggerEvent<OnBotDie>(shared);
  }
};

struct OnTreeDestroy {
  engine::Ref<MapTree> tree{};
  static void trigger(engine::Ref<MapTree> tree) {
    OnTreeDestroy& shared = sharedEvent<OnTreeDestroy>();
    shared.tree = std::move(tree);
    EventBus::triggerEvent<OnTreeDestroy>(shared);
  }
};

struct OnHeroDieEvent {
  engine::Ref<Hero> hero{};
  static void trigger(engine::Ref<Hero> hero) {
    OnHeroDieEvent& shared = sharedEvent<OnHeroDieEvent>();
    shared.hero = std::move(hero);
    EventBus::triggerEvent<OnHeroDieEvent>(shared);
  }
};

struct OnPlayerDie {
  // A plain pointer that owns nothing: the event does not keep the player alive.
  Player* player{nullptr};
  static void trigger(Player* player) {
    OnPlayerDie& shared = sharedEvent<OnPlayerDie>();
    shared.player = player;
    EventBus::triggerEvent<OnPlayerDie>(shared);
  }
};

struct OnPlayerSpawnedEvent {
  static void trigger() {
    EventBus::triggerEvent<OnPlayerSpawnedEvent>(sharedEvent<OnPlayerSpawnedEvent>());
  }
};

struct OnPlayerRollDice {
  Player* player{nullptr};
  static void trigger(Player* player) {
    OnPlayerRollDice& shared = sharedEvent<OnPlayerRollDice>();
    shared.player = player;
    EventBus::triggerEvent<OnPlayerRollDice>(shared);
  }
};

// Carries no player, unlike OnPlayerRollDice, so a handler has to get it elsewhere.
struct RollDiceComplete {
  static void trigger() {
    EventBus::triggerEvent<RollDiceComplete>(sharedEvent<RollDiceComplete>());
  }
};

}  // namespace game
