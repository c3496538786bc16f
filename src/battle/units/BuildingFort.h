#pragma once
// BuildingFort: a fort on the map, which shoots at enemies; the ledger lists the standing ones.
#include "engine/core/Object.h"

namespace game {

class BuildingFort : public engine::Behaviour {
 public:
  /// The fort's attack percentage, computed afresh, without side effects: here the ledger's
  /// ranged-attack percent for forts.
  virtual float getAttackBuff() const;
  /// Heals the fort to full.
  virtual void recoveryFullHp() {}
};

}  // namespace game
