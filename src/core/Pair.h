#pragma once
// Two values with an equality test.
#include <cmath>
#include <type_traits>

#include "engine/core/Math.h"

namespace game {

namespace detail {
inline bool sameValue(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
inline bool sameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
inline bool sameValue(const engine::Color& a, const engine::Color& b) {
  return sameValue(a.r, b.r) && sameValue(a.g, b.g) && sameValue(a.b, b.b) && sameValue(a.a, b.a);
}
/// References compare by the value they name; two absent ones are equal.
template <class T>
bool sameValue(const T* a, const T* b) {
  if (!a || !b) return a == b;
  return a == b || sameValue(*a, *b);
}
template <class T>
  requires(!std::is_pointer_v<T>)
bool sameValue(const T& a, const T& b) {
  return a == b;
}
}  // namespace detail

/// Pair<T> is the pair of two values of one type.
template <class T1, class T2 = T1>
class Pair {
 public:
  T1 value1{};
  T2 value2{};

  Pair() = default;
  Pair(T1 v1, T2 v2) : value1(std::move(v1)), value2(std::move(v2)) {}

  /// value2 is compared only when the value1s are equal. An absent other pair is unequal.
  bool isEqual(const Pair* another) const {
    if (!another) return false;
    return detail::sameValue(value1, another->value1) && detail::sameValue(value2, another->value2);
  }
  bool isEqual(const Pair& another) const { return isEqual(&another); }
};

}  // namespace game
