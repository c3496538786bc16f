#pragma once
// Random numbers: xoshiro128** streams, the same sequence for the same seed on every machine.
// The game draws from one shared stream per engine (Random::value() ...); engine visuals
// (particles, shakes) draw from Random::internal(), a second stream derived from the same seed,
// so they never shift the game's draws. The game never seeds.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) { reseed(seed); }
  void reseed(std::uint64_t seed);

  /// The next raw 32 bits (forced values do not apply here).
  std::uint32_t nextUInt();
  /// [0, 1], both ends reachable: a 24-bit grid divided by 2^24 - 1.
  float value();
  /// a + (b - a) * value(), both ends included.
  float range(float a, float b);
  /// [a, b) without bias; b <= a gives a.
  int range(int a, int b);
  /// Uniform over the unit disc.
  Vector2 insideUnitCircle();
  Vector3 onUnitSphere();
  /// Uniform over the unit ball.
  Vector3 insideUnitSphere();

  /// The next value() calls return these numbers, in order, before the generator resumes.
  void force(std::initializer_list<float> values);

 private:
  std::uint32_t s_[4] = {};
  std::vector<float> forced_;
  std::size_t forcedNext_ = 0;
};

namespace Random {
float value();
float range(float a, float b);
int range(int a, int b);
Vector2 insideUnitCircle();
Vector3 onUnitSphere();
Vector3 insideUnitSphere();
/// The seed the engine's streams started from (given, or drawn from OS entropy).
std::uint64_t seed();
/// The engine-internal stream, for visuals only.
RandomStream& internal();
}  // namespace Random

}  // namespace engine
