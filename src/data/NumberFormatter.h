#pragma once
// The texts of numbers on counters, prices, buff lines and popups: plain and signed numbers with a
// prefix and a suffix, amounts shortened to thousands, millions and billions from a threshold up,
// level texts, and colour-and-size highlight markup around values. Stateless; every text goes
// through CommonUtils' FormatString and GetString, so numbers read the same under any locale.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Pair.h"
#include "core/SignOption.h"
#include "data/NumberFormatterTexts.h"

namespace game::NumberFormatter {

inline constexpr std::string_view noText = NumberFormatterTexts::filler;

/// prefix, the number in the plain format, suffix.
std::string formatNumber(double number, std::string_view prefix = noText, std::string_view suffix = noText);
std::string formatNumber(float number, std::string_view prefix = noText, std::string_view suffix = noText);
std::string formatNumber(std::int32_t number, std::string_view prefix = noText, std::string_view suffix = noText);
/// 64-bit amounts are written as doubles.
std::string formatNumber(std::int64_t number, std::string_view prefix = noText, std::string_view suffix = noText);
/// prefix, the number in the signed format, suffix.
std::string formatSignedNumber(double number, std::string_view prefix = noText, std::string_view suffix = noText);

/// prefix + the number's text + suffix, the number's text by the sign option: Never the magnitude
/// in the plain format, AlwaysPositive the magnitude in the signed format, Always the value in the
/// signed format, Auto (and any other value) the value in the plain format.
std::string formatNumber(double number, SignOption signOption, std::string_view prefix = noText,
                         std::string_view suffix = noText);
std::string formatNumber(float number, SignOption signOption, std::string_view prefix = noText,
                         std::string_view suffix = noText);
std::string formatNumber(std::int32_t number, SignOption signOption, std::string_view prefix = noText,
                         std::string_view suffix = noText);

std::string formatNumberPointSingleDigit(double number, std::string_view prefix = noText,
                                         std::string_view suffix = noText);
std::string formatNumberPointDoubleDigit(double number, std::string_view prefix = noText,
                                         std::string_view suffix = noText);

/// The amount divided down to billions, millions or thousands (the first tier it reaches that the
/// threshold allows) with that tier's suffix, else whole; in the plain format with the prefix.
std::string shortenAmountLong(double amount, std::string_view prefix, std::int64_t threshold);
std::string shortenAmount1K(double amount, std::string_view prefix = noText);
std::string shortenAmount10K(double amount, std::string_view prefix = noText);
std::string shortenAmount100K(double amount, std::string_view prefix = noText);
std::string shortenAmount1M(double amount, std::string_view prefix = noText);
std::string shortenAmount10M(double amount, std::string_view prefix = noText);

/// The tiers of shortenAmountLong; below them the amount cut to a whole number, without prefix.
std::string shortenAmountDouble(double amount, std::string_view prefix, double threshold);
/// Whole amounts: the tiers (divided in single precision), and below 1,000 or the threshold the
/// amount itself; all in the one-decimal format with the prefix.
std::string shortenAmountWhole(std::int64_t amount, std::string_view prefix, std::int64_t threshold);
template <std::integral A, std::integral T>
std::string shortenAmountDouble(A amount, std::string_view prefix, T threshold) {
  return shortenAmountWhole(static_cast<std::int64_t>(amount), prefix, static_cast<std::int64_t>(threshold));
}
/// Above 1,000,000,000 the billions in the plain format with the prefix and the billion suffix;
/// otherwise the amount in the grouped whole-number format, without the prefix.
std::string shortenAmount1Bs(std::int64_t amount, std::string_view prefix = noText);

/// (opening markup, closing markup): the colour markup (none for an empty colour code) around the
/// size markup at scale x 100 percent.
Pair<std::string> getHighlightedPrefixSuffix(std::string_view colorCode, float scale);
/// Replaces every value of the list in place by opening + value + closing and returns that list.
std::vector<std::string>& getHighlightedText(std::string_view colorCode, float scale, std::vector<std::string>& values);
std::vector<std::string>& getHighlightedText(std::string_view colorCode, std::vector<std::string>& values);

/// The prefix followed by the level number.
std::string formatLevel(std::int32_t level, std::string_view prefix = noText);

}  // namespace game::NumberFormatter
