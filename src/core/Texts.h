#pragma once
// Fixed texts of the app core that players and saved data see, in one place.
#include <array>
#include <string_view>

namespace game::Texts {

/// Shown after a BigNumber's mantissa, one per unit index (each unit a factor of 1000). Entry 0 is
/// never shown.
inline constexpr std::array<std::string_view, 32> bigNumberUnitSuffixes = {
    "",   "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj", "ak",
    "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az", "ba",
};
/// The mantissa of a BigNumber with a unit suffix.
inline constexpr std::string_view bigNumberDefaultPattern = "0.##";
/// A BigNumber below the first unit, shown as a plain number.
inline constexpr std::string_view bigNumberPlainPattern = "0.#";
/// Appended to a preference key: the saved mantissa (float) and unit index (integer).
inline constexpr std::string_view bigNumberMantissaKeySuffix = "_bn_num";
inline constexpr std::string_view bigNumberUnitKeySuffix = "_bn_unit";
/// The refused negative exponent of BigNumber::pow.
inline constexpr std::string_view bigNumberPowParameter = "exponent";
inline constexpr std::string_view bigNumberPowMessage = "must not be negative";

/// FirstCharToUpper leaves this text as it is.
inline constexpr std::string_view FirstCharToUpperPassThrough = "none";

}  // namespace game::Texts
