#pragma once
// DamageNumberDirector: turns each ShowingFloatTextEvent into one floating number of its kind
// (normal or critical damage, healing, gold) at the event's world position, drawn and pooled by
// the engine's FloatingNumbers under the director's own object. The four looks are content
// (config/BattleHudAsset.json).
#include "core/BattleEvents.h"
#include "core/IEventListener.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/FloatingNumbers.h"

namespace game {

struct FloatNumberLook;

class DamageNumberDirector : public SingletonBehaviour<DamageNumberDirector>,
                             public IEventListener<ShowingFloatTextEvent> {
 public:
  engine::FloatingNumberStyle normalDamage;
  engine::FloatingNumberStyle critDamage;
  engine::FloatingNumberStyle goldInGame;
  engine::FloatingNumberStyle hpHero;

  /// The look of a kind; none for an unknown kind.
  const engine::FloatingNumberStyle* styleFor(FloatTextType type) const;
  void onEvent(ShowingFloatTextEvent e) override;
  engine::FloatingNumbers* display() const { return display_.get(); }
  static engine::FloatingNumberStyle styleOf(const FloatNumberLook& look);

 protected:
  void initOnce() override;
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Ref<engine::FloatingNumbers> display_;
};

}  // namespace game
