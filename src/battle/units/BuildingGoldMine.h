#pragma once
// BuildingGoldMine: a gold mine on the map; the ledger lists the standing ones.
#include "engine/core/Object.h"

namespace game {

class BuildingGoldMine : public engine::Behaviour {
 public:
  /// Heals the mine to full.
  virtual void recoveryFullHp() {}
};

}  // namespace game
