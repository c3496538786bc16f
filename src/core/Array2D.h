/*
 * One vector holds the cells, and both at() overloads find theirs through index(); no method
 * resizes the grid.
 */
#pragma once
// A rectangular grid of values stored row by row.
#include <cstddef>
#include <vector>

namespace game {

template <class T>
class Array2D {
 public:
  Array2D() = default;
  // A negative size counts as 0, which leaves the grid without cells.
  Array2D(int rows, int columns, const T& fill = T{})
      : rows_(rows > 0 ? rows : 0), columns_(columns > 0 ? columns : 0),
        cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_), fill) {}
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  T& at(int row, int column) { return cells_[index(row, column)]; }
  const T& at(int row, int column) const { return cells_[index(row, column)]; }
  /// Cells in row order.
  const std::vector<T>& cells() const { return cells_; }

 private:
  // With 4 columns, row 2 and column 1 give 2 x 4 + 1 = 9. Callers keep both indices in range.
  std::size_t index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
  }
  // Both sizes stay declared before cells_, whose initialiser reads them.
  int rows_ = 0;
  int columns_ = 0;
  std::vector<T> cells_;
};

}  // namespace game
