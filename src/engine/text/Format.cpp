/*
 * Turns typed arguments into text and splices them into composite format strings. formatInto scans
 * the string and hands the spec of a well-formed placeholder to formatArg, which dispatches on the
 * argument's kind. Some integer formats print straight from the magnitude or the bits; other
 * formats of finite numbers go through a Decimal, which is rounded and then printed as fixed,
 * scientific, general or custom text. Rounding has to come before printing, because a carry can
 * add an integer digit or change the exponent. The helpers append to the caller's string, and
 * formatArg cuts it back when a format is refused.
 */
#include "engine/text/Format.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/text/Utf.h"

namespace engine::detail {

namespace {

// A decimal number: value = 0.d[0]d[1]...d[n-1] x 10^point, so `point` digits stand before the
// decimal point. No leading or trailing zeros are stored; n == 0 is zero.
struct Decimal {
  // A 64-bit magnitude needs at most 20 digits and a shortest-form double 17. Slots from n on are
  // unset or stale, so go through digitAt when an index may pass the end.
  char d[48];
  int n = 0;
  int point = 0;
  bool neg = false;
};

// The value stays the same because point counts from the front. Zero ends as n == 0, which the
// sign and section tests rely on.
void trimTrailingZeros(Decimal& x) {
  while (x.n > 0 && x.d[x.n - 1] == '0') --x.n;
}

// 1200 is written as "1200" with point 4, then trimmed to "12" with point still 4, that is 0.12 x
// 10^4.
Decimal fromMagnitude(std::uint64_t mag, bool neg) {
  Decimal x;
  x.neg = neg;
  if (mag == 0) return x;
  auto r = std::to_chars(x.d, x.d + sizeof x.d, mag);
  x.n = static_cast<int>(r.ptr - x.d);
  x.point = x.n;
  trimTrailingZeros(x);
  return x;
}

// Shortest round-trip digits, read from the scientific form "d.ddde+XX".
template <class F>
Decimal fromFloating(F v) {
  // v must be finite; appendFloating handles NaN and infinity first. 1234.5 is written as
  // "1.2345e+03", giving the digits 12345 and, from exponent 3, point 4.
  Decimal x;
  x.neg = std::signbit(v);
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
  const char* p = buf;
  const char* end = r.ptr;
  while (p < end && *p != 'e') {
    if (*p != '.') x.d[x.n++] = *p;
    ++p;
  }
  int exp = 0;
  if (p < end) {
    ++p;
    bool negExp = *p == '-';
    // from_chars does not accept a '+', so the sign is stepped over and applied by hand.
    if (*p == '-' || *p == '+') ++p;
    std::from_chars(p, end, exp);
    if (negExp) exp = -exp;
  }
  x.point = exp + 1;
  trimTrailingZeros(x);
  if (x.n == 1 && x.d[0] == '0') x.n = 0;
  return x;
}

// Keeps the first `keep` digits, rounding half away from zero on the next one.
void roundDigits(Decimal& x, int keep) {
  if (keep >= x.n) return;
  // The cut lies left of the first digit's neighbour, so the value is below a tenth of the
  // rounding unit: 0.04 without decimals has point -1 and becomes zero.
  if (keep < 0) {
    x.n = 0;
    return;
  }
  // keep can be 0 here: 0.5 without decimals has point 0, so its first digit decides and the carry
  // below makes it 1.
  bool up = x.d[keep] >= '5';
  x.n = keep;
  if (up) {
    int i = x.n - 1;
    while (i >= 0 && x.d[i] == '9') --i;
    // The kept digits were all 9, or none were kept, so a new leading 1 appears and the point
    // moves: 9.96 to one decimal keeps 99, which becomes 1 with point 2, that is 10.0.
    if (i < 0) {
      x.d[0] = '1';
      x.n = 1;
      x.point += 1;
    } else {
      // The 9s after i would turn into zeros, so they are cut off rather than stored.
      x.d[i] += 1;
      x.n = i + 1;
    }
  }
  trimTrailingZeros(x);
}

// Converts a number of decimals into a number of stored digits: 12.345 has point 2, so two
// decimals keep 4 digits.
void roundFixed(Decimal& x, int fractionDigits) {
  if (x.n == 0) return;
  roundDigits(x, x.point + fractionDigits);
}

// Supplies the zeros a Decimal does not store. A negative index is a zero between the decimal
// point and the first digit; one past the end is a trimmed zero.
char digitAt(const Decimal& x, int i) { return i >= 0 && i < x.n ? x.d[i] : '0'; }

// Because zero has n == 0, both -0.0 and a negative value rounded to nothing print unsigned,
// provided rounding came first.
void appendSign(std::string& out, const Decimal& x) {
  if (x.neg && x.n > 0) out += '-';
}

void appendFixed(std::string& out, const Decimal& x, int fractionDigits, bool group) {
  appendSign(out, x);
  if (x.point <= 0) {
    out += '0';
  } else {
    for (int i = 0; i < x.point; ++i) {
      out += digitAt(x, i);
      // Counts the integer digits still to come: in 1234567 commas follow the digits with 6 and 3
      // left.
      int fromRight = x.point - 1 - i;
      if (group && fromRight > 0 && fromRight % 3 == 0) out += ',';
    }
  }
  if (fractionDigits > 0) {
    out += '.';
    for (int j = 0; j < fractionDigits; ++j) out += digitAt(x, x.point + j);
  }
}

// minDigits only pads: exponent 5 with 3 gives "+005", while 120 with 2 stays "+120".
void appendExponent(std::string& out, int exp, char letter, int minDigits) {
  out += letter;
  out += exp < 0 ? '-' : '+';
  char buf[8];
  auto r = std::to_chars(buf, buf + sizeof buf, exp < 0 ? -exp : exp);
  for (int k = static_cast<int>(r.ptr - buf); k < minDigits; ++k) out += '0';
  out.append(buf, r.ptr);
}

// d.ddd with exactly `fractionDigits` digits after the point (or all stored ones when < 0).
void appendScientific(std::string& out, const Decimal& x, int fractionDigits, char letter, int expDigits) {
  appendSign(out, x);
  out += digitAt(x, 0);
  int frac = fractionDigits < 0 ? x.n - 1 : fractionDigits;
  if (frac > 0) {
    out += '.';
    for (int j = 1; j <= frac; ++j) out += digitAt(x, j);
  }
  // One digit stands before the printed point, so the exponent is point - 1. The point of a zero
  // carries no meaning, hence the fixed 0.
  appendExponent(out, x.n == 0 ? 0 : x.point - 1, letter, expDigits);
}

// Shortest form, or `precision` significant digits: fixed unless the exponent is out of range.
void appendGeneral(std::string& out, Decimal x, int precision, char letter) {
  // Rounding precedes the exponent because it can raise it: 999.6 to three digits becomes 1000,
  // whose exponent 3 reaches the precision and prints "1E+03".
  if (precision > 0) roundDigits(x, precision);
  int exp = x.point - 1;
  // A precision of 0 counts as none. Then 123456789012345 (exponent 14) stays fixed but 1E+15 does
  // not. With or without a precision, 0.00001 is fixed and 0.000001 becomes 1E-06.
  bool scientific = x.n > 0 && (precision > 0 ? (exp >= precision || exp < -5) : (exp >= 15 || exp < -5));
  if (scientific) {
    appendScientific(out, x, -1, letter, 2);
  } else {
    appendFixed(out, x, x.n > x.point ? x.n - x.point : 0, false);
  }
}

// ---- custom formats ---------------------------------------------------------------------------

// Splits at ';' outside quotes and escapes.
int splitSections(std::string_view f, std::string_view (&sections)[3]) {
  // Splitting stops after two separators, so a further ';' is left inside the third section.
  // Entries past the returned count stay empty.
  int count = 0;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    // A backslash inside quotes is an ordinary character. readLayout and appendCustom treat it the
    // same way, and all three must agree on where a literal ends.
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';' && count < 2) {
      sections[count++] = f.substr(start, i - start);
      start = i + 1;
    }
  }
  sections[count++] = f.substr(start);
  return count;
}

