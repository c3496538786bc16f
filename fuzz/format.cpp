// The composite formatter: a fuzzed format (before the first NUL) over values made from the rest.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/text/Format.h"
#include "support/FuzzTarget.h"

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  auto [fmt, rest] = fuzzing::split(fuzzing::text(data, size));
  std::int64_t i = 0;
  double d = 0;
  float f = 0;
  if (!rest.empty()) std::memcpy(&i, rest.data(), std::min(rest.size(), sizeof i));
  if (rest.size() >= 8) std::memcpy(&d, rest.data(), sizeof d);
  if (rest.size() >= 12) std::memcpy(&f, rest.data() + 8, sizeof f);
  std::string s(rest);
  (void)engine::tryFormat(fmt, i, d, f, s, static_cast<int>(i), static_cast<std::uint8_t>(i));
  // The same format applied to one value of each kind.
  (void)engine::tryFormat(std::string("{0:") + std::string(fmt) + "}", d);
  (void)engine::tryFormat(std::string("{0:") + std::string(fmt) + "}", i);
  (void)engine::tryFormat(std::string("{0:") + std::string(fmt) + "}", f);
  return 0;
}
