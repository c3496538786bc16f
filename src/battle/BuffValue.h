#pragma once
// A buff: a flat value added to a base and a percentage as a fraction (0.1 = +10 %). Pairs add
// part by part; a stat applies them as (base + value) x (1 + percent).
#include <string>
#include <string_view>

namespace game {

struct BuffValue {
  float value = 0;
  float percent = 0;

  constexpr BuffValue() = default;
  constexpr BuffValue(float value_, float percent_) : value(value_), percent(percent_) {}

  static const BuffValue zero;

  friend constexpr BuffValue operator+(const BuffValue& a, const BuffValue& b) {
    return {a.value + b.value, a.percent + b.percent};
  }
  friend constexpr BuffValue operator-(const BuffValue& a) { return {-a.value, -a.percent}; }
  friend constexpr bool operator==(const BuffValue&, const BuffValue&) = default;

  /// value x (1 + percent).
  constexpr float finalValue() const { return value * (1 + percent); }
  /// The percentage when it is not 0, else the flat value.
  constexpr float availableValue() const { return percent != 0 ? percent : value; }
  constexpr bool isAvailableValuePercentage() const { return percent != 0; }
  constexpr void reset() { value = percent = 0; }

  /// Both fields, for logs.
  std::string toString() const;
  std::string formatComposite(std::string_view) const { return toString(); }
};

inline constexpr BuffValue BuffValue::zero{0, 0};

}  // namespace game
