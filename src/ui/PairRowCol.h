#pragma once
// A row and a column of a grid.
#include <string>

namespace game {

struct PairRowCol {
  int row = 0;
  int col = 0;

  PairRowCol() = default;
  PairRowCol(int row, int col) : row(row), col(col) {}
  PairRowCol& set(int newRow, int newCol) {
    row = newRow;
    col = newCol;
    return *this;
  }
  /// The cell of a row-major index in rows of sizeX cells. sizeX must be positive: another size
  /// is logged and gives (0, 0).
  static PairRowCol fromMatrixIndex(int index, int sizeX);
  std::string toString() const;
  bool operator==(const PairRowCol&) const = default;
};

}  // namespace game