// What one section asks for. It is gathered before any output because the digits to print depend
// on the whole section.
struct CustomLayout {
  int intPlaceholders = 0;
  int minIntDigits = 0;
  int fracPlaceholders = 0;
  int minFracDigits = 0;
  bool group = false;
  int shift = 0;  // powers of ten applied to the value (% adds 2, each scaling ',' takes 3)
};

// "#,##0.0#" gives 4 integer placeholders with a minimum of 1 digit, 2 fraction placeholders with
// a minimum of 1, and grouping.
CustomLayout readLayout(std::string_view s) {
  CustomLayout l;
  bool inFraction = false;
  int firstZero = -1;
  int pendingCommas = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      std::size_t close = s.find(c, i + 1);
      i = close == std::string_view::npos ? s.size() : close;
    } else if (c == '0' || c == '#') {
      if (inFraction) {
        ++l.fracPlaceholders;
        // The last '0' sets the minimum, so a '#' before it shows its zero too: 1 under "0.#0"
        // prints "1.00".
        if (c == '0') l.minFracDigits = l.fracPlaceholders;
      } else {
        // A comma between integer placeholders means grouping. One still pending at '.' or at the
        // end scales instead: "0," shows 12345 as 12.
        if (pendingCommas > 0) l.group = true;
        pendingCommas = 0;
        if (c == '0' && firstZero < 0) firstZero = l.intPlaceholders;
        ++l.intPlaceholders;
      }
    } else if (c == '.' && !inFraction) {
      inFraction = true;
      l.shift -= 3 * pendingCommas;
      pendingCommas = 0;
    } else if (c == ',' && !inFraction && l.intPlaceholders > 0) {
      ++pendingCommas;
    } else if (c == '%') {
      l.shift += 2;
    }
  }
  // Serves sections without a '.', since the point has already applied its commas and reset the
  // count.
  l.shift -= 3 * pendingCommas;
  // Each place from the first '0' rightwards must be filled, so "0##" asks for three digits.
  l.minIntDigits = firstZero < 0 ? 0 : l.intPlaceholders - firstZero;
  return l;
}

