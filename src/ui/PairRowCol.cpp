/*
 * Turns a flat row-major index into a row and column, and formats the pair as text.
 */
#include "ui/PairRowCol.h"

#include "core/CommonUtils.h"
#include "engine/core/Log.h"
#include "ui/Texts.h"

namespace game {

PairRowCol PairRowCol::fromMatrixIndex(int index, int sizeX) {
  if (sizeX <= 0) {
    engine::log::error("PairRowCol: a row length of " + std::to_string(sizeX) + " has no cells");
    return {};
  }
  // With sizeX 5, index 13 gives row 2, column 3.
  return {index / sizeX, index % sizeX};
}

std::string PairRowCol::toString() const {
  return CommonUtils::GetString(Texts::pairRowColPrefix, row, Texts::pairRowColSeparator, col, Texts::pairRowColSuffix);
}

}  // namespace game
