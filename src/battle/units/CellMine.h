#pragma once
// CellMine: one cell of the mine popup's grid; it knows its place and whether it is empty.
#include "engine/core/Object.h"

namespace game {

class CellMine : public engine::Behaviour {
 public:
  bool isEmpty = false;

  int row() const { return row_; }
  int col() const { return col_; }
  void setData(int row, int col) {
    row_ = row;
    col_ = col;
  }

 private:
  int row_ = 0;
  int col_ = 0;
};

}  // namespace game
