/*
 * Bit n of value stands for layer n, and a default-constructed mask holds every layer.
 */
#pragma once
// A set of object layers (0-31) as bits.
#include <cstdint>
#include <initializer_list>

namespace engine {

struct LayerMask {
  std::uint32_t value = 0xffffffffu;
  static constexpr LayerMask all() { return {0xffffffffu}; }
  static constexpr LayerMask none() { return {0u}; }
  // Numbers outside 0-31 are ignored, as shifting by them would be undefined; {0, 3} gives 1 + 8 =
  // 9.
  static LayerMask of(std::initializer_list<int> layers) {
    LayerMask m{0u};
    for (int l : layers)
      if (l >= 0 && l < 32) m.value |= 1u << l;
    return m;
  }
  constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
