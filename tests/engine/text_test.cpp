// Composite formatting, number readers, Base64, URL escaping, UTF-16 helpers, classification,
// case mappings, type and enum names.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "CommaLocale.h"
#include "engine/testing/Fixture.h"
#include "engine/text/Base64.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/text/TypeName.h"
#include "engine/text/Url.h"
#include "engine/text/Utf.h"

namespace fmtcase {
enum class Suit { Hearts, Spades, Clubs };
// The gap and the negative value show that names are found by value and not by position, and that
// hex output uses the 32-bit pattern: -2 prints as FFFFFFFE.
enum class Sparse : int { Low = -2, High = 40 };
enum Plain { PlainA, PlainB };

struct Money {
  long cents;
  // Receives the text after the colon of a placeholder. 1234 cents give "12.34", or "12" for
  // "short"; the 00 pads the cents, so 1205 would give "12.05".
  std::string formatComposite(std::string_view f) const {
    return f == "short" ? engine::format("{0}", cents / 100) : engine::format("{0}.{1:00}", cents / 100, cents % 100);
  }
};
struct Point {
  int x, y;
};

namespace inner {
struct Outer {
  struct Nested {};
};
}  // namespace inner
struct Renamed {};
}  // namespace fmtcase

ENGINE_ENUM_NAMES(fmtcase::Suit, Hearts, Spades, Clubs);
ENGINE_ENUM_NAMES(fmtcase::Plain, PlainA, PlainB);
// Written out by hand to cover the form without the macro. An explicit specialisation has to be
// declared before the first use that would instantiate the template, so these stand ahead of the
// tests.
template <>
struct engine::EnumTraits<fmtcase::Sparse> {
  static constexpr engine::EnumEntry<fmtcase::Sparse> entries[] = {{fmtcase::Sparse::Low, "Low"},
                                                                    {fmtcase::Sparse::High, "High"}};
};
template <>
struct engine::Formatter<fmtcase::Point> {
  // The format text is ignored, so a Point prints the same way whatever follows the colon.
  static std::string format(const fmtcase::Point& p, std::string_view) {
    return engine::format("({0}, {1})", p.x, p.y);
  }
};
// The alias replaces the short name and the qualified name alike, as TypeNames checks.
ENGINE_TYPE_NAME(fmtcase::Renamed, "Alias");

