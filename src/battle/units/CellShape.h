#pragma once
// CellShape: one cell of a board piece's shape, placed by its offset from the piece.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class CellShape : public engine::Behaviour {
 public:
  engine::Vector2 offset{};
};

}  // namespace game
