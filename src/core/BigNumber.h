#pragma once
// BigNumber: an amount that outgrows a float, kept as a float mantissa and a unit index, each unit
// a factor of 1000 (amount = num x 1000^unitIndex). It stays normalised: from unit 1 to 30 the
// mantissa's magnitude lies in [1, 10000); unit 31, the last suffix, takes any size; unit 0 holds
// fractions; negative units come only from division and stand for fractions. Arithmetic and
// comparison allocate nothing; only the text form does.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class BigNumber {
 public:
  /// The highest unit normalisation climbs to: the last entry of the suffix table.
  static constexpr int maxUnitIndex = 31;

  float num = 0;
  std::int32_t unitIndex = 0;

  constexpr BigNumber() = default;
  /// Every construction in the game normalises; alsoNomalize false keeps the fields as given.
  constexpr explicit BigNumber(float num_, std::int32_t indexOfUnit = 0, bool alsoNomalize = true)
      : num(num_), unitIndex(indexOfUnit) {
    if (alsoNomalize) normalize();
  }

  static const BigNumber zero;
  static const BigNumber one;
  /// One suffix per unit index 0 to 31.
  static std::span<const std::string_view> unitSuffixes();

  constexpr bool isZero() const { return num == 0; }
  constexpr bool isPositive() const { return num > 0; }
  constexpr bool isNegative() const { return num < 0; }
  /// num x 1000^unitIndex as a float; infinite once the amount leaves the float range.
  float toValueFloat() const;
  /// The mantissa raised by repeated multiplication, the unit index multiplied. A negative
  /// exponent is refused with an error line and gives zero.
  BigNumber pow(int exponent) const;

  /// Negative, zero or positive as this amount is below, equal to or above other. A NaN mantissa
  /// is below every number and equal to another NaN.
  constexpr int compareTo(const BigNumber& other) const;
  constexpr int compareTo(float value) const { return compareTo(BigNumber(value)); }
  /// Combines the hashes of the two fields (so equal amounts written at different units may differ).
  std::size_t hashCode() const;

  /// The mantissa in the default pattern followed by the unit's suffix; below unit 1, the plain
  /// number. A unit past the suffix table shows the last suffix. Patterns are the engine's
  /// custom number formats, in its fixed culture, so no process locale reaches the text.
  std::string toString() const;
  std::string toString(std::string_view pattern) const;
  /// For engine::format: "{0}" gives toString(), "{0:pattern}" toString(pattern).
  std::string formatComposite(std::string_view pattern) const {
    return pattern.empty() ? toString() : toString(pattern);
  }

  /// In place: the rules of the class comment.
  constexpr void normalize();

  friend constexpr BigNumber operator+(const BigNumber& a, const BigNumber& b);
  friend constexpr BigNumber operator-(const BigNumber& a, const BigNumber& b);
  friend constexpr BigNumber operator-(const BigNumber& a) { return BigNumber(-a.num, a.unitIndex); }
  friend constexpr BigNumber operator+(const BigNumber& a, float f) { return a + BigNumber(f); }
  friend constexpr BigNumber operator-(const BigNumber& a, float f) { return a - BigNumber(f); }
  friend constexpr BigNumber operator*(const BigNumber& a, float f) {
    if (f == 0 || a.num == 0) return zero;
    return BigNumber(a.num * f, a.unitIndex);
  }
  friend constexpr BigNumber operator*(float f, const BigNumber& a) { return a * f; }
  friend constexpr BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    return BigNumber(a.num * b.num, saturatedUnit(std::int64_t{a.unitIndex} + b.unitIndex));
  }
  // Division follows float arithmetic: by zero it gives an infinite or NaN mantissa.
  friend constexpr BigNumber operator/(const BigNumber& a, const BigNumber& b) {
    return BigNumber(a.num / b.num, saturatedUnit(std::int64_t{a.unitIndex} - b.unitIndex));
  }
  friend constexpr BigNumber operator/(float f, const BigNumber& b) {
    return BigNumber(f / b.num, saturatedUnit(-std::int64_t{b.unitIndex}));
  }
  friend constexpr BigNumber operator/(const BigNumber& a, float f) { return BigNumber(a.num / f, a.unitIndex); }

  friend constexpr bool operator==(const BigNumber& a, const BigNumber& b) { return a.compareTo(b) == 0; }
  friend constexpr bool operator<(const BigNumber& a, const BigNumber& b) { return a.compareTo(b) < 0; }
  friend constexpr bool operator<=(const BigNumber& a, const BigNumber& b) { return a.compareTo(b) <= 0; }
  friend constexpr bool operator>(const BigNumber& a, const BigNumber& b) { return a.compareTo(b) > 0; }
  friend constexpr bool operator>=(const BigNumber& a, const BigNumber& b) { return a.compareTo(b) >= 0; }
  friend constexpr bool operator==(const BigNumber& a, float f) { return a.compareTo(f) == 0; }
  friend constexpr bool operator<(const BigNumber& a, float f) { return a.compareTo(f) < 0; }
  friend constexpr bool operator<=(const BigNumber& a, float f) { return a.compareTo(f) <= 0; }
  friend constexpr bool operator>(const BigNumber& a, float f) { return a.compareTo(f) > 0; }
  friend constexpr bool operator>=(const BigNumber& a, float f) { return a.compareTo(f) >= 0; }

  /// The two operands brought to the larger unit: the smaller one's mantissa divided by 1000 once
  /// per unit of difference; past the float range it is simply zero. Returned in the order (a, b).
  static constexpr std::pair<BigNumber, BigNumber> alignUnits(BigNumber a, BigNumber b);

  /// The saved form under a preference key: the mantissa (float) under key + mantissaKeySuffix(),
  /// the unit index (integer) under key + unitKeySuffix(); never as text.
  static std::string_view mantissaKeySuffix();
  static std::string_view unitKeySuffix();
  /// Sets the mantissa entry, then the unit entry, then flushes the preferences.
  void writePref(std::string_view key) const;
  /// The saved value, normalised (unit 0 when only its entry is missing); def when the mantissa
  /// entry is absent, holds another kind of value or is NaN. A saved unit outside
  /// [-maxUnitIndex, maxUnitIndex] is clamped with a warning.
  static BigNumber readPref(std::string_view key, const BigNumber& def);

 private:
  /// Unit arithmetic saturates rather than wrapping.
  static constexpr std::int32_t saturatedUnit(std::int64_t u) {
    return u > INT32_MAX ? INT32_MAX : (u < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(u));
  }
  static constexpr float magnitude(float v) { return v < 0 ? -v : v; }
  static constexpr int compareFloats(float x, float y) {
    const bool xn = x != x, yn = y != y;
    if (xn || yn) return xn && yn ? 0 : (xn ? -1 : 1);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
};