namespace engine {
namespace {

using testing::Fixture;
using fmtcase::Suit;

class TextTest : public Fixture {};

// The formatting has already happened when a row exists: got holds the result, and line leads a
// failure back to its row.
struct FormatRow {
  std::string got;
  const char* want;
  int line;
};

// This has to be a macro, because __LINE__ inside a function would name that function's line for
// every row.
#define ROW(expr, want) FormatRow{(expr), want, __LINE__}

// Formats the whole table anew on each call, so the locale tests can run it under different
// settings. Each call also logs four bad placeholder errors, which the caller has to claim.
std::vector<FormatRow> formatTable() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Some rules the rows pin down: halves round away from zero (2.5 to 3, -2.5 to -3), and on the
  // decimal digits, so 1.005 gives 1.01. A comma just before the decimal point or the end divides
  // by 1000 (1500 with "0,.0" gives 1.5), but one after the point does not (2 with "0.0," gives
  // 2.0). Padding counts the emoji as two, so width 4 adds two spaces.
  return {
      // defaults
      ROW(format("{0} {1} {2} {3}", 42, -7, true, false), "42 -7 True False"),
      ROW(format("{0}|{1}|{2}", 0.1, 1.0 / 3, 3.14159f), "0.1|0.3333333333333333|3.14159"),
      ROW(format("{0}|{1}|{2}|{3}", 1e15, 123456789012345.0, 1.5e-5, 9.5e-6), "1E+15|123456789012345|0.000015|9.5E-06"),
      ROW(format("{0}|{1}|{2}", 0.00001, -0.0, 2.5e-300), "0.00001|0|2.5E-300"),
      ROW(format("{0}|{1}|{2}", nan, inf, -inf), "NaN|Infinity|-Infinity"),
      ROW(format("{0}|{1}", std::numeric_limits<std::int64_t>::min(), 18446744073709551615ull),
          "-9223372036854775808|18446744073709551615"),
      ROW(format("{0}{1}{2}", std::string("a"), std::string_view("b"), "c"), "abc"),
      ROW(format("{0}", 'x'), "x"),
      // D and X
      ROW(format("{0:D5}|{1:D}|{2:d3}", 42, -42, 7), "00042|-42|007"),
      ROW(format("{0:X}|{1:x4}|{2:X}|{3:X}", 255, 255, -1, static_cast<std::int64_t>(-1)),
          "FF|00ff|FFFFFFFF|FFFFFFFFFFFFFFFF"),
      ROW(format("{0:X}", static_cast<std::int8_t>(-2)), "FE"),
      // N, F, P, E, G, R
      ROW(format("{0:N0}|{1:N}|{2:N2}", 1234567, 1234.5, -987654.321), "1,234,567|1,234.50|-987,654.32"),
      ROW(format("{0:N0}|{1:N1}", 999.5, 0.05), "1,000|0.1"),
      ROW(format("{0:F2}|{1:F0}|{2:F}|{3:F3}", 3.14159, 2.5, 1.0, 2), "3.14|3|1.00|2.000"),
      ROW(format("{0:F0}|{1:F0}|{2:F2}|{3:F1}", -2.5, 0.5, 0.125, 0.05), "-3|1|0.13|0.1"),
      ROW(format("{0:F2}|{1:F0}|{2:F1}", -0.001, -0.4, -0.04), "0.00|0|0.0"),
      ROW(format("{0:F2}|{1:F1}", 1.005, 0.25f), "1.01|0.3"),
      ROW(format("{0:P}|{1:P0}|{2:P1}", 0.125, 0.5, -0.0125), "12.50%|50%|-1.3%"),
      ROW(format("{0:E}|{1:E2}|{2:e1}|{3:E0}", 1234.5678, -0.000123, 0.0, 9.5), "1.234568E+003|-1.23E-004|0.0e+000|1E+001"),
      ROW(format("{0:G}|{1:G3}|{2:G2}|{3:g3}", 1234.5, 1234.5, 0.0000012345, 1e20), "1234.5|1.23E+03|1.2E-06|1e+20"),
      ROW(format("{0:R}|{1:G}|{2:R}", 0.1f, 12345, 1e300), "0.1|12345|1E+300"),
      ROW(format("{0:N2}|{1:F1}", 12345678901234567890ull, 1e21), "12,345,678,901,234,567,890.00|1000000000000000000000.0"),
      // custom formats
      ROW(format("{0:0000}|{1:#}|{2:#.##}|{3:0.00}", 42, 0, 0.5, 1.0), "0042||.5|1.00"),
      ROW(format("{0:#,##0}|{1:#,#}|{2:#,##0.0}", 1234567, 1000, -1234.56), "1,234,567|1,000|-1,234.6"),
      ROW(format("{0:#,##0,}|{1:0,,}|{2:0,.0}|{3:0.0,}", 1234567, 2500000000LL, 1500, 2), "1,235|2500|1.5|2.0"),
      ROW(format("{0:0%}|{1:0.0%}|{2:#0.##}", 0.256, 0.0005, 3.14159), "26%|0.1%|3.14"),
      ROW(format("{0:'#'0}|{1:\"x\"0\"y\"}|{2:\\#0}|{3:0' pts'}", 5, 6, 7, 8), "#5|x6y|#7|8 pts"),
      ROW(format("{0:0;(0);zero}|{1:0;(0);zero}|{2:0;(0);zero}", 5, -5, 0), "5|(5)|zero"),
      ROW(format("{0:+0.0;-0.0}|{1:+0.0;-0.0}|{2:0;}", 1.25, -1.25, -3), "+1.3|-1.3|-3"),
      // A negative value that rounds to zero in its section is a zero: never "-0".
      ROW(format("{0:+0.##;-0.##}|{1:0;(0);zero}|{2:0.#;-0.#}", -0.001, -0.2, -0.04), "+0|zero|0"),
      ROW(format("{0:00.00}|{1:#0.0#}|{2:0.###}", -0.004, 2.0, 1.23456), "00.00|2.0|1.235"),
      ROW(format("{0:[0]}|{1:0 apples}", 12, 3), "[12]|3 apples"),
      // alignment and braces
      ROW(format("[{0,6}][{1,-6}][{2,3}]", 42, "ab", "long"), "[    42][ab    ][long]"),
      ROW(format("[{0,8:F2}][{1,-8:N0}]", 3.14159, 12345), "[    3.14][12,345  ]"),
      ROW(format("[{0,4}][{1,-4}]", "é", "\U0001F600"), "[   é][\U0001F600  ]"),
      ROW(format("{{{0}}} {{}} {0}{0}", 1), "{1} {} 11"),
      ROW(format("{1}-{0}-{1}", "a", "b"), "b-a-b"),
      // enums and other types
      ROW(format("{0} {1} {2}", Suit::Spades, fmtcase::Sparse::High, fmtcase::PlainB), "Spades High PlainB"),
      ROW(format("{0} {1:D} {2} {3:X}", static_cast<Suit>(9), Suit::Clubs, static_cast<fmtcase::Sparse>(7), fmtcase::Sparse::Low),
          "9 2 7 FFFFFFFE"),
      ROW(format("{0} {1:short} {2}", fmtcase::Money{1234}, fmtcase::Money{1234}, fmtcase::Point{1, -2}), "12.34 12 (1, -2)"),
      // bad placeholders stay as written (claimed in the test)
      ROW(format("a{3}b", 1), "a{3}b"),
      ROW(format("{0:Q}|{1:D2}|{0}", 1, 2.5), "{0:Q}|{1:D2}|1"),
      ROW(format("x{0,abc}y{z}{0", 1), "x{0,abc}y{z}{0"),
      ROW(format("a}b{0}", 5), "a}b5"),
  };
}

TEST_F(TextTest, FormatTable) {
  // Four rows hold bad placeholders. One of them has two and another three, yet the count below
  // stays at one error per call.
  for (const FormatRow& r : formatTable()) EXPECT_EQ(r.got, r.want) << "row at line " << r.line;
  // One line per call with a bad placeholder.
  EXPECT_EQ(log().expect(LogLevel::Error, "format: bad placeholder"), 4);
}

TEST_F(TextTest, TryFormatAnswersInsteadOfLogging) {
  EXPECT_EQ(tryFormat("{0:N0}", 1000), "1,000");
  EXPECT_EQ(tryFormat("{1}", 1), std::nullopt);
  EXPECT_EQ(tryFormat("{0:Z}", 1), std::nullopt);
  // Hex is for integers, so a double is refused here even though the placeholder itself is well
  // formed.
  EXPECT_EQ(tryFormat("{0:X}", 1.5), std::nullopt);
  EXPECT_EQ(tryFormat("{", 1), std::nullopt);
  EXPECT_EQ(tryFormat("plain"), "plain");
  EXPECT_EQ(log().count(LogLevel::Error), 0);
  // Takes the bare format text without braces; 2.5 rounds away from zero to 3.
  EXPECT_EQ(formatValue(2.5, "F0"), "3");
  EXPECT_EQ(formatValue(Suit::Hearts), "Hearts");
}

// A numpunct that would turn 1234.5 into "1.234,5" if anything read it.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The string holds the character with value 3, not the digit '3': groups of three digits.
  std::string do_grouping() const override { return "\3"; }
};

