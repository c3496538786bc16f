/*
 * Expands a seed into generator state and shapes raw 32-bit draws into floats, integers and points
 * in a disc or on and in a sphere. Shaped draws go through value(), which serves forced numbers
 * first; an integer range reads nextUInt() directly when nothing is forced. The free functions
 * look up the current engine's module on each call and return a fallback, after logging an error,
 * when there is none. Changing how many draws a method makes, or their order, shifts everything
 * that follows for the same seed.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RandomModule.h"

namespace engine {

namespace {
std::uint64_t splitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must stay within 1 to 31: with 0 the right shift would be by 32, which is undefined for a
// 32-bit value.
std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

constexpr float GridMax = 16777215.f;  // 2^24 - 1
constexpr float TwoPi = 6.28318530717958647692f;
// Keeps the internal stream apart from the game's.
constexpr std::uint64_t InternalSalt = 0xD1B54A32D192ED03ull;

std::uint64_t entropySeed() {
  std::random_device rd;
  return (static_cast<std::uint64_t>(rd()) << 32) | rd();
}

RandomModule* module(const char* what) {
  Engine* e = Engine::currentOrNull();
  RandomModule* m = e ? e->findModule<RandomModule>() : nullptr;
  if (!m) log::error(std::string("Random::") + what + " used without an engine");
  return m;
}
}  // namespace

void RandomStream::reseed(std::uint64_t seed) {
  std::uint64_t st = seed;
  std::uint64_t a = splitMix64(st);
  std::uint64_t b = splitMix64(st);
  s_[0] = static_cast<std::uint32_t>(a);
  s_[1] = static_cast<std::uint32_t>(a >> 32);
  s_[2] = static_cast<std::uint32_t>(b);
  s_[3] = static_cast<std::uint32_t>(b >> 32);
  // An all-zero state would stay zero forever, since each step only shifts, xors and rotates it.
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
  forced_.clear();
  forcedNext_ = 0;
}

std::uint32_t RandomStream::nextUInt() {
  const std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 11);
  return result;
}

float RandomStream::value() {
  if (forcedNext_ < forced_.size()) {
    float v = forced_[forcedNext_++];
    // Forced numbers come back unclamped. Emptying the queue after the last one lets a later
    // force() start again at index 0.
    if (forcedNext_ == forced_.size()) {
      forced_.clear();
      forcedNext_ = 0;
    }
    return v;
  }
  // The shift leaves 0 to 16777215, which a float holds exactly, so the highest draw divides to
  // exactly 1.
  return static_cast<float>(nextUInt() >> 8) / GridMax;
}

float RandomStream::range(float a, float b) {
  float t = value();
  // The bound itself is returned because a + (b - a) may round to something other than b. Forced
  // values outside [0, 1] end here too.
  if (t >= 1.f) return b;
  if (t <= 0.f) return a;
  float v = a + (b - a) * t;
  // Rounding must not step outside the ends.
  float lo = a < b ? a : b;
  float hi = a < b ? b : a;
  return v < lo ? lo : (v > hi ? hi : v);
}

int RandomStream::range(int a, int b) {
  if (b <= a) return a;
  // Subtracted in 64 bits because the span can exceed int: from -2147483648 to 2147483647 it is
  // 4294967295, which still fits n.
  const std::uint32_t n = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
  if (forcedNext_ < forced_.size()) {
    float t = Mathf::clamp01(value());
    auto k = static_cast<std::uint32_t>(static_cast<double>(t) * n);
    // A forced 1 gives k = n, one past the last result; for [0, 6) it is pulled back to 5.
    if (k >= n) k = n - 1;
    return static_cast<int>(static_cast<std::int64_t>(a) + k);
  }
  // Rejects the low values that would make some results more likely than others.
  const std::uint32_t threshold = (0u - n) % n;
  // threshold equals 2^32 mod n. For n = 6 it is 4, so draws 0 to 3 are repeated and the remaining
  // 4294967292 split evenly over six results.
  std::uint32_t r;
  do {
    r = nextUInt();
  } while (r < threshold);
  return static_cast<int>(static_cast<std::int64_t>(a) + r % n);
}

Vector2 RandomStream::insideUnitCircle() {
  float angle = TwoPi * value();
  // Area grows with the square of the radius, so the root keeps the density even: a draw of 0.25
  // gives radius 0.5, which encloses a quarter of the disc.
  float r = std::sqrt(value());
  return {r * std::cos(angle), r * std::sin(angle)};
}

Vector3 RandomStream::onUnitSphere() {
  float z = 2.f * value() - 1.f;
  float angle = TwoPi * value();
  // Equal slices of z cover equal areas of a sphere, so a uniform z needs no correction. The max
  // keeps rounding from handing sqrt a negative number.
  float r = std::sqrt(std::max(0.f, 1.f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 RandomStream::insideUnitSphere() {
  Vector3 p = onUnitSphere();
  // Volume grows with the cube of the radius, hence the cube root: a draw of 0.125 gives radius
  // 0.5.
  float r = std::cbrt(value());
  return {p.x * r, p.y * r, p.z * r};
}

void RandomStream::force(std::initializer_list<float> values) { forced_.insert(forced_.end(), values); }

// Both streams read seed_, so it must stay declared before them in the class.
RandomModule::RandomModule(std::optional<std::uint32_t> seed)
    : seed_(seed ? *seed : entropySeed()), game_(seed_), internal_(seed_ ^ InternalSalt) {}

namespace Random {
float value() {
  auto* m = module("value");
  return m ? m->game().value() : 0.f;
}
float range(float a, float b) {
  auto* m = module("range");
  return m ? m->game().range(a, b) : a;
}
int range(int a, int b) {
  auto* m = module("range");
  return m ? m->game().range(a, b) : a;
}
Vector2 insideUnitCircle() {
  auto* m = module("insideUnitCircle");
  return m ? m->game().insideUnitCircle() : Vector2();
}
Vector3 onUnitSphere() {
  auto* m = module("onUnitSphere");
  return m ? m->game().onUnitSphere() : Vector3(1, 0, 0);
}
Vector3 insideUnitSphere() {
  auto* m = module("insideUnitSphere");
  return m ? m->game().insideUnitSphere() : Vector3();
}
std::uint64_t seed() {
  auto* m = module("seed");
  return m ? m->seed() : 0;
}
RandomStream& internal() {
  if (auto* m = module("internal")) return m->internal();
  // Shared by all calls made without an engine; it starts from seed 0 and keeps advancing between
  // them.
  static RandomStream fallback;
  return fallback;
}
}  // namespace Random

}  // namespace engine