// Works in two passes: the digits are fixed first, then the section is walked again to drop them
// into its placeholders among the literals.
void appendCustom(std::string& out, std::string_view s, Decimal x, bool autoSign) {
  CustomLayout l = readLayout(s);
  // Moving the point scales without touching the digits, and has to precede rounding: 0.256 under
  // "0%" becomes 25.6 and then 26.
  if (x.n > 0) x.point += l.shift;
  roundFixed(x, l.fracPlaceholders);

  char intDigits[400];
  int intCount = 0;
  // 0.5 has no integer digits of its own, so it prints ".5" under "#.0"; under "0.0" pad supplies
  // the leading zero.
  int lead = x.point > 0 ? x.point : 0;
  int pad = l.minIntDigits > lead ? l.minIntDigits - lead : 0;
  if (lead + pad > static_cast<int>(sizeof intDigits)) return;
  for (int k = 0; k < pad; ++k) intDigits[intCount++] = '0';
  for (int i = 0; i < lead; ++i) intDigits[intCount++] = digitAt(x, i);

  char frac[100];
  int fracCount = 0;
  for (int j = 0; j < l.fracPlaceholders && j < static_cast<int>(sizeof frac); ++j) frac[fracCount++] = digitAt(x, x.point + j);
  while (fracCount > l.minFracDigits && frac[fracCount - 1] == '0') --fracCount;

  // The sign goes ahead of any literal, so -5 under "$0" prints "-$5".
  if (autoSign) appendSign(out, x);
  auto emitInt = [&](int idx) {
    out += intDigits[idx];
    int fromRight = intCount - 1 - idx;
    if (l.group && fromRight > 0 && fromRight % 3 == 0) out += ',';
  };
  bool inFraction = false;
  bool firstSeen = false;
  int intRemaining = l.intPlaceholders;
  int fracIndex = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\\') {
      if (i + 1 < s.size()) out += s[++i];
    } else if (c == '\'' || c == '"') {
      std::size_t close = s.find(c, i + 1);
      std::size_t stop = close == std::string_view::npos ? s.size() : close;
      out.append(s.substr(i + 1, stop - i - 1));
      i = stop;
    } else if (c == '0' || c == '#') {
      if (inFraction) {
        // fracIndex keeps counting past fracCount, so placeholders whose zeros were trimmed print
        // nothing.
        if (fracIndex < fracCount) out += frac[fracIndex];
        ++fracIndex;
        continue;
      }
      // Digits beyond the number of placeholders all go out at the first one: 1234 under "0-00"
      // prints "12-34".
      if (!firstSeen) {
        firstSeen = true;
        for (int k = 0; k < intCount - l.intPlaceholders; ++k) emitInt(k);
      }
      // Placeholders line up with the digits from the right: 5 under "##0" gives idx -2, -1 and 0,
      // and the negative ones print nothing.
      int idx = intCount - intRemaining;
      if (idx >= 0) emitInt(idx);
      --intRemaining;
    } else if (c == '.' && !inFraction) {
      inFraction = true;
      // The point disappears along with the decimals: 3 under "0.##" prints "3".
      if (fracCount > 0) out += '.';
    } else if (c == ',') {
      // grouping or scaling, already applied
    } else {
      // '%' arrives here as well; its scaling is already in the layout, and the character itself
      // is printed.
      out += c;
    }
  }
}