// Keeps the results alone, so two runs can be compared in one step whatever the expected texts
// are.
std::vector<std::string> formattedTable() {
  std::vector<std::string> out;
  for (const FormatRow& r : formatTable()) out.push_back(r.got);
  return out;
}

TEST_F(TextTest, FormatIgnoresTheGlobalCppLocale) {
  const std::vector<std::string> before = formattedTable();
  // The locale owns the facet and deletes it, so the new needs no matching delete. The previous
  // global locale is kept for the restore below.
  std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  const std::vector<std::string> after = formattedTable();
  auto parsed = parseDouble("1234.5");
  // Restored before any expectation runs, so that later output and tests see the usual locale
  // again.
  std::locale::global(saved);
  log().expect(LogLevel::Error, "format: bad placeholder");
  EXPECT_EQ(before, after);
  EXPECT_EQ(parsed, 1234.5);
}

TEST_F(TextTest, FormatIgnoresTheCLocale) {
  const std::vector<std::string> before = formattedTable();
  std::vector<std::string> after;
  std::optional<double> parsed;
  bool active;
  {
    testing::CommaLocale comma;
    active = comma.active();
    // The table and the parser must both run inside this block, while the comma locale is in
    // force.
    after = formattedTable();
    parsed = parseDouble("1234.5");
  }
  // Claimed ahead of the skip, which returns from the test: the table has logged these errors
  // whether or not the locale was found.
  log().expect(LogLevel::Error, "format: bad placeholder");
  if (!active) GTEST_SKIP() << "no comma-decimal C locale could be installed or compiled";
  EXPECT_EQ(before, after);
  EXPECT_EQ(parsed, 1234.5);
}

