/*
 * Reads whole strings as numbers and returns nullopt for malformed or out-of-range text. The four
 * public functions pick a type for readInteger or readFloat, which check the characters themselves
 * before std::from_chars converts them. Surrounding spaces are therefore refused, and a leading
 * '+' is accepted.
 */
#include "engine/text/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

template <class T>
std::optional<T> readInteger(std::string_view s) {
  bool neg = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  // With one sign already removed, a second one as in "+-5" is refused here.
  for (char c : s)
    if (!isDigit(c)) return std::nullopt;
  // Magnitude in unsigned, so the most negative value reads too.
  std::uint64_t mag = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), mag);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  using Limits = std::numeric_limits<T>;
  if (neg) {
    // The negative side reaches one further than the positive: for int, 2147483648 is allowed only
    // after a '-'.
    if (mag > static_cast<std::uint64_t>(Limits::max()) + 1) return std::nullopt;
    // Going through mag - 1 keeps 2^63 within int64 until the last step. For "-0" it wraps to -1,
    // and 0 + 1 - 1 gives 0.
    return static_cast<T>(0 - static_cast<std::int64_t>(mag - 1) - 1);
  }
  if (mag > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
  return static_cast<T>(mag);
}

// Checks the shape: [sign] digits [. digits] [(e|E) [sign] digits], with a digit in the mantissa.
bool wellFormedFloat(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  // Counts digits on both sides of the point, so "5." and ".5" pass but "." does not.
  std::size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exp = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++exp;
    if (exp == 0) return false;
  }
  return i == s.size();
}

template <class T>
std::optional<T> readFloat(std::string_view s) {
  // from_chars would also take "inf" and "nan"; the shape check stops them and guarantees that
  // s[0] exists.
  if (!wellFormedFloat(s)) return std::nullopt;
  bool neg = s[0] == '-';
  if (s[0] == '+' || s[0] == '-') s.remove_prefix(1);
  T v{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large is refused; too small rounds to zero, as the nearest value of the type.
    long double wide = 0;
    // The wider type tells the two cases apart: as a float, 1e-50 reads below 1 and gives a zero
    // with its sign kept, while 1e50 is refused.
    auto w = std::from_chars(s.data(), s.data() + s.size(), wide, std::chars_format::general);
    if (w.ec != std::errc() || wide >= 1) return std::nullopt;
    return neg ? -T(0) : T(0);
  }
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return neg ? -v : v;
}
}  // namespace

std::optional<int> parseInt(std::string_view text) { return readInteger<int>(text); }
std::optional<std::int64_t> parseInt64(std::string_view text) { return readInteger<std::int64_t>(text); }
std::optional<float> parseFloat(std::string_view text) { return readFloat<float>(text); }
std::optional<double> parseDouble(std::string_view text) { return readFloat<double>(text); }

}  // namespace engine