inline constexpr BigNumber BigNumber::zero{0.f, 0, false};
inline constexpr BigNumber BigNumber::one{1.f, 0, false};

constexpr void BigNumber::normalize() {
  if (num == 0 && unitIndex > 0) {  // where the walk below would end, without walking
    unitIndex = 0;
    return;
  }
  while (magnitude(num) >= 10000.f) {
    if (unitIndex >= maxUnitIndex) break;
    ++unitIndex;
    num /= 1000.f;
  }
  if (magnitude(num) < 1.f)
    while (unitIndex > 0) {
      --unitIndex;
      num *= 1000.f;
      if (magnitude(num) >= 1.f) break;
    }
}

constexpr std::pair<BigNumber, BigNumber> BigNumber::alignUnits(BigNumber a, BigNumber b) {
  if (a.unitIndex == b.unitIndex) return {a, b};
  BigNumber& low = a.unitIndex < b.unitIndex ? a : b;
  const std::int32_t high = a.unitIndex < b.unitIndex ? b.unitIndex : a.unitIndex;
  // 1000^30 takes the largest float below the smallest: a wider gap leaves zero (or a NaN or an
  // infinity as it was), without walking it.
  if (std::int64_t{high} - low.unitIndex > 30) {
    if (low.num - low.num == 0) low.num *= 0.f;
    low.unitIndex = high;
    return {a, b};
  }
  while (low.unitIndex < high) {
    low.num /= 1000.f;
    ++low.unitIndex;
  }
  return {a, b};
}

constexpr int BigNumber::compareTo(const BigNumber& other) const {
  if (unitIndex == other.unitIndex) return compareFloats(num, other.num);
  const auto p = alignUnits(*this, other);
  return compareFloats(p.first.num, p.second.num);
}

constexpr BigNumber operator+(const BigNumber& a, const BigNumber& b) {
  if (b.num == 0) return a;
  if (a.num == 0) return b;
  const auto p = BigNumber::alignUnits(a, b);
  return BigNumber(p.first.num + p.second.num, p.first.unitIndex);
}

constexpr BigNumber operator-(const BigNumber& a, const BigNumber& b) {
  const auto p = BigNumber::alignUnits(a, b);
  return BigNumber(p.first.num - p.second.num, p.first.unitIndex);
}

}  // namespace game

template <>
struct std::hash<game::BigNumber> {
  std::size_t operator()(const game::BigNumber& b) const noexcept { return b.hashCode(); }
};