// True when x shows as zero once rounded to the section's layout.
bool roundsToZero(std::string_view section, Decimal x) {
  // Repeats the shift and rounding of appendCustom on a copy. Keep the two in step, or the section
  // chosen will not match the digits printed.
  CustomLayout l = readLayout(section);
  if (x.n > 0) x.point += l.shift;
  roundFixed(x, l.fracPlaceholders);
  return x.n == 0;
}

bool appendCustomSections(std::string& out, std::string_view f, const Decimal& x) {
  std::string_view sections[3];
  int count = splitSections(f, sections);
  std::string_view use = sections[0];
  bool autoSign = true;
  Decimal value = x;
  // An empty third section counts as absent, so zeros then use the first.
  bool hasZeroSection = count == 3 && !sections[2].empty();
  if (x.n == 0 && hasZeroSection) {
    use = sections[2];
  } else if (x.neg && x.n > 0 && count >= 2 && !sections[1].empty()) {
    if (roundsToZero(sections[1], x)) {
      // A negative value that rounds to zero is a zero: the zero section, else the first, unsigned.
      value.neg = false;
      use = hasZeroSection ? sections[2] : sections[0];
    } else {
      use = sections[1];
      // The negative section shows the sign in its own way: -5 under "0;(0)" prints "(5)".
      autoSign = false;
    }
  }
  appendCustom(out, use, value, autoSign);
  return true;
}

// ---- standard formats -------------------------------------------------------------------------

struct Standard {
  // 0 stands for an empty format, which selects the default form.
  char letter = 0;
  int precision = -1;  // -1: none given
};

// A letter followed by at most two digits is a standard format; anything else is custom.
std::optional<Standard> readStandard(std::string_view f) {
  if (f.empty()) return Standard{};
  char c = f[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
  if (f.size() > 3) return std::nullopt;
  Standard s{c, -1};
  if (f.size() > 1) {
    int p = 0;
    for (std::size_t i = 1; i < f.size(); ++i) {
      if (f[i] < '0' || f[i] > '9') return std::nullopt;
      p = p * 10 + (f[i] - '0');
    }
    s.precision = p;
  }
  return s;
}

// Combined with a length of at most 3, this tells a mistyped standard format from a custom one:
// "Fx" is refused, while "abc0" is custom text with one placeholder.
bool isLetterFormat(std::string_view f) {
  return !f.empty() && ((f[0] >= 'A' && f[0] <= 'Z') || (f[0] >= 'a' && f[0] <= 'z'));
}

// Formats shared by integers and floats once they are decimals.
bool appendDecimal(std::string& out, Decimal x, std::string_view f) {
  // x is a private copy, so the cases may shift and round it freely.
  std::optional<Standard> st = readStandard(f);
  if (!st) {
    if (isLetterFormat(f) && f.size() <= 3) return false;
    return appendCustomSections(out, f, x);
  }
  int p = st->precision;
  switch (st->letter) {
    case 0:
    case 'R':
    case 'r':
      appendGeneral(out, x, -1, 'E');
      return true;
    case 'G':
    case 'g':
      appendGeneral(out, x, p, st->letter == 'g' ? 'e' : 'E');
      return true;
    case 'F':
    case 'f':
      roundFixed(x, p < 0 ? 2 : p);
      appendFixed(out, x, p < 0 ? 2 : p, false);
      return true;
    case 'N':
    case 'n':
      roundFixed(x, p < 0 ? 2 : p);
      appendFixed(out, x, p < 0 ? 2 : p, true);
      return true;
    case 'P':
    case 'p':
      // Moving the point two places multiplies by 100 and must come before rounding: 0.1234 prints
      // as "12.34%".
      if (x.n > 0) x.point += 2;
      roundFixed(x, p < 0 ? 2 : p);
      appendFixed(out, x, p < 0 ? 2 : p, true);
      out += '%';
      return true;
    case 'E':
    case 'e': {
      int frac = p < 0 ? 6 : p;
      // One more digit than the decimals, for the one before the point: 1500 under "E1" keeps 2
      // and prints "1.5E+003".
      roundDigits(x, frac + 1);
      appendScientific(out, x, frac, st->letter, 3);
      return true;
    }
    default:
      return false;
  }
}

// A missing precision arrives as -1 and adds no zeros. The sign is not counted: -5 with 3 gives
// "-005".
void appendPadded(std::string& out, std::string_view digits, int minDigits, bool neg) {
  if (neg) out += '-';
  for (int k = static_cast<int>(digits.size()); k < minDigits; ++k) out += '0';
  out.append(digits);
}

// mag and neg describe the value for decimal output, bits its two's complement pattern for
// hexadecimal. Letters not handled here go on to appendDecimal.
bool appendInteger(std::string& out, std::uint64_t mag, bool neg, std::uint64_t bits, std::string_view f) {
  if (f.size() >= 1 && f.size() <= 3) {
    std::optional<Standard> st = readStandard(f);
    if (st) {
      char buf[32];
      switch (st->letter) {
        case 'D':
        case 'd':
        case 'G':
        case 'g':
        case 'R':
        case 'r': {
          // Significant digits need rounding, so this case leaves the switch for appendDecimal:
          // 1234 under "G2" prints "1.2E+03".
          if ((st->letter == 'G' || st->letter == 'g') && st->precision > 0) break;
          auto r = std::to_chars(buf, buf + sizeof buf, mag);
          appendPadded(out, std::string_view(buf, r.ptr - buf), st->precision, neg && mag != 0);
          return true;
        }
        case 'X':
        case 'x': {
          auto r = std::to_chars(buf, buf + sizeof buf, bits, 16);
          if (st->letter == 'X')
            for (char* c = buf; c < r.ptr; ++c)
              if (*c >= 'a' && *c <= 'f') *c = static_cast<char>(*c - 'a' + 'A');
          appendPadded(out, std::string_view(buf, r.ptr - buf), st->precision, false);
          return true;
        }
        default:
          break;
      }
    }
  }
  if (f.empty()) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, mag);
    if (neg && mag != 0) out += '-';
    out.append(buf, r.ptr);
    return true;
  }
  return appendDecimal(out, fromMagnitude(mag, neg), f);
}

