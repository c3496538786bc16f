#pragma once
// ItemWeapon: the weapon pick-up the battle drops near the hero. It shows the blade of the melee
// weapon's current tier; every time the hero walks onto it, a weapon pick-up popup is queued over
// the paused battle, and that popup removes the item once the weapon is claimed.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace game {

class ItemWeapon : public engine::Behaviour {
 public:
  /// The parent of the blade model; the item's own transform when unset.
  engine::Ref<engine::Transform> weaponContainer;

 protected:
  void awake() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
