/*
 * Holds the parts of the amount type that need the maths library, the preferences or text
 * formatting. Results built here go through the normalising constructor, so a power or a loaded
 * value comes back in the same form as any other amount.
 */
#include "core/BigNumber.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/Texts.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/text/Format.h"

namespace game {

std::span<const std::string_view> BigNumber::unitSuffixes() { return Texts::bigNumberUnitSuffixes; }
std::string_view BigNumber::mantissaKeySuffix() { return Texts::bigNumberMantissaKeySuffix; }
std::string_view BigNumber::unitKeySuffix() { return Texts::bigNumberUnitKeySuffix; }

void BigNumber::writePref(std::string_view key) const {
  std::string k(key);
  engine::Prefs::setFloat(k + std::string(mantissaKeySuffix()), num);
  engine::Prefs::setInt(k + std::string(unitKeySuffix()), unitIndex);
  engine::Prefs::save();
}

BigNumber BigNumber::readPref(std::string_view key, const BigNumber& def) {
  std::string k(key);
  // A mantissa entry holding another kind reads as the NaN default, as does a saved NaN: neither is
  // a number to go on with.
  const float num = engine::Prefs::getFloat(k + std::string(mantissaKeySuffix()), std::numeric_limits<float>::quiet_NaN());
  if (std::isnan(num)) return def;
  std::int32_t unit = engine::Prefs::getInt(k + std::string(unitKeySuffix()), 0);
  // Clamped before construction, because normalising does not bring an oversized unit back: a
  // saved 40 is read as 31, a saved -40 as -31.
  if (unit < -maxUnitIndex || unit > maxUnitIndex) {
    const std::int32_t clamped = unit < 0 ? -maxUnitIndex : maxUnitIndex;
    engine::log::warning("BigNumber: the saved unit " + std::to_string(unit) + " of '" + k + "' is out of range; read as " +
                         std::to_string(clamped));
    unit = clamped;
  }
  return BigNumber(num, unit);
}

float BigNumber::toValueFloat() const {
  // The factor is computed in double and then narrowed: 2.5 at unit 2 gives 2,500,000, and a
  // negative unit gives a fraction.
  return num * static_cast<float>(std::pow(1000.0, static_cast<double>(unitIndex)));
}

BigNumber BigNumber::pow(int exponent) const {
  if (exponent < 0) {
    engine::log::error("BigNumber.pow: " + std::string(Texts::bigNumberPowParameter) + " " +
                       std::string(Texts::bigNumberPowMessage) + ", got " + std::to_string(exponent));
    return zero;
  }
  // Tested before the mantissa is looked at, so zero to the power 0 is one as well.
  if (exponent == 0) return one;
  float m = 1;
  // Once the power reaches zero, an infinity or a NaN, or the mantissa is +-1, it stays there.
  if (num == 1 || num == -1) {
    m = num == -1 && exponent % 2 ? -1.f : 1.f;
  } else {
    // m - m is 0 for finite values only, so the loop stops at an infinity or a NaN.
    for (int i = 0; i < exponent && m != 0 && m - m == 0; ++i) m *= num;
  }
  // Normalising tidies the product: 30 at unit 1, cubed, is 27000 at unit 3 and becomes 27 at unit
  // 4. The 64-bit product cannot overflow before it is saturated.
  return BigNumber(m, saturatedUnit(std::int64_t{unitIndex} * exponent));
}

std::size_t BigNumber::hashCode() const {
  const std::size_t h = std::hash<float>{}(num);
  return h ^ (std::hash<std::int32_t>{}(unitIndex) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

std::string BigNumber::toString() const { return toString(Texts::bigNumberDefaultPattern); }

std::string BigNumber::toString(std::string_view pattern) const {
  // The caller's pattern applies from unit 1 up; below that the plain pattern is used. Past this
  // line the unit is positive, so the casts to size_t keep its value.
  if (unitIndex < 1) return engine::formatValue(num, Texts::bigNumberPlainPattern);
  const auto suffixes = unitSuffixes();
  const std::size_t i = static_cast<std::size_t>(unitIndex) < suffixes.size() ? static_cast<std::size_t>(unitIndex)
                                                                             : suffixes.size() - 1;
  std::string text = engine::formatValue(num, pattern);
  text.append(suffixes[i]);
  return text;
}

}  // namespace game