template <class F>
bool appendFloating(std::string& out, F v, std::string_view f) {
  // The format is checked before the value, so NaN and infinity are refused under the same formats
  // as finite numbers.
  std::optional<Standard> st = readStandard(f);
  if (st && st->letter != 0 && !std::strchr("RrGgFfNnPpEe", st->letter)) return false;
  if (!st && isLetterFormat(f) && f.size() <= 3) return false;
  if (std::isnan(v)) {
    out += "NaN";
    return true;
  }
  if (std::isinf(v)) {
    out += v < 0 ? "-Infinity" : "Infinity";
    return true;
  }
  return appendDecimal(out, fromFloating(v), f);
}

}  // namespace

void logUnsupportedFormat(std::string_view format) {
  log::error("format: unsupported format \"" + std::string(format) + "\"");
}

bool formatEnumValue(std::int64_t value, std::uint8_t bytes, std::string name, std::string_view format,
                     std::string& out) {
  // Other formats, such as "D" or "X", print the underlying number, with bytes giving the
  // hexadecimal width.
  if (format.empty() || format == "G" || format == "g") {
    out += name;
    return true;
  }
  FormatArg a{};
  a.kind = FormatArg::Kind::Signed;
  a.bytes = bytes;
  a.i = value;
  return formatArg(out, a, format);
}

// Bool and Text ignore the format and cannot fail.
bool formatArg(std::string& out, const FormatArg& a, std::string_view f) {
  std::size_t mark = out.size();
  bool ok = true;
  switch (a.kind) {
    case FormatArg::Kind::Signed: {
      bool neg = a.i < 0;
      // Negating in unsigned arithmetic also works for the most negative value, whose magnitude
      // 2^63 does not fit the signed type.
      std::uint64_t mag = neg ? 0 - static_cast<std::uint64_t>(a.i) : static_cast<std::uint64_t>(a.i);
      std::uint64_t bits = static_cast<std::uint64_t>(a.i);
      // Removes the sign extension, so a one-byte -1 prints as "FF" under X. Eight-byte values
      // skip the mask because a 64-bit shift is undefined.
      if (a.bytes < 8) bits &= (std::uint64_t{1} << (8 * a.bytes)) - 1;
      ok = appendInteger(out, mag, neg, bits, f);
      break;
    }
    case FormatArg::Kind::Unsigned:
      ok = appendInteger(out, a.u, false, a.u, f);
      break;
    case FormatArg::Kind::Float:
      ok = appendFloating(out, a.f, f);
      break;
    case FormatArg::Kind::Double:
      ok = appendFloating(out, a.d, f);
      break;
    case FormatArg::Kind::Bool:
      out += a.b ? "True" : "False";
      break;
    case FormatArg::Kind::Text:
      out.append(a.text.data, a.text.size);
      break;
    case FormatArg::Kind::Custom:
      ok = a.custom.fn(a.custom.value, f, out);
      break;
  }
  if (!ok) out.resize(mark);
  return ok;
}

