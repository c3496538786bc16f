/*
 * Turns numbers into display text in three ways: through a format with prefix and suffix, through
 * a size tier that divides the amount and supplies the suffix, or by wrapping finished texts in
 * markup. shortenAmountLong and shortenAmountDouble share tierOf, while shortenAmountWhole and
 * shortenAmount1Bs make their own comparisons, so a change of the tier limits has to be made in
 * each. Nothing is kept between calls.
 */
#include "data/NumberFormatter.h"

#include <cmath>

#include "core/CommonUtils.h"

namespace game::NumberFormatter {

namespace Txt = NumberFormatterTexts;
using CommonUtils::FormatString;
using CommonUtils::GetString;

namespace {

// The number is formatted between two fillers first and the caller's prefix and suffix are joined
// on afterwards, so whatever the format writes around the number stays inside them.
template <class N>
std::string withSign(N number, SignOption signOption, std::string_view prefix, std::string_view suffix) {
  std::string inner;
  switch (signOption) {
    case SignOption::Never:
      inner = FormatString(Txt::plainNumberFormat, Txt::filler, std::fabs(number), Txt::filler);
      break;
    // The sign of the input is dropped here: -5 reaches the signed format as 5, whereas Always
    // passes it on as -5.
    case SignOption::AlwaysPositive:
      inner = FormatString(Txt::signedNumberFormat, Txt::filler, std::fabs(number), Txt::filler);
      break;
    case SignOption::Always:
      inner = FormatString(Txt::signedNumberFormat, Txt::filler, number, Txt::filler);
      break;
    case SignOption::Auto:
    default:
      inner = FormatString(Txt::plainNumberFormat, Txt::filler, number, Txt::filler);
      break;
  }
  return GetString(prefix, inner, suffix);
}

/// The tier an amount reaches with the threshold: its divisor and suffix; divisor 0 below them.
struct Tier {
  double divisor = 0;
  std::string_view suffix = Txt::filler;
};
// The largest tier is tested first, because 2000000000 would pass the million and thousand tests
// too. The threshold only holds tiers back: with 10000, an amount of 9999 gets no tier and 10000
// gets the thousands. A negative amount reaches none.
Tier tierOf(double amount, double threshold) {
  if (amount >= 1000000000.0 && amount >= threshold) return {1000000000.0, Txt::billionSuffix};
  if (amount >= 1000000.0 && amount >= threshold) return {1000000.0, Txt::millionSuffix};
  if (amount >= 1000.0 && amount >= threshold) return {1000.0, Txt::thousandSuffix};
  return {};
}

}  // namespace

std::string formatNumber(double number, std::string_view prefix, std::string_view suffix) {
  return FormatString(Txt::plainNumberFormat, prefix, number, suffix);
}
std::string formatNumber(float number, std::string_view prefix, std::string_view suffix) {
  return FormatString(Txt::plainNumberFormat, prefix, number, suffix);
}
std::string formatNumber(std::int32_t number, std::string_view prefix, std::string_view suffix) {
  return FormatString(Txt::plainNumberFormat, prefix, number, suffix);
}
// A double holds every whole number exactly up to 9007199254740992; beyond that, neighbouring
// amounts can give the same text.
std::string formatNumber(std::int64_t number, std::string_view prefix, std::string_view suffix) {
  return formatNumber(static_cast<double>(number), prefix, suffix);
}
std::string formatSignedNumber(double number, std::string_view prefix, std::string_view suffix) {
  return FormatString(Txt::signedNumberFormat, prefix, number, suffix);
}

std::string formatNumber(double number, SignOption signOption, std::string_view prefix, std::string_view suffix) {
  return withSign(number, signOption, prefix, suffix);
}
std::string formatNumber(float number, SignOption signOption, std::string_view prefix, std::string_view suffix) {
  return withSign(number, signOption, prefix, suffix);
}
std::string formatNumber(std::int32_t number, SignOption signOption, std::string_view prefix,
                         std::string_view suffix) {
  // Widened first, so the lowest int has a magnitude as well: -2147483648 becomes 2147483648 under
  // Never.
  return withSign(static_cast<double>(number), signOption, prefix, suffix);
}

std::string formatNumberPointSingleDigit(double number, std::string_view prefix, std::string_view suffix) {
  return FormatString(Txt::oneDecimalFormat, prefix, number, suffix);
}
std::string formatNumberPointDoubleDigit(double number, std::string_view prefix, std::string_view suffix) {
  return FormatString(Txt::twoDecimalFormat, prefix, number, suffix);
}

std::string shortenAmountLong(double amount, std::string_view prefix, std::int64_t threshold) {
  const Tier tier = tierOf(amount, static_cast<double>(threshold));
  // With a threshold of 1000, an amount of 1500 is passed on as 1.5 with the thousand suffix; with
  // 10000 it is passed on undivided and with the filler as suffix.
  return formatNumber(tier.divisor > 0 ? amount / tier.divisor : amount, prefix, tier.suffix);
}
std::string shortenAmount1K(double amount, std::string_view prefix) { return shortenAmountLong(amount, prefix, 1000); }
std::string shortenAmount10K(double amount, std::string_view prefix) {
  return shortenAmountLong(amount, prefix, 10000);
}
std::string shortenAmount100K(double amount, std::string_view prefix) {
  return shortenAmountLong(amount, prefix, 100000);
}
std::string shortenAmount1M(double amount, std::string_view prefix) {
  return shortenAmountLong(amount, prefix, 1000000);
}
// The threshold sets where shortening starts, not which tier is used: 9999999 stays undivided, and
// 10000000 becomes 10 with the million suffix.
std::string shortenAmount10M(double amount, std::string_view prefix) {
  return shortenAmountLong(amount, prefix, 10000000);
}

std::string shortenAmountDouble(double amount, std::string_view prefix, double threshold) {
  const Tier tier = tierOf(amount, threshold);
  if (tier.divisor > 0) return formatNumber(amount / tier.divisor, prefix, tier.suffix);
  // The cut goes toward zero, so 999.9 gives 999 and -2.7 gives -2.
  return formatNumber(std::trunc(amount));
}

std::string shortenAmountWhole(std::int64_t amount, std::string_view prefix, std::int64_t threshold) {
  const auto a = static_cast<float>(amount);
  if (amount > 999999999 && amount >= threshold)
    return formatNumberPointSingleDigit(a / 1e9f, prefix, Txt::billionSuffix);
  if (amount > 999999 && amount >= threshold) return formatNumberPointSingleDigit(a / 1e6f, prefix, Txt::millionSuffix);
  // Converts the amount itself and not the float a, which matters under a high threshold:
  // 123456789 would turn into 123456792 in single precision.
  if (amount < 1000 || amount < threshold)
    return formatNumberPointSingleDigit(static_cast<double>(amount), prefix, Txt::filler);
  // What arrives here lies between 1000 and 999999 and meets the threshold; 1500 becomes 1.5.
  return formatNumberPointSingleDigit(a / 1e3f, prefix, Txt::thousandSuffix);
}

std::string shortenAmount1Bs(std::int64_t amount, std::string_view prefix) {
  // The comparison is strict: exactly 1000000000 is still written as a grouped whole number,
  // although tierOf already counts it as billions.
  if (amount > 1000000000) return formatNumber(static_cast<double>(amount) / 1e9, prefix, Txt::billionSuffix);
  return FormatString(Txt::groupedWholeFormat, amount);
}

Pair<std::string> getHighlightedPrefixSuffix(std::string_view colorCode, float scale) {
  // An empty code leaves out the opening and the closing colour part together, so the pair stays
  // balanced.
  const std::string colorOpen = colorCode.empty() ? std::string() : GetString(Txt::colorOpenStart, colorCode, Txt::colorOpenEnd);
  const std::string_view colorClose = colorCode.empty() ? std::string_view() : Txt::colorClose;
  // The size part is written at every scale: 1.25 gives 125, and 1 still gives 100.
  return {FormatString(Txt::highlightOpenFormat, colorOpen, scale * 100.f), FormatString(Txt::highlightCloseFormat, colorClose)};
}

std::vector<std::string>& getHighlightedText(std::string_view colorCode, float scale, std::vector<std::string>& values) {
  const Pair<std::string> markup = getHighlightedPrefixSuffix(colorCode, scale);
  // The caller's own strings are overwritten, so a second call on the same list wraps the markup
  // around the markup already there.
  for (std::string& v : values) v = GetString(markup.value1, v, markup.value2);
  return values;
}

std::vector<std::string>& getHighlightedText(std::string_view colorCode, std::vector<std::string>& values) {
  return getHighlightedText(colorCode, 1.f, values);
}

// The level is joined directly, without any of the number formats used above.
std::string formatLevel(std::int32_t level, std::string_view prefix) { return GetString(prefix, level); }

}  // namespace game::NumberFormatter
