#include "core/ListExtensions.h"

#include "engine/core/Log.h"

#if __has_include("engine/core/Random.h")
#include "engine/core/Random.h"
#define GAME_HAS_ENGINE_RANDOM 1
#else
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/StaticRegistry.h"
#endif

namespace game::ListExtensions {

std::vector<int> range(int start, int stop, int step) {
  std::vector<int> out;
  if (step == 0) return out;
  const long long count = (static_cast<long long>(stop) - start) / step;
  for (long long i = 0; i < count; ++i) out.push_back(static_cast<int>(start + i * step));
  return out;
}

namespace detail {

#ifdef GAME_HAS_ENGINE_RANDOM
int randomRange(int lo, int hi) { return engine::Random::range(lo, hi); }
#else
namespace {
// Stand-in until the engine's shared source is available: xoshiro128** seeded from the engine's
// seed (1 under test), drawn without bias.
struct Source {
  std::uint32_t s[4] = {0, 0, 0, 0};
  bool seeded = false;
  static std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
  void seed(std::uint32_t v) {
    std::uint64_t z = v;
    for (auto& w : s) {  // splitmix64 spreads the seed over the state
      z += 0x9e3779b97f4a7c15ULL;
      std::uint64_t x = z;
      x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
      x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
      w = static_cast<std::uint32_t>(x ^ (x >> 31));
    }
    seeded = true;
  }
  std::uint32_t next() {
    const std::uint32_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 11);
    return result;
  }
};
engine::StaticSlot<Source> source("list random");
}  // namespace

int randomRange(int lo, int hi) {
  if (hi <= lo) return lo;
  Source& src = *source;
  if (!src.seeded) {
    engine::Engine* e = engine::Engine::currentOrNull();
    src.seed(e && e->config().seed ? *e->config().seed : 1u);
  }
  const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
  const std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  std::uint32_t v = src.next();
  while (v >= limit) v = src.next();
  return static_cast<int>(static_cast<std::int64_t>(lo) + v % span);
}
#endif

void reportMisuse(const char* operation, const std::string& what) {
  engine::log::error(std::string("ListExtensions.") + operation + ": " + what);
}

}  // namespace detail
}  // namespace game::ListExtensions
