/*
 * Turns answer texts into numbers and text maps, giving an empty optional when a text does not fit
 * the rules. The number readers first strip blanks and signs, then readBody splits the rest into
 * digit strings and an exponent without computing a value. From those parts exactInteger builds an
 * integer with no floating-point rounding, while readEventNumber writes a normalised text and
 * leaves the conversion to the engine's parser. Plain 64-bit integers and maps go straight to the
 * engine and JSON parsers.
 */
#include "platform/sdk/SdkResultReaders.h"

#include <charconv>
#include <limits>

#include "core/JsonFields.h"
#include "engine/text/Parse.h"

namespace game::sdk {

namespace {

constexpr std::string_view CurrencySign = "\xC2\xA4";  // U+00A4, the culture-free currency sign
constexpr std::int64_t ExponentCap = 100'000;          // far past any value either reader keeps

// Covers the space and the codes 9 to 13, from tab to carriage return, whatever the C locale is.
bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

struct NumberParts {
  bool negative = false;
  std::string intDigits;   // group separators removed
  std::string fracDigits;
  std::int64_t exponent = 0;
};

// Reads [sign] digits[,digits...] [. digits] [e [sign] digits] exactly.
bool readBody(std::string_view s, NumberParts& out) {
  std::size_t i = 0;
  // A comma needs a digit somewhere before it, but group sizes are not checked: "1,2,3" gives the
  // digits 123, while ",5" stops here and is refused.
  while (i < s.size() && (isDigit(s[i]) || (s[i] == ',' && !out.intDigits.empty()))) {
    if (s[i] != ',') out.intDigits += s[i];
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) out.fracDigits += s[i++];
  }
  // Either side of the point may be missing, so "5." and ".5" pass, but "." alone does not.
  if (out.intDigits.empty() && out.fracDigits.empty()) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negExp = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negExp = s[i++] == '-';
    std::size_t start = i;
    while (i < s.size() && isDigit(s[i])) {
      // The cap is tested before the step, so the largest value stored is 99,999 * 10 + 9 =
      // 999,999. Further digits are consumed but ignored, and a long exponent cannot overflow.
      if (out.exponent < ExponentCap) out.exponent = out.exponent * 10 + (s[i] - '0');
      ++i;
    }
    if (i == start) return false;
    if (negExp) out.exponent = -out.exponent;
  }
  // Anything left over, such as a blank or a letter, refuses the whole text.
  return i == s.size();
}

// The permissive form: blanks, parentheses, a sign and the currency sign around the body.
std::optional<NumberParts> readAnyNumber(std::string_view s) {
  NumberParts parts;
  s = trimmed(s);
  bool parens = s.size() >= 2 && s.front() == '(' && s.back() == ')';
  if (parens) s = trimmed(s.substr(1, s.size() - 2));
  bool signed_ = false, currency = false;
  // One flag serves both ends, so a second sign stays in the text and readBody refuses it: "-5-"
  // fails.
  auto takeSign = [&](char c) {
    if (signed_ || (c != '+' && c != '-')) return false;
    signed_ = true;
    parts.negative = c == '-';
    return true;
  };
  // A sign and the currency sign may come in either order, once each. Blanks are skipped after the
  // currency sign but not after a leading sign, so "- 5" is refused while "5 -" reads as -5.
  for (bool more = true; more && !s.empty();) {
    more = false;
    if (takeSign(s.front())) {
      s.remove_prefix(1);
      more = true;
    } else if (!currency && s.starts_with(CurrencySign)) {
      s = trimmed(s.substr(CurrencySign.size()));
      currency = more = true;
    }
  }
  for (bool more = true; more && !s.empty();) {
    more = false;
    if (takeSign(s.back())) {
      s = trimmed(s.substr(0, s.size() - 1));
      more = true;
    } else if (!currency && s.ends_with(CurrencySign)) {
      s = trimmed(s.substr(0, s.size() - CurrencySign.size()));
      currency = more = true;
    }
  }
  // Parentheses already mean negative: "(5)" is -5, and "(-5)" is refused.
  if (parens && signed_) return std::nullopt;
  if (parens) parts.negative = true;
  if (!readBody(s, parts)) return std::nullopt;
  return parts;
}

