/*
 * Converts text between UTF-8 and UTF-16, cuts it by UTF-16 units, and classifies and case-maps
 * characters. UTF-8 input is read through decodeUtf8, mostly by way of forEachUtf16, and UTF-8
 * output is written by appendUtf8, so malformed bytes turn into U+FFFD instead of being copied
 * through. Classification and case mapping binary-search tables that must be sorted by their first
 * code point, without overlaps.
 */
#include "engine/text/Utf.h"

#include <algorithm>

#include "engine/text/UnicodeTables.h"

namespace engine {

namespace {
constexpr char32_t Replacement = 0xFFFD;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// upper_bound finds the first range that starts after c, so the one before it is the only
// candidate. If there is none before it, c lies below the whole table, which also covers n == 0.
bool inRanges(const detail::UnicodeRange* r, std::size_t n, char16_t c) {
  const detail::UnicodeRange* end = r + n;
  const detail::UnicodeRange* it =
      std::upper_bound(r, end, c, [](char16_t v, const detail::UnicodeRange& x) { return v < x.first; });
  return it != r && c <= (it - 1)->last;
}

char32_t mapCase(const detail::CaseRun* r, std::size_t n, char32_t cp) {
  const detail::CaseRun* end = r + n;
  const detail::CaseRun* it =
      std::upper_bound(r, end, cp, [](char32_t v, const detail::CaseRun& x) { return v < x.first; });
  if (it == r) return cp;
  --it;
  // A run maps only every stride-th code point from its first: with first 0x100 and stride 2,
  // 0x102 is mapped and 0x101 comes back unchanged.
  if (cp > it->last || (cp - it->first) % it->stride != 0) return cp;
  return static_cast<char32_t>(static_cast<std::int64_t>(cp) + it->delta);
}

// Despite the name, f gets whole code points with the byte range [from, i) each was read from;
// counting a code point as one or two units is left to f.
template <class F>
void forEachUtf16(std::string_view s, F&& f) {
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t from = i;
    char32_t cp = decodeUtf8(s, i);
    f(cp, from, i);
  }
}
}  // namespace

// Needs i < s.size(), as the first byte is read unchecked. Every path advances i, so loops over
// the text always end, and a one-byte step after an error lets decoding resume at the next valid
// lead byte.
char32_t decodeUtf8(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int len;
  char32_t cp;
  // Smallest value that needs this many bytes. It exposes overlong forms: C0 80 decodes to 0,
  // which is below 0x80 and so is rejected.
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    ++i;
    return Replacement;
  }
  if (i + len > s.size()) {
    ++i;
    return Replacement;
  }
  for (int k = 1; k < len; ++k) {
    auto b = static_cast<unsigned char>(s[i + k]);
    if (!isContinuation(b)) {
      ++i;
      return Replacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return Replacement;
  }
  i += len;
  return cp;
}

bool isValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    std::size_t at = i;
    // A replacement character read from a sequence of its own length was written as such.
    if (decodeUtf8(s, i) == Replacement && i - at != 3) return false;
  }
  return true;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = Replacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::size_t utf16Length(std::string_view utf8) {
  std::size_t n = 0;
  forEachUtf16(utf8, [&](char32_t cp, std::size_t, std::size_t) { n += cp >= 0x10000 ? 2 : 1; });
  return n;
}

std::string utf16Substring(std::string_view utf8, std::size_t start, std::size_t length) {
  std::size_t total = utf16Length(utf8);
  start = std::min(start, total);
  // Compared by subtraction because start + length would wrap around for the default length npos.
  std::size_t stop = length > total - start ? total : start + length;
  std::string out;
  std::size_t unit = 0;
  forEachUtf16(utf8, [&](char32_t cp, std::size_t, std::size_t) {
    // With "a", a pair and "b" the units are 1 + 2 + 1. Start 2, length 2 takes the pair (3 > 2
    // and 3 <= 4) and "b"; start 0, length 2 gives only "a", as the pair ends at 3.
    std::size_t w = cp >= 0x10000 ? 2 : 1;
    // A pair is taken when the start falls on or inside it and the stop falls after it.
    bool startsBefore = unit + w > start;
    bool endsInside = unit + w <= stop;
    if (startsBefore && endsInside) appendUtf8(out, cp);
    unit += w;
  });
  return out;
}

std::u16string toUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  forEachUtf16(utf8, [&](char32_t cp, std::size_t, std::size_t) {
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600, whose upper ten bits give 0xD83D and lower ten bits 0xDE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  });
  return out;
}

std::string fromUtf16(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    // Joins a high half only with a low half right after it; a high half at the end, or a low half
    // on its own, falls to the replacement below.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = Replacement;
    }
    appendUtf8(out, c);
  }
  return out;
}

bool isLetter(char16_t c) { return inRanges(detail::letterRanges, detail::letterRangesCount, c); }
bool isDecimalDigit(char16_t c) { return inRanges(detail::digitRanges, detail::digitRangesCount, c); }
bool isLetterOrDigit(char16_t c) { return isLetter(c) || isDecimalDigit(c); }

char32_t toLowerInvariant(char32_t cp) {
  if (cp < 0x80) return cp >= 'A' && cp <= 'Z' ? cp + 32 : cp;
  return mapCase(detail::lowerRuns, detail::lowerRunsCount, cp);
}
char32_t toUpperInvariant(char32_t cp) {
  if (cp < 0x80) return cp >= 'a' && cp <= 'z' ? cp - 32 : cp;
  return mapCase(detail::upperRuns, detail::upperRunsCount, cp);
}

std::string toLowerInvariant(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // cp is a char32_t, so this picks the code point overload and does not recurse. The mapped
  // character may take a different number of bytes.
  forEachUtf16(utf8, [&](char32_t cp, std::size_t, std::size_t) { appendUtf8(out, toLowerInvariant(cp)); });
  return out;
}
std::string toUpperInvariant(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  forEachUtf16(utf8, [&](char32_t cp, std::size_t, std::size_t) { appendUtf8(out, toUpperInvariant(cp)); });
  return out;
}

std::string_view unicodeVersion() { return detail::unicodeTablesVersion; }

}  // namespace engine
