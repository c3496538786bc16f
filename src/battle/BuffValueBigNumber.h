#pragma once
// BuffValueBigNumber: a buff whose flat part outgrows a float (attack and hp buffs): a BigNumber
// value and a percentage as a fraction. Pairs add part by part.
#include <string>

#include "core/BigNumber.h"

namespace game {

struct BuffValueBigNumber {
  BigNumber value;
  float percent = 0;

  constexpr BuffValueBigNumber() = default;
  constexpr BuffValueBigNumber(BigNumber value_, float percent_) : value(value_), percent(percent_) {}

  static const BuffValueBigNumber zero;

  constexpr void reset() {
    value = BigNumber::zero;
    percent = 0;
  }
  friend constexpr BuffValueBigNumber operator-(const BuffValueBigNumber& a) { return {-a.value, -a.percent}; }
  friend constexpr BuffValueBigNumber operator+(const BuffValueBigNumber& a, const BuffValueBigNumber& b) {
    return {a.value + b.value, a.percent + b.percent};
  }

  /// Both fields, for logs.
  std::string toString() const;
  std::string formatComposite(std::string_view) const { return toString(); }
};

inline constexpr BuffValueBigNumber BuffValueBigNumber::zero{};

}  // namespace game
