#pragma once
// ItemDrop: a dropped item's pop-in: from scale 0 to 1 in 0.5 s (out-quart) of engine time, and
// 0.5 s after the start the given action. Nothing in the battle drops an item this way.
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class ItemDrop : public engine::Behaviour {
 public:
  static constexpr float popSeconds = 0.5f;
  static constexpr float actionDelay = 0.5f;

  /// Pops the item in and runs action (may be empty) after actionDelay.
  void dropItem(std::function<void()> action);

 private:
  engine::Routine runAfterDelay(std::function<void()> action);
};

}  // namespace game
