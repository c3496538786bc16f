#pragma once
// Fixed texts of the common utilities, the saved typed arrays and the description formations.
#include <string_view>

namespace game::CommonTexts {

// --- CommonUtils: timers and amounts -------------------------------------------------------------
/// A countdown below zero.
inline constexpr std::string_view timerNegative = "00:00";
/// Countdowns of a day or more ({0} days, {1} hours), of an hour or more ({0} hours, {1} minutes)
/// and below an hour ({0} minutes, {1} seconds).
inline constexpr std::string_view timerDayFormat = "{0}d {1}h";
inline constexpr std::string_view timerHourFormat = "{0}h {1}m";
inline constexpr std::string_view timerMinuteFormat = "{0:00}:{1:00}";
/// A shortened amount ({0} the divided number, already written).
inline constexpr std::string_view shortBillionsFormat = "{0}B";
inline constexpr std::string_view shortMillionsFormat = "{0}M";
inline constexpr std::string_view shortThousandsFormat = "{0}K";

// --- CommonUtils: texts and bytes ----------------------------------------------------------------
/// A cut text ({0} the kept part); three characters of room after it.
inline constexpr std::string_view cutStringFormat = "{0}...";
/// One byte of ToHexString.
inline constexpr std::string_view hexByteFormat = "X2";
/// Removed from a hexadecimal text before it is read.
inline constexpr std::string_view hexSeparator = " ";
/// Log labels of strToHexByte.
inline constexpr std::string_view hexLogInput = "strToHexByte input: ";
inline constexpr std::string_view hexLogCleaned = "strToHexByte cleaned: ";
inline constexpr std::string_view hexLogBytes = " bytes: ";
/// After URL escaping, every occurrence of the first text becomes the second.
inline constexpr std::string_view urlReplaceFrom = "+";
inline constexpr std::string_view urlReplaceTo = "%20";

// --- CommonUtils: refusals ----------------------------------------------------------------------
inline constexpr std::string_view randomEnumNoValues = "getRandomEnum: no member names for ";
inline constexpr std::string_view runnerNothingOpened = "Runner step opened nothing, completing it: ";
inline constexpr std::string_view runnerInvokerName = "invoker";
inline constexpr std::string_view cutStringTooShort = "CutString: maxlength must be at least 3, got ";
inline constexpr std::string_view hexNotADigit = "strToHexByte: not a hexadecimal byte: ";
inline constexpr std::string_view scheduledNoHost = "scheduledCallback: no InitScript to host the callback";

// --- Description formations ----------------------------------------------------------------------
/// After a percentage (shown x 100); buff texts use it as well.
inline constexpr std::string_view percentSuffix = "%";

// --- PrefsArrayStore -----------------------------------------------------------------------------
/// Between the Base64 head of a text array and its texts; never a Base64 character.
inline constexpr char stringArraySeparator = '|';
/// Appended to a key: the low and the high 32 bits of a saved 64-bit integer.
inline constexpr std::string_view longLowKeySuffix = "_long_lo";
inline constexpr std::string_view longHighKeySuffix = "_long_hi";

/// Logged with the key (never the value) when a saved array cannot be read or written.
inline constexpr std::string_view arrayNotBase64 = "PrefsArrayStore: not Base64 text under key ";
inline constexpr std::string_view arrayWrongLength = "PrefsArrayStore: wrong block length under key ";
inline constexpr std::string_view arrayWrongType = "PrefsArrayStore: wrong array type under key ";
inline constexpr std::string_view arrayExpected = ", expected ";
inline constexpr std::string_view arrayNoSeparator = "PrefsArrayStore: no text array head under key ";
inline constexpr std::string_view arrayTextTooShort = "PrefsArrayStore: texts shorter than their lengths under key ";
inline constexpr std::string_view arrayTextTooLong = "PrefsArrayStore: a text of 256 or more characters for key ";
inline constexpr std::string_view arrayTypeOf = "PrefsArrayStore: array type under key ";
inline constexpr std::string_view arrayTypeIs = " is ";
inline constexpr std::string_view arrayUnreadable = "unreadable";

}  // namespace game::CommonTexts
