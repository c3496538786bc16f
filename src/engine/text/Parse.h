#pragma once
// Strict number readers with the fixed culture: optional sign, digits, and for floats a '.'
// fraction and an exponent. No spaces, no group separators, no "inf"/"nan"; nullopt on anything
// else or on a value too large for the type (one too small for it reads as zero).
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

}  // namespace engine
