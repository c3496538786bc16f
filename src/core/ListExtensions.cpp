/*
 * Holds the non-template code behind the list helpers: number ranges, the engine's random draw and
 * the error line for misuse.
 */
#include "core/ListExtensions.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game::ListExtensions {

std::vector<int> range(int start, int stop, int step) {
  std::vector<int> out;
  if (step == 0) return out;
  // Widened to 64 bits so stop - start cannot overflow. From 0 to 10 by 3 the count is 3: 0, 3, 6.
  const long long count = (static_cast<long long>(stop) - start) / step;
  for (long long i = 0; i < count; ++i) out.push_back(static_cast<int>(start + i * step));
  return out;
}

namespace detail {

int randomRange(int lo, int hi) { return engine::Random::range(lo, hi); }

void reportMisuse(const char* operation, const std::string& what) {
  engine::log::error(std::string("ListExtensions.") + operation + ": " + what);
}

}  // namespace detail
}  // namespace game::ListExtensions
