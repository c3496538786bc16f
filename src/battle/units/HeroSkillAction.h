#pragma once
// HeroSkillAction: a hero skill bound to the unit that casts it. A timed effect may carry one and
// runs it at every successful activation; running it does nothing yet.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class Combatant;
class HeroSkillAsset;

class HeroSkillAction : public engine::Behaviour {
 public:
  engine::Ref<Combatant> combatant;
  std::shared_ptr<const HeroSkillAsset> asset;

  virtual void runSkill() {}
};

}  // namespace game
