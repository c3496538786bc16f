#pragma once
// ShapeTreasure: a treasure's board shape, its cells and the position it was placed at. The battle
// does not use it; templates that hold one still load.
#include <vector>

#include "battle/units/CellShape.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class ShapeTreasure : public engine::Behaviour {
 public:
  std::vector<engine::Ref<CellShape>> listShape;

  /// Stores the transform's position.
  void setData(const engine::Transform& transform) { position_ = transform.position(); }
  engine::Vector3 position() const { return position_; }

 private:
  engine::Vector3 position_{};
};

}  // namespace game