TEST_F(TextTest, NumberReaders) {
  struct IntCase {
    const char* text;
    std::optional<std::int64_t> want64;
    std::optional<int> want32;
  };
  // The whole text must be a number: blanks, separators, fractions, hex and doubled signs are
  // refused. Values past the type's range give nullopt instead of wrapping, so 2147483648 reads as
  // 64-bit but not as int. The lowest int is written as -2147483647 - 1 because 2147483648 alone
  // does not fit an int.
  const IntCase ints[] = {
      {"0", 0, 0},
      {"-17", -17, -17},
      {"+8", 8, 8},
      {"2147483647", 2147483647, 2147483647},
      {"2147483648", 2147483648LL, std::nullopt},
      {"-2147483648", -2147483648LL, -2147483647 - 1},
      {"9223372036854775807", std::numeric_limits<std::int64_t>::max(), std::nullopt},
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min(), std::nullopt},
      {"9223372036854775808", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},
      {" 1", std::nullopt, std::nullopt},
      {"1 ", std::nullopt, std::nullopt},
      {"1,000", std::nullopt, std::nullopt},
      {"1.0", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"--1", std::nullopt, std::nullopt},
  };
  for (const IntCase& c : ints) {
    EXPECT_EQ(parseInt64(c.text), c.want64) << c.text;
    EXPECT_EQ(parseInt(c.text), c.want32) << c.text;
  }
  struct FloatCase {
    const char* text;
    std::optional<double> want;
  };
  // A digit may be missing on one side of the point but not on both, and an exponent needs digits.
  // Words such as inf and nan are refused, and so is a value too large for a double.
  const FloatCase floats[] = {
      {"1.5", 1.5},       {"-0.25", -0.25},   {"+3", 3.0},       {"1e3", 1000.0},   {"2.5E-2", 0.025},
      {".5", 0.5},        {"5.", 5.0},        {"1e400", std::nullopt}, {"1,5", std::nullopt},
      {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e", std::nullopt}, {".", std::nullopt},
      {" 1.5", std::nullopt}, {"1.5f", std::nullopt}, {"", std::nullopt}, {"1e+", std::nullopt},
  };
  for (const FloatCase& c : floats) EXPECT_EQ(parseDouble(c.text), c.want) << c.text;
  EXPECT_EQ(parseFloat("3.14159"), 3.14159f);
  // Overflow and underflow differ: 1e39 is beyond the largest float and is refused, while 1e-50 is
  // too small for one and becomes zero.
  EXPECT_EQ(parseFloat("1e39"), std::nullopt);
  EXPECT_EQ(parseFloat("1e-50"), 0.f);
  // Equal to 0.0 for either sign of zero, so this does not fix the sign of the result.
  EXPECT_EQ(parseDouble("-1e-400"), 0.0);
  // A subnormal double must survive and not be flushed to zero.
  EXPECT_EQ(parseDouble("1e-320"), 1e-320);
}

