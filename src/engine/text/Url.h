#pragma once
// Percent-encoding for URL parts.
#include <string>
#include <string_view>

namespace engine {

/// Unreserved characters (letters, digits, - . _ ~) stay; every other byte of the UTF-8 text
/// becomes %XX in upper case.
std::string escapeUrl(std::string_view text);
/// Turns every %XX (either case) back into its byte; a % not followed by two hex digits stays.
std::string unescapeUrl(std::string_view text);

}  // namespace engine
