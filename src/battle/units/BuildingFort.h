#pragma once
// BuildingFort: a fort on the map, which shoots at enemies; the ledger lists the standing ones.
// It carries its own no-marker effect holder (made from the holder template when it wakes and
// stepped once per battle frame), through which flags raise its attack speed.
#include "battle/EffectStat.h"
#include "battle/NonMarkerEffectType.h"
#include "battle/units/MapBuilding.h"
#include "engine/core/Ref.h"

namespace game {

class EffectBehaviourNonMarker;

class BuildingFort : public MapBuilding {
 public:
  /// Passes the timed effect to the fort's holder; false without one or when the effect refuses.
  bool applyEffect(NonMarkerEffectType effectSource, const EffectStat& effectStat);
  EffectBehaviourNonMarker* effectBehaviour() const { return effectBehaviour_.get(); }
  /// The fort's attack percentage, computed afresh, without side effects: here the ledger's
  /// ranged-attack percent for forts.
  virtual float getAttackBuff() const;
  /// The building's tick, then the fort's effects.
  void tickFrame() override;

 protected:
  void awake() override;

 private:
  engine::Ref<EffectBehaviourNonMarker> effectBehaviour_;
};

}  // namespace game
