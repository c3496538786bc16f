#include "core/BigNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

#include "core/Texts.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// A number pattern of the custom numeric kind: literal text around one run of placeholders,
// '0' a digit always shown, '#' a digit shown when significant, '.' the decimal point and ',' in
// the integer part for groups of three.
struct Pattern {
  std::string_view prefix, suffix;
  int minInteger = 0;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouping = false;
};

bool isPlaceholder(char c) { return c == '0' || c == '#' || c == '.' || c == ','; }

Pattern parse(std::string_view text) {
  Pattern p;
  std::size_t first = 0;
  while (first < text.size() && !isPlaceholder(text[first])) ++first;
  std::size_t last = first;
  while (last < text.size() && isPlaceholder(text[last])) ++last;
  p.prefix = text.substr(0, first);
  p.suffix = text.substr(last);
  bool afterPoint = false;
  for (std::size_t i = first; i < last; ++i) {
    const char c = text[i];
    if (c == '.') {
      afterPoint = true;
    } else if (c == ',') {
      if (!afterPoint) p.grouping = true;
    } else if (afterPoint) {
      ++p.maxDecimals;
      if (c == '0') p.minDecimals = p.maxDecimals;
    } else if (c == '0') {
      ++p.minInteger;
    }
  }
  return p;
}

// The float's shortest round-trip decimal digits, rounded half away from zero to the pattern's
// decimals, laid out by the pattern. Built from std::to_chars alone, so no locale reaches it.
std::string formatNumber(float value, std::string_view patternText) {
  const Pattern p = parse(patternText);
  std::string out(p.prefix);
  if (std::isnan(value)) return out.append("NaN").append(p.suffix);
  if (std::isinf(value)) return out.append(value < 0 ? "-Infinity" : "Infinity").append(p.suffix);

  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
  const bool negative = sci.front() == '-';
  const std::size_t e = sci.find('e');
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (sci[i] != '.') digits.push_back(sci[i]);
  int exponent = 0;
  std::string_view expText = sci.substr(e + 1);
  if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
  int point = exponent + 1;  // digits before the decimal point

  // Round to maxDecimals.
  const int keep = point + p.maxDecimals;
  if (keep < 0) {
    digits.clear();
  } else if (keep < static_cast<int>(digits.size())) {
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      int i = keep - 1;
      while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
      if (i >= 0) {
        ++digits[static_cast<std::size_t>(i)];
      } else {
        digits.insert(digits.begin(), '1');
        ++point;
      }
    }
  }
  const bool nonZero = digits.find_first_not_of('0') != std::string::npos;

  std::string integer;
  for (int i = 0; i < point; ++i)
    integer.push_back(i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0');
  const std::size_t firstSignificant = integer.find_first_not_of('0');
  integer = firstSignificant == std::string::npos ? "" : integer.substr(firstSignificant);
  while (static_cast<int>(integer.size()) < p.minInteger) integer.insert(integer.begin(), '0');
  if (p.grouping)
    for (int i = static_cast<int>(integer.size()) - 3; i > 0; i -= 3)
      integer.insert(static_cast<std::size_t>(i), 1, ',');

  std::string fraction;
  for (int i = 0; i < p.maxDecimals; ++i) {
    const int at = point + i;
    fraction.push_back(at >= 0 && at < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(at)] : '0');
  }
  while (static_cast<int>(fraction.size()) > p.minDecimals && fraction.back() == '0') fraction.pop_back();

  if (negative && nonZero) out.push_back('-');
  out.append(integer);
  if (!fraction.empty()) out.append(".").append(fraction);
  return out.append(p.suffix);
}

}  // namespace

std::span<const std::string_view> BigNumber::unitSuffixes() { return Texts::bigNumberUnitSuffixes; }
std::string_view BigNumber::mantissaKeySuffix() { return Texts::bigNumberMantissaKeySuffix; }
std::string_view BigNumber::unitKeySuffix() { return Texts::bigNumberUnitKeySuffix; }

float BigNumber::toValueFloat() const {
  return num * static_cast<float>(std::pow(1000.0, static_cast<double>(unitIndex)));
}

BigNumber BigNumber::pow(int exponent) const {
  if (exponent < 0) {
    engine::log::error("BigNumber.pow: " + std::string(Texts::bigNumberPowParameter) + " " +
                       std::string(Texts::bigNumberPowMessage) + ", got " + std::to_string(exponent));
    return zero;
  }
  if (exponent == 0) return one;
  float m = 1;
  for (int i = 0; i < exponent; ++i) m *= num;
  return BigNumber(m, unitIndex * exponent);
}

std::size_t BigNumber::hashCode() const {
  const std::size_t h = std::hash<float>{}(num);
  return h ^ (std::hash<std::int32_t>{}(unitIndex) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

std::string BigNumber::toString() const { return toString(Texts::bigNumberDefaultPattern); }

std::string BigNumber::toString(std::string_view pattern) const {
  if (unitIndex < 1) return formatNumber(num, Texts::bigNumberPlainPattern);
  const auto suffixes = unitSuffixes();
  const std::size_t i = static_cast<std::size_t>(unitIndex) < suffixes.size() ? static_cast<std::size_t>(unitIndex)
                                                                             : suffixes.size() - 1;
  std::string text = formatNumber(num, pattern);
  text.append(suffixes[i]);
  return text;
}

}  // namespace game
