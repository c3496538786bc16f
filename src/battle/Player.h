#pragma once
// Player: the battle ledger of one side. Here the count of weapon pickups claimed in the run, which
// paces the battle's weapon drops.
#include "engine/core/Object.h"

namespace game {

class Player : public engine::Behaviour {
 public:
  /// Weapon pickups claimed in the run; the drops stop once it is above 1.
  int maxCountWeaponReward = 0;
  void increaseMaxCountWeaponReward() { ++maxCountWeaponReward; }
};

}  // namespace game
