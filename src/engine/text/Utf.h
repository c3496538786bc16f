#pragma once
// UTF-8 / UTF-16 helpers and character classification. Strings are UTF-8 throughout the engine;
// lengths and cuts that count UTF-16 units serve text that is measured the way the game's texts
// are measured. Invalid UTF-8 reads as U+FFFD. No locale is consulted.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Decodes one code point at s[i], advancing i; invalid or truncated sequences give U+FFFD and
/// advance by one byte.
char32_t decodeUtf8(std::string_view s, std::size_t& i);
/// True when s is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view s);
/// Appends the UTF-8 form of cp (surrogates and values past U+10FFFF become U+FFFD).
void appendUtf8(std::string& out, char32_t cp);

/// Number of UTF-16 units the text takes.
std::size_t utf16Length(std::string_view utf8);
/// The units [start, start + length) of the text's UTF-16 form, returned as UTF-8. A cut inside a
/// surrogate pair moves before the pair; start and length are clamped to the text.
std::string utf16Substring(std::string_view utf8, std::size_t start, std::size_t length = std::string_view::npos);
std::u16string toUtf16(std::string_view utf8);
/// Unpaired surrogates become U+FFFD.
std::string fromUtf16(std::u16string_view utf16);

/// Classification of one UTF-16 unit (surrogate halves are neither).
bool isLetter(char16_t c);
bool isDecimalDigit(char16_t c);
bool isLetterOrDigit(char16_t c);

/// Simple (one to one) case mappings of a code point or a whole text.
char32_t toLowerInvariant(char32_t cp);
char32_t toUpperInvariant(char32_t cp);
std::string toLowerInvariant(std::string_view utf8);
std::string toUpperInvariant(std::string_view utf8);

/// The Unicode version of the classification and case tables.
std::string_view unicodeVersion();

}  // namespace engine
