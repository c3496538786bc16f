#pragma once
// PlayerMain: the ledger of the local player, which puts the player's side on the map at battle
// start (the current hero at the bonfire, its pets beside it) and fixes the stage's gold economy.
// PlayerMain::instance is the one of the running battle.
#include "battle/Player.h"
#include "core/BigNumber.h"

namespace game {

class PlayerMain : public Player {
 public:
  /// The main ledger of the running battle; null until one has woken.
  static PlayerMain* instance();

  /// The gold the stage is expected to pay, set by init; treasures and rewards scale from it.
  BigNumber expectedGoldForStage;
  /// Gold paid for each enemy killed; set by init, never below 1.
  BigNumber goldPerEnemy;
  /// Times the hero was revived in this battle.
  int reviveCount = 0;

  /// The relic buffs, the hero, its pets, then the stage's gold: 0.4 % of the expected gold per
  /// kill on stage 1, 0.2 % later. The battle controller calls it once at start.
  void init() override;
  /// The current hero (or the developer's test hero) at the bonfire.
  void initHero() override;
  /// Pets up to the pet count, all of one call on one drawn point 5 from the bonfire; none for a
  /// pastor or without the pet line.
  void initPet() override;
  /// initPet again: pets are added up to the current count.
  void spawnPet() { initPet(); }
  /// The hero's revive, then one more revive counted.
  void reviveHero() override;

 protected:
  void awake() override;
  void onDestroy() override;
};

}  // namespace game
