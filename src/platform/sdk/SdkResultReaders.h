#pragma once
// Readers of the texts the native side answers with. Each takes outside input and refuses
// anything it does not fully understand.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/JsonValue.h"

namespace game::sdk {

/// True for a text of blanks only (or none at all).
bool isBlankText(std::string_view text);

/// The most permissive integer rules of the fixed culture: blanks around, a sign before or after,
/// parentheses for a negative number, ',' between digits, a decimal point followed only by zeros,
/// an exponent and the currency sign '¤'. The value must fit in 32 bits.
std::optional<int> readAnyInt32(std::string_view text);

/// A decimal integer with blanks around and a leading sign allowed, fitting in 64 bits.
std::optional<std::int64_t> readInt64(std::string_view text);

/// A JSON object whose values are all texts or null, in the order of the text. `why` names the
/// fault otherwise; no partial map is returned.
std::optional<TextMap> readTextMap(std::string_view text, std::string& why);

/// A floating-point number in the fixed culture: blanks around, a leading sign, ',' between
/// digits, a decimal point and an exponent.
std::optional<double> readEventNumber(std::string_view text);

}  // namespace game::sdk
