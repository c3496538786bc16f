#pragma once
// Base64 with the standard alphabet, padded, without line breaks.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

std::string toBase64(std::span<const std::uint8_t> bytes);
std::string toBase64(std::string_view text);
/// Skips ASCII whitespace; nullopt on any other character outside the alphabet, bad padding or a
/// length that does not close a group.
std::optional<Bytes> fromBase64(std::string_view text);

}  // namespace engine