TEST_F(TextTest, Base64Vectors) {
  // RFC 4648 section 10.
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (auto [plain, encoded] : vectors) {
    EXPECT_EQ(toBase64(std::string_view(plain)), encoded);
    auto back = fromBase64(encoded);
    ASSERT_TRUE(back) << encoded;
    EXPECT_EQ(std::string(back->begin(), back->end()), plain);
  }
  // Chosen so that the encoded text contains both '+' and '/'.
  const Bytes all = {0x00, 0xFF, 0xFE, 0x3E, 0x3F, 0x80};
  EXPECT_EQ(toBase64(all), "AP/+Pj+A");
  // Blanks, tabs and line breaks are skipped wherever they stand, even within a group of four.
  EXPECT_EQ(fromBase64("AP/+\n Pj+A\r\t"), all);
  // Refused are wrong or misplaced padding, the URL-safe characters '-' and '_', and data after
  // the padding. "Zh==" has set bits in the part that padding discards; accepting it would give
  // one byte two spellings, since "Zg==" is the proper form.
  for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v-", "Zm9v_", "Zg==Zg==", "=Zg=", "Zh==", "Zm9=", "Zm9vY", "é"})
    EXPECT_EQ(fromBase64(bad), std::nullopt) << bad;
}

TEST_F(TextTest, UrlEscaping) {
  const std::pair<const char*, const char*> vectors[] = {
      {"abcXYZ019-._~", "abcXYZ019-._~"},
      {"a b&c=d/e?f", "a%20b%26c%3Dd%2Fe%3Ff"},
      {"100%+", "100%25%2B"},
      {"Grüße", "Gr%C3%BC%C3%9Fe"},
      {"日本", "%E6%97%A5%E6%9C%AC"},
      {"😀", "%F0%9F%98%80"},
  };
  // Escaping works on the UTF-8 bytes, so one letter such as ü becomes two escapes, and unescaping
  // must give back the same text.
  for (auto [plain, escaped] : vectors) {
    EXPECT_EQ(escapeUrl(plain), escaped);
    EXPECT_EQ(unescapeUrl(escaped), plain);
  }
  // Lower-case hex digits are read although escapeUrl writes upper case.
  EXPECT_EQ(unescapeUrl("%c3%bc"), "ü");
  EXPECT_EQ(unescapeUrl("100%"), "100%");
  // Broken or cut-off escapes stay as written and are not an error.
  EXPECT_EQ(unescapeUrl("%zz%4"), "%zz%4");
  // A plus sign is an ordinary character here, not a space.
  EXPECT_EQ(unescapeUrl("a+b"), "a+b");
}

