#pragma once
// Cell: one cell of a board grid, with the collider that takes rays while a piece is dragged.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace game {

class Cell : public engine::Behaviour {
 public:
  /// World size of one cell.
  static constexpr float CELL_WIDTH = 0.98f;
  static constexpr float CELL_HEIGHT = 0.73f;

  engine::Ref<engine::Collider2D> raycastCollider;

  int row() const { return row_; }
  int col() const { return col_; }
  void setData(int row, int col) {
    row_ = row;
    col_ = col;
  }
  /// The ray collider is on only while a piece is dragged.
  void checkToEnablebRaycast(bool isDraging);

 private:
  int row_ = 0;
  int col_ = 0;
};

}  // namespace game
