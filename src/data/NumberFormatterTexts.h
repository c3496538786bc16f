#pragma once
// Fixed texts of the number formatter. Slots of the number formats: {0} prefix, {1} number,
// {2} suffix.
#include <string_view>

namespace game::NumberFormatterTexts {

/// Up to two decimals, no grouping.
inline constexpr std::string_view plainNumberFormat = "{0}{1:0.##}{2}";
/// The same with the sign always written (a plus sign for zero and above).
inline constexpr std::string_view signedNumberFormat = "{0}{1:+0.##;-0.##}{2}";
inline constexpr std::string_view oneDecimalFormat = "{0}{1:0.0}{2}";
inline constexpr std::string_view twoDecimalFormat = "{0}{1:0.00}{2}";
/// A whole number in groups of three.
inline constexpr std::string_view groupedWholeFormat = "{0:N0}";
inline constexpr std::string_view thousandSuffix = "K";
inline constexpr std::string_view millionSuffix = "M";
inline constexpr std::string_view billionSuffix = "B";
/// The default prefix and suffix.
inline constexpr std::string_view filler = "";
/// Highlight markup: the opening format ({0} colour markup or empty, {1} size in percent) and the
/// closing format ({0} colour closing markup or empty).
inline constexpr std::string_view highlightOpenFormat = "{0}<size={1:0}%>";
inline constexpr std::string_view highlightCloseFormat = "</size>{0}";
inline constexpr std::string_view colorOpenStart = "<color=";
inline constexpr std::string_view colorOpenEnd = ">";
inline constexpr std::string_view colorClose = "</color>";

}  // namespace game::NumberFormatterTexts
