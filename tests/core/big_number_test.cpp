#include <cmath>
#include <functional>
#include <limits>
#include <locale>
#include <string>
#include <unordered_set>

#include "core/BigNumber.h"
#include "engine/io/Prefs.h"
#include "engine/testing/Fixture.h"

namespace {
using game::BigNumber;
using engine::LogLevel;
using Big = engine::testing::Fixture;

constexpr float inf = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();

void expectValue(const BigNumber& b, float num, int unit, const std::string& what) {
  if (std::isnan(num)) {
    EXPECT_TRUE(std::isnan(b.num)) << what;
  } else if (std::isinf(num)) {
    EXPECT_EQ(b.num, num) << what;
  } else {
    EXPECT_FLOAT_EQ(b.num, num) << what;
  }
  EXPECT_EQ(b.unitIndex, unit) << what;
}

TEST_F(Big, WorkedValues) {
  const BigNumber a(12.345f, 1);
  struct Case {
    const char* what;
    BigNumber value;
    float num;
    int unit;
  };
  const Case cases[] = {
      {"9999 stays", BigNumber(9999), 9999, 0},
      {"10000 climbs", BigNumber(10000), 10, 1},
      {"four integer digits kept", BigNumber(9999999), 9999.999f, 1},
      {"12345", BigNumber(12345), 12.345f, 1},
      {"negative climbs", BigNumber(-20000), -20, 1},
      {"zero at a unit falls to 0", BigNumber(0, 5), 0, 0},
      {"fraction steps down", BigNumber(0.5f, 2), 500, 1},
      {"add aligns", a + 500.f, 12.845f, 1},
      {"subtract then step down", BigNumber(12, 1) - BigNumber(11.5f, 1), 500, 0},
      {"multiply", BigNumber(20, 1) * BigNumber(30, 1), 600, 2},
      {"divide", BigNumber(20, 1) / BigNumber(40, 1), 0.5f, 0},
      {"divide into a fraction", BigNumber(5) / BigNumber(2, 1), 2.5f, -1},
      {"zero divided keeps its unit", BigNumber(0) / BigNumber(2, 1), 0, -1},
      {"float over a value", 10.f / BigNumber(4, 1), 2.5f, -1},
      {"value over a float", BigNumber(9, 2) / 3.f, 3, 2},
      {"unit 31 takes any size", BigNumber(9999, 31) * 10.f, 99990, 31},
      {"a product may pass unit 31", BigNumber(5, 20) * BigNumber(5, 20), 25, 40},
      {"times float 0", a * 0.f, 0, 0},
      {"zero times a float", 7.f * BigNumber::zero, 0, 0},
      {"negation", -a, -12.345f, 1},
      {"pow 3", BigNumber(2, 1).pow(3), 8, 3},
      {"pow 0", a.pow(0), 1, 0},
      {"by zero", BigNumber(5, 1) / BigNumber::zero, inf, 31},
      {"negative by float zero", BigNumber(-5, 1) / 0.f, -inf, 31},
      {"zero by zero", BigNumber::zero / BigNumber::zero, nan, 0},
  };
  for (const Case& k : cases) expectValue(k.value, k.num, k.unit, k.what);

  // Adding a zero returns the other operand as it is, not normalised again.
  const BigNumber raw(50000, 0, false);
  expectValue(raw + BigNumber::zero, 50000, 0, "raw + zero");
  expectValue(BigNumber::zero + raw, 50000, 0, "zero + raw");
  EXPECT_FLOAT_EQ(BigNumber(2.5f, -1).toValueFloat(), 0.0025f);
  EXPECT_EQ(BigNumber(1, 13).toValueFloat(), inf);
}

TEST_F(Big, Comparisons) {
  EXPECT_GT(BigNumber(1, 1), 999.f);
  EXPECT_EQ(BigNumber(1, 1), 1000.f);
  EXPECT_EQ(BigNumber(1, 1), BigNumber(1000, 0, false));
  EXPECT_GT(BigNumber(1, 2), BigNumber(999, 1));
  EXPECT_LT(BigNumber(-2, 1), BigNumber(-1, 1));
  EXPECT_LE(BigNumber(3, 1), BigNumber(3, 1));
  const BigNumber notANumber = BigNumber::zero / BigNumber::zero;
  EXPECT_LT(notANumber, -1e30f);
  EXPECT_EQ(notANumber.compareTo(notANumber), 0);
  EXPECT_GT(BigNumber(1).compareTo(notANumber), 0);
  EXPECT_TRUE(BigNumber::zero.isZero());
  EXPECT_TRUE(BigNumber(-1).isNegative());
  EXPECT_TRUE(BigNumber::one.isPositive());

  std::unordered_set<BigNumber> set{BigNumber(12.5f, 2), BigNumber(12.5f, 2), BigNumber(3)};
  EXPECT_EQ(set.size(), 2u);
  EXPECT_EQ(std::hash<BigNumber>{}(BigNumber(7, 3)), BigNumber(7, 3).hashCode());
}

TEST_F(Big, SavedForm) {
  const std::string numKey = "gold" + std::string(BigNumber::mantissaKeySuffix());
  const std::string unitKey = "gold" + std::string(BigNumber::unitKeySuffix());
  const BigNumber fallback(7, 1);
  expectValue(BigNumber::readPref("gold", fallback), 7, 1, "never written");
  engine::Prefs::setInt(unitKey, 4);
  expectValue(BigNumber::readPref("gold", fallback), 7, 1, "only the unit entry");

  BigNumber(12.5f, 3).writePref("gold");
  EXPECT_FLOAT_EQ(engine::Prefs::getFloat(numKey), 12.5f);
  EXPECT_EQ(engine::Prefs::getInt(unitKey), 3);
  expectValue(BigNumber::readPref("gold", fallback), 12.5f, 3, "written");

  engine::Prefs::setFloat(numKey, 12345);  // read back normalised, unit 0 when its entry is gone
  engine::Prefs::deleteKey(unitKey);
  expectValue(BigNumber::readPref("gold", fallback), 12.345f, 1, "normalised on reading");

  engine::Prefs::setString(numKey, "12");  // another kind of value under the mantissa key
  expectValue(BigNumber::readPref("gold", fallback), 7, 1, "a text as mantissa");
}

TEST_F(Big, DamagedSavedValuesReadAndCompareAtOnce) {
  struct Case {
    float num;
    std::int32_t unit;
    float wantNum;
    int wantUnit;
    bool warned;
  };
  const Case cases[] = {
      {0, INT32_MAX, 0, 0, true},                       // zero walked down 2^31 units
      {5, INT32_MAX, 5, BigNumber::maxUnitIndex, true},  // clamped to the last suffix
      {5, INT32_MIN, 5, -BigNumber::maxUnitIndex, true},
      {0.5f, INT32_MAX, 500, BigNumber::maxUnitIndex - 1, true},
      {-3, 31, -3, 31, false},  // the edge itself is valid
      {nan, INT32_MIN, 0, 0, false},  // a saved NaN reads as the default before its unit is looked at
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    engine::Prefs::setFloat("hurt" + std::string(BigNumber::mantissaKeySuffix()), c.num);
    engine::Prefs::setInt("hurt" + std::string(BigNumber::unitKeySuffix()), c.unit);
    const BigNumber b = BigNumber::readPref("hurt", BigNumber::zero);
    expectValue(b, c.wantNum, c.wantUnit, "read");
    EXPECT_EQ(log().expect(LogLevel::Warning, "out of range"), c.warned ? 1 : 0);
    log().clear();
    // Against amounts a whole float range away, in either direction.
    for (const BigNumber& other : {BigNumber(1, -31, false), BigNumber(7, 0), BigNumber(2, 31, false)}) {
      (void)b.compareTo(other);
      (void)(b + other);
      (void)(b - other);
    }
  }
  // A gap wider than the float range leaves the larger amount; unit arithmetic saturates.
  expectValue(BigNumber(2, 31, false) + BigNumber(9, -31, false), 2, 31, "wide gap");
  EXPECT_GT(BigNumber(-9, -31, false), BigNumber(-1, 31, false));
  EXPECT_LT(BigNumber(9, -31, false), BigNumber(1, 31, false));
  EXPECT_EQ((BigNumber(2, INT32_MAX, false) * BigNumber(2, INT32_MAX, false)).unitIndex, INT32_MAX);
  EXPECT_EQ((BigNumber(2, INT32_MIN, false) / BigNumber(2, INT32_MAX, false)).unitIndex, INT32_MIN);
  EXPECT_EQ(BigNumber(2, 31, false).pow(INT32_MAX).unitIndex, INT32_MAX);
  expectValue(BigNumber(-1, 0).pow(INT32_MAX), -1, 0, "pow of -1");
}

TEST_F(Big, PowOfANegativeExponentIsRefused) {
  expectValue(BigNumber(2, 1).pow(-1), 0, 0, "pow -1");
  EXPECT_EQ(log().expect(LogLevel::Error, "BigNumber.pow"), 1);
}

struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(Big, Texts) {
  struct Case {
    BigNumber value;
    const char* pattern;  // nullptr: the default
    const char* text;
  };
  const Case cases[] = {
      {BigNumber(999.5f), nullptr, "999.5"},
      {BigNumber(999.5f), "0.000", "999.5"},  // below unit 1 the given pattern is not used
      {BigNumber(12.5f, 2), nullptr, "12.5M"},
      {BigNumber(12.345f, 1), nullptr, "12.35K"},
      {BigNumber(1, 1), nullptr, "1K"},
      {BigNumber(-1.25f, 1), nullptr, "-1.25K"},
      {BigNumber(0.04f), nullptr, "0"},
      {BigNumber(-0.04f), nullptr, "0"},
      {BigNumber(99990, 31), nullptr, "99990ba"},
      {BigNumber(5, 20) * BigNumber(5, 20), nullptr, "25ba"},  // past the table: the last suffix
      {BigNumber(2.5f, -1), nullptr, "2.5"},
      {BigNumber(1234.5f, 1), "#,##0.00", "1,234.50K"},
      {BigNumber(7, 4), "0.0 ", "7.0 T"},
      {BigNumber(5, 1) / BigNumber::zero, nullptr, "Infinityba"},
      {BigNumber::zero / BigNumber::zero, nullptr, "NaN"},
  };
  auto render = [](const Case& k) { return k.pattern ? k.value.toString(k.pattern) : k.value.toString(); };
  for (const Case& k : cases) EXPECT_EQ(render(k), k.text);

  // The same texts whatever locale the process runs under.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  for (const Case& k : cases) EXPECT_EQ(render(k), k.text) << "under a comma-decimal locale";
  std::locale::global(previous);

  EXPECT_EQ(BigNumber::unitSuffixes().size(), 32u);
  EXPECT_NE(BigNumber::mantissaKeySuffix(), BigNumber::unitKeySuffix());
}

}  // namespace