bool formatInto(std::string& out, std::string_view fmt, const FormatArg* args, std::size_t count, bool logErrors) {
  std::string_view firstBad;
  bool ok = true;
  // Keeps the text as written and remembers just the first failure; scanning goes on, so later
  // placeholders are still filled in.
  auto bad = [&](std::string_view text) {
    out.append(text);
    if (ok) firstBad = text;
    ok = false;
  };
  std::size_t i = 0;
  const std::size_t n = fmt.size();
  while (i < n) {
    std::size_t brace = fmt.find_first_of("{}", i);
    if (brace == std::string_view::npos) {
      out.append(fmt.substr(i));
      break;
    }
    out.append(fmt.substr(i, brace - i));
    i = brace;
    if (fmt[i] == '}') {
      if (i + 1 < n && fmt[i + 1] == '}') {
        out += '}';
        i += 2;
      } else {
        bad(fmt.substr(i, 1));
        i += 1;
      }
      continue;
    }
    if (i + 1 < n && fmt[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // A placeholder: {index[,alignment][:format]}. When malformed, it is kept up to its '}'.
    std::size_t close = fmt.find('}', i + 1);
    // Without a closing brace this is the rest of the string, which ends the scan.
    std::string_view whole = fmt.substr(i, close == std::string_view::npos ? n - i : close - i + 1);
    std::size_t j = i + 1;
    // Takes one to six digits and fails on a seventh, which keeps value well within a long.
    auto digits = [&](std::size_t& at, long& value) {
      std::size_t from = at;
      value = 0;
      while (at < n && fmt[at] >= '0' && fmt[at] <= '9' && at - from < 6) value = value * 10 + (fmt[at++] - '0');
      return at > from && !(at < n && fmt[at] >= '0' && fmt[at] <= '9');
    };
    auto spaces = [&](std::size_t& at) {
      while (at < n && fmt[at] == ' ') ++at;
    };
    long index = 0;
    long align = 0;
    // The index must follow the brace directly: "{ 0}" is malformed, while "{0 , 5}" is accepted.
    bool good = close != std::string_view::npos && digits(j, index);
    if (good) {
      spaces(j);
      if (j < n && fmt[j] == ',') {
        ++j;
        spaces(j);
        bool negative = j < n && fmt[j] == '-';
        if (negative) ++j;
        good = digits(j, align);
        if (negative) align = -align;
        spaces(j);
      }
    }
    std::string_view spec;
    if (good && j < n && fmt[j] == ':') {
      // The spec ends at the first '}', even one inside quotes, so a format cannot contain braces.
      spec = fmt.substr(j + 1, close - j - 1);
      if (spec.find('{') != std::string_view::npos) good = false;
      j = close;
    }
    // Leftover text such as the x in "{0x}" leaves j short of close.
    good = good && j == close;
    if (!good || static_cast<std::size_t>(index) >= count) {
      bad(whole);
      i += whole.size();
      continue;
    }
    std::size_t mark = out.size();
    if (!formatArg(out, args[index], spec)) {
      bad(whole);
      i += whole.size();
      continue;
    }
    // Widths count UTF-16 units, as text lengths do everywhere else.
    std::size_t width = static_cast<std::size_t>(align < 0 ? -align : align);
    // Measures only what this argument added after mark. Text already wider than the field is not
    // cut.
    std::size_t len = width > 0 ? utf16Length(std::string_view(out).substr(mark)) : 0;
    if (len < width) {
      if (align > 0)
        out.insert(mark, width - len, ' ');
      else
        out.append(width - len, ' ');
    }
    i = close + 1;
  }
  if (!ok && logErrors)
    log::error("format: bad placeholder \"" + std::string(firstBad) + "\" in \"" + std::string(fmt) + "\"");
  return ok;
}

}  // namespace engine::detail
