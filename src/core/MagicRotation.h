#pragma once
// MagicRotation: turns its object at a steady rate, about its own axes or the world's.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class MagicRotation : public engine::Behaviour {
 public:
  enum class SpaceEnum : std::uint8_t { Local = 0, World = 1 };
  SpaceEnum rotateSpace = SpaceEnum::Local;
  /// Degrees per second of scaled time, per axis.
  engine::Vector3 rotateVector{};

 protected:
  void update() override;
};

}  // namespace game