// The exact integer of the parts, when they name one that fits [min, max] of T.
template <class T>
std::optional<T> exactInteger(const NumberParts& p) {
  // The value is digits * 10^scale. For "1,250.00e-1" the digits are 125000 and the scale is -1 -
  // 2 = -3; the last three digits are zeros, so they are cut and 125 remains.
  std::string digits = p.intDigits + p.fracDigits;
  std::int64_t scale = p.exponent - static_cast<std::int64_t>(p.fracDigits.size());
  // A text of zeros becomes empty here, which stands for 0 below whatever the exponent.
  digits.erase(0, digits.find_first_not_of('0'));
  if (scale < 0) {
    // The cut stops at the digits there are: "5e-3" cuts just the 5, which is not zero, so the
    // value is refused as a fraction.
    std::size_t cut = static_cast<std::size_t>(std::min<std::int64_t>(-scale, static_cast<std::int64_t>(digits.size())));
    if (digits.find_first_not_of('0', digits.size() - cut) != std::string::npos) return std::nullopt;  // a fraction
    digits.resize(digits.size() - cut);
  } else if (!digits.empty()) {
    // Checked before appending, so a huge exponent cannot build a huge string.
    if (static_cast<std::int64_t>(digits.size()) + scale > 19) return std::nullopt;
    digits.append(static_cast<std::size_t>(scale), '0');
  }
  // Nineteen digits fit in an unsigned 64-bit number, so from_chars below cannot overflow.
  if (digits.size() > 19) return std::nullopt;
  std::uint64_t mag = 0;
  if (!digits.empty()) std::from_chars(digits.data(), digits.data() + digits.size(), mag);
  using L = std::numeric_limits<T>;
  const std::uint64_t limit = static_cast<std::uint64_t>(L::max()) + (p.negative ? 1 : 0);
  if (mag > limit) return std::nullopt;
  if (!p.negative) return static_cast<T>(mag);
  // Negating mag - 1 and then subtracting 1 reaches the lowest value of T without overflow. For
  // mag 0 the unsigned wrap gives -1 after the cast, and -(-1) - 1 is 0.
  return static_cast<T>(-static_cast<std::int64_t>(mag - 1) - 1);
}

}  // namespace

bool isBlankText(std::string_view text) { return trimmed(text).empty(); }

std::optional<int> readAnyInt32(std::string_view text) {
  std::optional<NumberParts> parts = readAnyNumber(text);
  return parts ? exactInteger<int>(*parts) : std::nullopt;
}

std::optional<std::int64_t> readInt64(std::string_view text) { return engine::parseInt64(trimmed(text)); }

std::optional<TextMap> readTextMap(std::string_view text, std::string& why) {
  if (text.empty()) {
    why = "no text";
    return std::nullopt;
  }
  // Two levels of optional: the outer one is empty when decoding failed, the inner one when the
  // JSON was a plain null.
  std::optional<std::optional<TextMap>> map = json::decode<std::optional<TextMap>>(text, why);
  if (!map) return std::nullopt;
  if (!*map) {
    why = "expected an object, found null";
    return std::nullopt;
  }
  return std::move(**map);
}

std::optional<double> readEventNumber(std::string_view text) {
  NumberParts parts;
  std::string_view s = trimmed(text);
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    parts.negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (!readBody(s, parts)) return std::nullopt;
  // Rewrites the number without commas and with an integer part: "1,234.5e2" becomes "1234.5e2"
  // and ".5" becomes "0.5e0".
  std::string plain = (parts.negative ? "-" : "") + (parts.intDigits.empty() ? "0" : parts.intDigits);
  if (!parts.fracDigits.empty()) plain += "." + parts.fracDigits;
  plain += "e" + std::to_string(parts.exponent);
  return engine::parseDouble(plain);
}

}  // namespace game::sdk
