#pragma once
// Combatant: the base of every battle unit (hero, pets, bots, enemies). Here its set-up rule:
// setData stores the asset, runs the one-time set-up the first time and the spawn step every time.
// The unit modules build on it.
#include <memory>

#include "engine/core/Object.h"

namespace game {

class CombatantAsset;

class Combatant : public engine::Behaviour {
 public:
  ~Combatant() override = default;

  /// The asset the unit was last set up with.
  std::shared_ptr<const CombatantAsset> asset;
  /// initOnce has run.
  bool isInitialized = false;

  /// Stores the asset; the first time only, initOnce; then, every time, onSpawned.
  void setData(std::shared_ptr<const CombatantAsset> newAsset);

 protected:
  /// Once per pooled object; subclasses call the base first.
  virtual void initOnce() {}
  /// At every spawn; subclasses call the base.
  virtual void onSpawned() {}
};

}  // namespace game
