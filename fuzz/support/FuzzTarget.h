#pragma once
// What every fuzz target defines (one per file, in the global namespace), and small helpers for
// writing one. The same function runs under libFuzzer and in the corpus replay of `make test`.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

int fuzzOne(const std::uint8_t* data, std::size_t size);

namespace fuzzing {

/// The input as text.
inline std::string_view text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Splits the input at its first NUL: two independent parts (a format and a value, a folder and a name).
inline std::pair<std::string_view, std::string_view> split(std::string_view s) {
  std::size_t nul = s.find('\0');
  if (nul == std::string_view::npos) return {s, {}};
  return {s.substr(0, nul), s.substr(nul + 1)};
}

/// A property of the code under test does not hold: stop with a message (a finding).
[[noreturn]] void violated(const char* what);

}  // namespace fuzzing

#define FUZZ_CHECK(cond)                                    \
  do {                                                      \
    if (!(cond)) ::fuzzing::violated("check failed: " #cond); \
  } while (0)
