#pragma once
// EnemyAttackRange: keeps the heroes whose bodies (hero tag) are inside its trigger, each once,
// and answers the nearest of them. Nothing in the battle asks it.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class Hero;

class EnemyAttackRange : public engine::Behaviour {
 public:
  /// The heroes inside the trigger, in entry order; entries may be gone.
  std::vector<engine::Ref<Hero>> listHero;

  /// The living listed hero nearest to the range; none for an empty list.
  Hero* findHeroTargetNearestInRange() const;

 protected:
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
