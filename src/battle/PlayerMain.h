#pragma once
// PlayerMain: the ledger of the local player, which puts the player's side on the map at battle
// start. PlayerMain::instance is the one of the running battle.
#include "battle/Player.h"
#include "core/BigNumber.h"

namespace game {

class PlayerMain : public Player {
 public:
  /// The main ledger of the running battle; null until one has woken.
  static PlayerMain* instance();
  /// Puts the hero at the bonfire and the pets beside it; the controller calls it once at start.
  virtual void init() {}

  /// The gold the stage is expected to pay; treasures and rewards scale from it.
  BigNumber expectedGoldForStage;

 protected:
  void awake() override;
  void onDestroy() override;
};

}  // namespace game
