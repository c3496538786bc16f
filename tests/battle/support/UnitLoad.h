#pragma once
// The battle's worst frame (BattleLoad) made of the real units: the hero with its blade ring and
// ranged weapon, 3 pets, 40 bots (archers, soldiers and umbrella men in turn), 300 enemies (plain
// and home-raiding zombies in turn), the stage map with its trees, the home, a built bonfire, four
// forts and the wall ring, all from templates built in code. Everyone's hit points are far beyond
// what a long run takes off, and enemies that reach the inner ring go back to their spawn ring,
// so the counts hold steady frame after frame. The main ledger holds a late run's tables.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {
class Enemy;
class PlayerMain;
}

namespace game::testing {

/// What must be registered before the battle controller starts: stage 1's map holding the load's
/// trees, and the content the units read (the buildings' and enemies' assets).
void registerUnitLoad();

struct BotMake;

/// The load's bots: endless hit points, archers shooting about as many arrows as the fakes' shooters.
BotMake loadBots();
/// The bot and pet templates the allies of the load are made from.
void registerLoadAllyTemplates();
/// The load's 3 pets and 40 bots (half archers, a quarter each soldiers and umbrella men) round
/// the base, listed in the ledger and the barracks.
void addLoadAllies(PlayerMain& ledger);
/// The load's 300 enemies on their ways in, taking the ids in turn.
std::vector<engine::Ref<Enemy>> addLoadEnemies(const std::vector<int>& enemyIds);
/// Sends those of the list that reach the inner ring back to their spawn ring, frame after frame;
/// the list must outlive the scene.
void keepLoadEnemies(std::vector<engine::Ref<Enemy>>& enemies);

/// The whole load, built on the running battle of the current engine.
class UnitLoadBattle {
 public:
  UnitLoadBattle();
  /// Projectiles out of their pools now.
  static int projectilesInFlight();
  std::vector<engine::Ref<Enemy>> enemies;
};

}  // namespace game::testing
