/*
 * Converts between a flat stage index and a place in a list of maps by walking the running sum of
 * their sizes, kept in 64 bits so that large sizes cannot overflow it.
 */
#include "data/StageInfo.h"

#include <algorithm>
#include <cstdint>

#include "data/SaturatingSum.h"

namespace game::StageNumbering {

MapPlace locate(std::span<const int> mapSizes, int stageIndex) {
  if (mapSizes.empty()) return {};
  std::int64_t before = 0;
  for (std::size_t m = 0; m < mapSizes.size(); ++m) {
    const std::int64_t sum = before + mapSizes[m];
    // With sizes 3 and 2, index 4 is not below the first sum, 3, but is below the second, 5: map
    // 1, place 4 - 3 = 1.
    if (stageIndex < sum)
      return {static_cast<int>(m), saturatingInt(stageIndex - before)};
    before = sum;
  }
  return {static_cast<int>(mapSizes.size() - 1), saturatingSum(mapSizes.back(), -1)};
}

std::optional<int> indexOf(std::span<const int> mapSizes, int mapIndex, int indexInMap) {
  std::int64_t start = 0;
  for (std::size_t m = 0; m < mapSizes.size(); ++m) {
    const int size = std::max(mapSizes[m], 0);
    if (static_cast<int>(m) == mapIndex) {
      if (indexInMap < 0 || indexInMap >= size) return std::nullopt;
      return saturatingInt(start + indexInMap);
    }
    start += size;
  }
  return std::nullopt;
}

int total(std::span<const int> mapSizes) {
  std::int64_t sum = 0;
  for (int size : mapSizes) sum += std::max(size, 0);
  return saturatingInt(sum);
}

}  // namespace game::StageNumbering