TEST_F(TextTest, Utf16Table) {
  // "a😀b€𝄞" : a(1) 😀(2) b(1) €(1) 𝄞(2) = 7 units.
  const std::string text = "a\U0001F600b\u20AC\U0001D11E";
  EXPECT_EQ(utf16Length(text), 7u);
  EXPECT_EQ(utf16Length(""), 0u);
  struct Cut {
    std::size_t start, length;
    const char* want;
  };
  // Start and length count UTF-16 units, where the emoji takes 1 and 2 and the last sign 5 and 6.
  // The end is worked out from the start as given, and then both are moved out of a pair: {2, 1}
  // ends at 3 and starts at 1, giving the emoji, while {5, 1} ends at 6, moves back to 5 and is
  // empty.
  const Cut cuts[] = {
      {0, 1, "a"},
      {0, 2, "a"},                       // stop inside the pair moves before it
      {0, 3, "a\U0001F600"},
      {1, 2, "\U0001F600"},
      {2, 1, "\U0001F600"},              // start inside the pair moves before it
      {2, 2, "\U0001F600b"},
      {3, 100, "b\u20AC\U0001D11E"},
      {5, 1, ""},
      {5, 2, "\U0001D11E"},
      {6, 1, "\U0001D11E"},
      {7, 5, ""},
      {50, 5, ""},
      {4, std::string_view::npos, "\u20AC\U0001D11E"},
  };
  for (const Cut& c : cuts) EXPECT_EQ(utf16Substring(text, c.start, c.length), c.want) << c.start << "+" << c.length;

  std::u16string u = toUtf16(text);
  ASSERT_EQ(u.size(), 7u);
  // 0x1F600 - 0x10000 = 0xF600; its top ten bits, 0x3D, are added to 0xD800 and its low ten,
  // 0x200, to 0xDC00.
  EXPECT_EQ(u[1], 0xD83D);
  EXPECT_EQ(u[2], 0xDE00);
  EXPECT_EQ(u[5], 0xD834);
  EXPECT_EQ(u[6], 0xDD1E);
  EXPECT_EQ(fromUtf16(u), text);
  // Unpaired surrogates and invalid UTF-8 read as U+FFFD.
  EXPECT_EQ(fromUtf16(u"x\xD800y\xDC00"), "x\uFFFDy\uFFFD");
  // The literal is split because a hex escape takes as many hex digits as follow, and 'b' is one.
  EXPECT_EQ(toUtf16("a\xFF" "b\xC3"), u"a\uFFFDb\uFFFD");
  // Each of the five bad bytes is replaced on its own, so the result has five marks and not one
  // per broken sequence.
  EXPECT_EQ(toUtf16("\xC0\xAF\xED\xA0\x80"), std::u16string(5, u'\uFFFD'));
  // Validation by the same decoder: a written U+FFFD is valid, the bytes that read as one are not.
  for (const char* ok : {"", "plain", "\xEF\xBF\xBD", "\xF4\x8F\xBF\xBF", "\xE4\xBD\xA0"})
    EXPECT_TRUE(isValidUtf8(ok)) << ok;
  // Covers a stray byte, a cut-off sequence, an overlong form, an encoded surrogate and a value
  // above U+10FFFF.
  for (const char* bad : {"\xFF", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xE4\xBD"})
    EXPECT_FALSE(isValidUtf8(bad)) << bad;
  EXPECT_EQ(utf16Length("\xE2\x82"), 2u);
}

TEST_F(TextTest, ClassificationAcrossScripts) {
  struct Sample {
    char16_t c;
    bool letter, digit;
  };
  // The functions look at one UTF-16 unit, so half of a surrogate pair is neither letter nor
  // digit. Digits are decimal digits of any script; superscripts and Roman numeral signs do not
  // count.
  const Sample samples[] = {
      {u'a', true, false},      {u'Z', true, false},      {u'5', false, true},      {u' ', false, false},
      {u'_', false, false},     {u'é', true, false},      {u'ß', true, false},      {u'Ж', true, false},
      {u'Ω', true, false},      {u'א', true, false},      {u'ع', true, false},      {u'٣', false, true},
      {u'क', true, false},      {u'५', false, true},      {u'日', true, false},     {u'カ', true, false},
      {u'한', true, false},     {u'９', false, true},     {u'€', false, false},     {u'²', false, false},
      {u'Ⅻ', false, false},     {u'ʰ', true, false},      {u'\xD83D', false, false}, {u'\xDE00', false, false},
  };
  for (const Sample& s : samples) {
    // Printed as a number, so a failure names the code unit.
    EXPECT_EQ(isLetter(s.c), s.letter) << static_cast<int>(s.c);
    EXPECT_EQ(isDecimalDigit(s.c), s.digit) << static_cast<int>(s.c);
    EXPECT_EQ(isLetterOrDigit(s.c), s.letter || s.digit) << static_cast<int>(s.c);
  }
  // Categories can change between Unicode versions, so new tables would mean checking the samples
  // again.
  EXPECT_EQ(unicodeVersion(), "14.0.0");
}

TEST_F(TextTest, CaseMappings) {
  EXPECT_EQ(toUpperInvariant("abc xyz 123"), "ABC XYZ 123");
  // Sigma lowers to σ even at the end of a word, while ς and σ both rise to Σ below; lowering an
  // upper-cased text need not restore it.
  EXPECT_EQ(toLowerInvariant("ÀÉÎÕÜ ĀĂĄ ΣΑΣ ЖЯ Ǆ"), "àéîõü āăą σασ жя ǆ");
  EXPECT_EQ(toUpperInvariant("àéîõü āăą σας жя ǆ ÿ"), "ÀÉÎÕÜ ĀĂĄ ΣΑΣ ЖЯ Ǆ Ÿ");
  // Simple mappings only: ß and ligatures keep themselves; İ lowers to plain i.
  EXPECT_EQ(toUpperInvariant("ß ﬁ"), "ß ﬁ");
  EXPECT_EQ(toLowerInvariant("İ"), "i");
  EXPECT_EQ(toUpperInvariant("ᾳ"), "ᾼ");
  // Astral: Deseret.
  EXPECT_EQ(toLowerInvariant("\U00010400"), "\U00010428");
  EXPECT_EQ(toUpperInvariant("\U00010428"), "\U00010400");
  EXPECT_EQ(toUpperInvariant(U'ı'), U'I');
}

TEST_F(TextTest, EnumRoundTrips) {
  for (Suit s : enumValues<Suit>()) EXPECT_EQ(enumParse<Suit>(enumName(s)), s);
  // An ASSERT, because the next line indexes the third element.
  ASSERT_EQ(enumValues<Suit>().size(), 3u);
  EXPECT_EQ(enumValues<Suit>()[2], Suit::Clubs);
  EXPECT_EQ(enumName(fmtcase::Sparse::Low), "Low");
  // A value without a name prints as its number, and parsing accepts numbers in return, named (-2)
  // or not (17).
  EXPECT_EQ(enumName(static_cast<fmtcase::Sparse>(3)), "3");
  EXPECT_EQ(enumParse<fmtcase::Sparse>("High"), fmtcase::Sparse::High);
  EXPECT_EQ(enumParse<fmtcase::Sparse>("-2"), fmtcase::Sparse::Low);
  EXPECT_EQ(enumParse<fmtcase::Sparse>("17"), static_cast<fmtcase::Sparse>(17));
  // Names must match exactly: case counts and blanks are not trimmed.
  EXPECT_EQ(enumParse<Suit>("spades"), std::nullopt);
  EXPECT_EQ(enumParse<Suit>("Spades "), std::nullopt);
  EXPECT_EQ(enumParse<Suit>(""), std::nullopt);
  EXPECT_EQ(enumParse<fmtcase::Plain>("PlainB"), fmtcase::PlainB);
  // No names are registered for this enum, so "X" cannot be parsed and the value list is empty.
  // Numbers still work within the underlying type: 255 fits a uint8_t, 256 does not.
  enum class Bare : std::uint8_t { X };
  EXPECT_EQ(enumName(Bare::X), "0");
  EXPECT_TRUE(enumValues<Bare>().empty());
  EXPECT_EQ(enumParse<Bare>("255"), static_cast<Bare>(255));
  EXPECT_EQ(enumParse<Bare>("256"), std::nullopt);
  EXPECT_EQ(enumParse<Bare>("X"), std::nullopt);
}

TEST_F(TextTest, TypeNames) {
  // As static assertions these also prove that the names are available at compile time.
  static_assert(typeName<fmtcase::Money>() == "Money");
  static_assert(qualifiedTypeName<fmtcase::Money>() == "fmtcase::Money");
  EXPECT_EQ(typeName<fmtcase::inner::Outer::Nested>(), "Nested");
  EXPECT_EQ(qualifiedTypeName<fmtcase::inner::Outer::Nested>(), "fmtcase::inner::Outer::Nested");
  EXPECT_EQ(typeName<Suit>(), "Suit");
  EXPECT_EQ(typeName<fmtcase::Renamed>(), "Alias");
  EXPECT_EQ(qualifiedTypeName<fmtcase::Renamed>(), "Alias");
  EXPECT_EQ(typeName<int>(), "int");
  // The outer name loses its namespace, but the template argument keeps its own.
  EXPECT_EQ(typeName<std::vector<fmtcase::Point>>(), "vector<fmtcase::Point>");
}

}  // namespace
}  // namespace engine
