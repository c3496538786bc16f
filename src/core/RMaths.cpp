/*
 * Collects free functions for smoothing, springs, angles, geometry, rounding and random draws. The
 * Lerp overloads all get their weight from lerpBlend, which clamps blendFactor, and the Spring
 * overloads run springComponent once per axis on top of nextSpringVelocity. Nothing is remembered
 * between calls: a spring's state is the value and velocity the caller passes by reference and
 * must hand back on the next step. Outside input comes only from the engine's frame time, read by
 * the springs, and its random generator.
 */
#include "core/RMaths.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/MinMaxInt.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game::RMaths {

namespace {

// b is the share of the distance that remains, not the share covered: 1 gives value and 0 gives
// target. From 10 to 20 with b = 0.25 the result is 20 + (10 - 20) * 0.25 = 17.5.
float lerpComponent(float value, float target, float b) { return target + (value - target) * b; }

/// The blend factor of one Lerp call, clamped to [0, 1]; a NaN rate leaves the value where it is.
float lerpBlend(float rate, float deltaTime) {
  // A negative deltaTime can give a factor above 1, which would push the value away from its
  // target; the clamp turns that into standing still.
  const float b = blendFactor(rate, deltaTime);
  // Only NaN differs from itself. It is caught before the clamp so that the result does not depend
  // on how clamp01 treats NaN.
  if (b != b) return 1.f;
  return engine::Mathf::clamp01(b);
}

// Moves one axis by one step. The new velocity is a mix in which b is the share of the old
// velocity kept: with speed 0.25 and a frame of 1/60 s, b is 0.75, so an old velocity of 0 and a
// v1 of 8 give 2. The mix uses the engine's frame time, while the spring force and the movement
// use the caller's deltaTime. With a frame time of 0 the velocity stays as it was, but the value
// still moves by it.
void springComponent(float& current, float target, float& velocity, float damping, float frequency, float speed,
                     float deltaTime, float frameTime) {
  const float v1 = nextSpringVelocity(current, target, velocity, damping, frequency, deltaTime);
  float next = velocity;
  if (frameTime != 0.f) {
    const float b = engine::Mathf::clamp01(blendFactor(speed, frameTime));
    next = v1 + (velocity - v1) * b;
  }
  velocity = next;
  // The position uses the velocity just updated, not the old one; this order keeps a stepped
  // spring steadier than moving first.
  current += next * deltaTime;
}

// Scans once, keeping the best entry so far. The flag matters only in a tie with value at zero or
// above: for 5 among 7 and 3, both 2 away, true gives 3 and false gives 7. For negative values the
// earlier of two tied entries stays. An empty list gives zero.
template <class T>
T roundToClosest(T value, std::span<const T> possibleValues, bool pickSmallestDistance) {
  if (possibleValues.empty()) return T{};
  // Distances in double so that integer differences never overflow.
  auto distance = [value](T v) { return std::fabs(static_cast<double>(v) - static_cast<double>(value)); };
  T closest = possibleValues.front();
  for (const T& entry : possibleValues) {
    const double dc = distance(closest);
    const double de = distance(entry);
    if (dc > de) {
      closest = entry;
    } else if (dc == de && value >= T{}) {
      if (pickSmallestDistance ? entry < closest : entry > closest) closest = entry;
    }
  }
  return closest;
}

}  // namespace

// ---- Interpolation and springs ----------------------------------------------------------------

float blendFactor(float rate, float deltaTime) {
  // A step of no time keeps the whole distance (log2(0) x 0 would be NaN for rate >= 1).
  if (deltaTime == 0.f) return 1.f;
  // rate is the share of the distance covered in 1/60 s, limited to 0..1, and c is the share left
  // after that time.
  const float c = rate < 0.f ? 1.f : 1.f - std::min(rate, 1.f);
  // Computes c to the power 60 * deltaTime, so the outcome does not depend on the frame rate: rate
  // 0.5 over 1/30 s leaves 2^(-1 * 2) = 0.25, the same as two steps of 1/60 s leaving 0.5 each. At
  // rate 1 or more, log2(0) is minus infinity and the power is 0, so any positive step lands on
  // the target.
  return std::exp2(std::log2(c) * 60.f * deltaTime);
}

float Lerp(float value, float target, float rate, float deltaTime) {
  // Returning early hands back value exactly; target + (value - target) could differ from it by
  // rounding. The other overloads do the same.
  if (deltaTime == 0.f) return value;
  return lerpComponent(value, target, lerpBlend(rate, deltaTime));
}

Vector2 Lerp(Vector2 value, Vector2 target, float rate, float deltaTime) {
  if (deltaTime == 0.f) return value;
  // One factor serves all components, so the point moves along the straight line to its target.
  const float b = lerpBlend(rate, deltaTime);
  return {lerpComponent(value.x, target.x, b), lerpComponent(value.y, target.y, b)};
}

Vector3 Lerp(Vector3 value, Vector3 target, float rate, float deltaTime) {
  if (deltaTime == 0.f) return value;
  const float b = lerpBlend(rate, deltaTime);
  return {lerpComponent(value.x, target.x, b), lerpComponent(value.y, target.y, b),
          lerpComponent(value.z, target.z, b)};
}

Vector4 Lerp(Vector4 value, Vector4 target, float rate, float deltaTime) {
  if (deltaTime == 0.f) return value;
  const float b = lerpBlend(rate, deltaTime);
  return {lerpComponent(value.x, target.x, b), lerpComponent(value.y, target.y, b),
          lerpComponent(value.z, target.z, b), lerpComponent(value.w, target.w, b)};
}

Color Lerp(Color value, Color target, float rate, float deltaTime) {
  if (deltaTime == 0.f) return value;
  const float b = lerpBlend(rate, deltaTime);
  return {lerpComponent(value.r, target.r, b), lerpComponent(value.g, target.g, b),
          lerpComponent(value.b, target.b, b), lerpComponent(value.a, target.a, b)};
}

// Channels are blended as floats and the fraction is dropped, not rounded: from 10 to 13 with b =
// 0.5 the mix is 11.5 and the byte becomes 11.
Color32 Lerp(Color32 value, Color32 target, float rate, float deltaTime) {
  if (deltaTime == 0.f) return value;
  const float b = lerpBlend(rate, deltaTime);
  // b lies in [0, 1], so each result lies between the two bytes and truncates into a byte.
  auto channel = [b](std::uint8_t v, std::uint8_t t) {
    const float tf = static_cast<float>(t);
    return static_cast<std::uint8_t>(static_cast<int>(tf + (static_cast<float>(v) - tf) * b));
  };
  return {channel(value.r, target.r), channel(value.g, target.g), channel(value.b, target.b),
          channel(value.a, target.a)};
}

Quaternion Lerp(Quaternion value, Quaternion target, float rate, float deltaTime) {
  if (deltaTime == 0.f) return value;
  const float b = lerpBlend(rate, deltaTime);
  // q and -q are the same rotation: blend toward the nearer one so the result never collapses.
  const float dot = target.x * value.x + target.y * value.y + target.z * value.z + target.w * value.w;
  if (dot < 0.f) value = {-value.x, -value.y, -value.z, -value.w};
  Quaternion q{target.x + (value.x - target.x) * b, target.y + (value.y - target.y) * b,
               target.z + (value.z - target.z) * b, target.w + (value.w - target.w) * b};
  // A component-wise mix of two unit quaternions is shorter than 1 and must be scaled back to be a
  // rotation: halfway between (0, 0, 0, 1) and (0, 0, 1, 0) the length is about 0.707.
  const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  // Written as a negated test so that a NaN length also returns target, as a zero length does,
  // instead of being divided by.
  if (!(length > 0.f)) return target;
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

// One step of a damped spring: a pull toward the target that grows with the distance, less a drag
// that grows with the velocity. damping 1 is critical damping; smaller values overshoot and swing.
float nextSpringVelocity(float currentValue, float targetValue, float velocity, float damping, float frequency,
                         float deltaTime) {
  const float omega = 2.f * engine::Mathf::PI * frequency;
  // The step is capped at a tenth of one oscillation, because a long frame would otherwise
  // overshoot by more each time and blow up. At frequency 2 the cap is 0.05 s: a step of 0.2 s
  // counts as 0.05, one of 0.016 is used as it is.
  const float h = std::min(1.f / (frequency * 10.f), deltaTime);
  return velocity + omega * omega * h * (targetValue - currentValue) - 2.f * omega * h * damping * velocity;
}

void Spring(float& currentValue, float targetValue, float& velocity, float damping, float frequency, float speed,
            float deltaTime) {
  springComponent(currentValue, targetValue, velocity, damping, frequency, speed, deltaTime,
                  engine::Time::deltaTime());
}

void Spring(Vector2& currentValue, Vector2 targetValue, Vector2& velocity, float damping, float frequency, float speed,
            float deltaTime) {
  // Read once and shared, so every axis is smoothed with the same frame time.
  const float frameTime = engine::Time::deltaTime();
  springComponent(currentValue.x, targetValue.x, velocity.x, damping, frequency, speed, deltaTime, frameTime);
  springComponent(currentValue.y, targetValue.y, velocity.y, damping, frequency, speed, deltaTime, frameTime);
}

void Spring(Vector3& currentValue, Vector3 targetValue, Vector3& velocity, float damping, float frequency, float speed,
            float deltaTime) {
  const float frameTime = engine::Time::deltaTime();
  springComponent(currentValue.x, targetValue.x, velocity.x, damping, frequency, speed, deltaTime, frameTime);
  springComponent(currentValue.y, targetValue.y, velocity.y, damping, frequency, speed, deltaTime, frameTime);
  springComponent(currentValue.z, targetValue.z, velocity.z, damping, frequency, speed, deltaTime, frameTime);
}

void Spring(Vector4& currentValue, Vector4 targetValue, Vector4& velocity, float damping, float frequency, float speed,
            float deltaTime) {
  const float frameTime = engine::Time::deltaTime();
  springComponent(currentValue.x, targetValue.x, velocity.x, damping, frequency, speed, deltaTime, frameTime);
  springComponent(currentValue.y, targetValue.y, velocity.y, damping, frequency, speed, deltaTime, frameTime);
  springComponent(currentValue.z, targetValue.z, velocity.z, damping, frequency, speed, deltaTime, frameTime);
  springComponent(currentValue.w, targetValue.w, velocity.w, damping, frequency, speed, deltaTime, frameTime);
}

// ---- Angles and directions --------------------------------------------------------------------

Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, float angle) {
  // Turns counterclockwise in the XY plane: (3, 1) around (1, 1) by 90 degrees has dx = 2 and dy =
  // 0 and lands on (1, 3). The result has z = 0 whatever the depth of point and pivot, unlike in
  // the overloads that take a rotation.
  const float theta = angle * deg2Rad;
  const float dx = point.x - pivot.x;
  const float dy = point.y - pivot.y;
  const float c = std::cos(theta);
  const float s = std::sin(theta);
  return {pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c, 0.f};
}

Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles) {
  return RotatePointAroundPivot(point, pivot, Quaternion::euler(angles));
}

Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion rotation) {
  // The offset from the pivot is rotated, not the point itself, which would turn it around the
  // world origin.
  return pivot + rotation * (point - pivot);
}

Vector2 RotateVector2(Vector2 vector, float angle) {
  if (angle == 0.f) return vector;
  const float theta = angle * deg2Rad;
  const float c = std::cos(theta);
  const float s = std::sin(theta);
  return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

// Measured from the z axis toward x on the ground plane: 0 degrees gives (0, 0, 1) and 90 gives
// (1, 0, 0). DirectionFromAngle2D measures from x toward y instead, so the same angle means a
// different heading there.
Vector3 DirectionFromAngle(float angle, float additionalAngle) {
  const float a = (angle + additionalAngle) * deg2Rad;
  return {std::sin(a), 0.f, std::cos(a)};
}

Vector3 DirectionFromAngle2D(float angle, float additionalAngle) {
  const float a = (angle + additionalAngle) * deg2Rad;
  return {std::cos(a), std::sin(a), 0.f};
}

Vector2 calculateOffsetByDegreeAndDistance(float degrees, float distance) {
  const float theta = degrees * deg2Rad;
  return {std::cos(theta) * distance, std::sin(theta) * distance};
}

Vector3 getDirectionFromBaseAndAngleOffet(Vector3 baseDirection, float angleOffset) {
  return Quaternion::angleAxis(angleOffset, Vector3::forward()) * baseDirection;
}

// Only the heading of direction matters, not its length. (0, 1) gives a turn of 90 degrees about
// the forward axis, and a zero vector gives an angle of 0.
Quaternion LookAt2D(Vector2 direction) {
  return Quaternion::angleAxis(std::atan2(direction.y, direction.x) * rad2Deg, Vector3::forward());
}

// Gives the clockwise angle from vectorA to vectorB in degrees. acos yields only 0 to 180, so when
// vectorB lies counterclockwise of vectorA (positive cross product) the angle is taken from 360:
// (1, 0) to (0, 1) is 270, and the reverse is 90.
float AngleBetween(Vector2 vectorA, Vector2 vectorB) {
  const float m = std::sqrt((vectorA.x * vectorA.x + vectorA.y * vectorA.y) *
                            (vectorB.x * vectorB.x + vectorB.y * vectorB.y));
  float angle = 0.f;
  // Vectors of almost no length skip the division and count as angle 0. The clamp is needed
  // because rounding can push the ratio of parallel vectors just past 1, where acos returns NaN.
  if (!(m < 1e-15f))
    angle = std::acos(engine::Mathf::clamp(Vector2::dot(vectorA, vectorB) / m, -1.f, 1.f)) * rad2Deg;
  if (vectorA.x * vectorB.y - vectorA.y * vectorB.x > 0.f) return 360.f - angle;
  return angle;
}

// The sign tells on which side of vectorA, seen along up, vectorB lies; parallel vectors give 0.
// The size also grows with the lengths of the vectors, so it is not an angle.
float AngleDirection(Vector3 vectorA, Vector3 vectorB, Vector3 up) {
  return Vector3::dot(Vector3::cross(vectorA, vectorB), up);
}

// At most one full turn is added or taken off before clamping: 370 becomes 10, but 800 becomes 440
// and then ends at maximumAngle if that is lower.
float ClampAngle(float angle, float minimumAngle, float maximumAngle) {
  if (angle < -360.f) angle += 360.f;
  if (angle > 360.f) angle -= 360.f;
  if (angle < minimumAngle) return minimumAngle;
  if (angle > maximumAngle) return maximumAngle;
  return angle;
}

// ---- Geometry ---------------------------------------------------------------------------------

bool isInsideRect(Vector2 pos, Vector2 rectTopLeft, Vector2 rectBottomRight) {
  // y grows upward, so the top left corner must have the larger y; with the corners swapped
  // nothing is inside. Points on an edge count as outside.
  return rectTopLeft.x < pos.x && pos.x < rectBottomRight.x && rectBottomRight.y < pos.y && pos.y < rectTopLeft.y;
}

Vector3 ProjectPointOnLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
  const Vector3 d = lineEnd - lineStart;
  const float length = d.magnitude();
  // A line shorter than the threshold is not normalised, which avoids dividing by zero; t is then
  // clamped to almost 0 and the result is practically lineStart.
  const Vector3 u = length > 0.000001f ? d / length : d;
  // The clamp keeps the result on the segment: for a line from (0, 0, 0) to (10, 0, 0) and the
  // point (14, 3, 0), t falls from 14 to 10 and the result is the end point.
  // DistanceBetweenPointAndLine then gives 5, not the 3 to the endless line.
  const float t = engine::Mathf::clamp(Vector3::dot(point - lineStart, u), 0.f, length);
  return lineStart + u * t;
}

float DistanceBetweenPointAndLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
  return (ProjectPointOnLine(point, lineStart, lineEnd) - point).magnitude();
}

// ---- Rounding, clamping and sums --------------------------------------------------------------

float Clamp(float value, float min, float max, bool clampMin, bool clampMax) {
  // The upper bound is applied last, so it wins when min is above max and both flags are set.
  if (clampMin && value < min) value = min;
  if (clampMax && value > max) value = max;
  return value;
}

// Maps A..B linearly onto C..D without clamping: 5 from 0..10 to 100..200 gives 150, and 15 gives
// 250. A and B must differ, as in Remap01.
float Remap(float x, float A, float B, float C, float D) { return (x - A) / (B - A) * (D - C) + C; }

float Remap01(float x, float A, float B) { return (x - A) / (B - A); }

float RoundToNearestHalf(float a) { return a - std::fmod(a, 0.5f); }

// Rounds half of n and doubles it: 4.9 gives 4, while the odd 5 halves to 2.5, rounds to 3 and
// gives 6; -5 gives -6.
int roundToNearestEvenNumber(float n) {
  // std::round takes halves away from zero; the doubling is done wide and saturates at the largest
  // even ints.
  const std::int64_t doubled = 2 * static_cast<std::int64_t>(MinMaxInt::truncate(std::round(n * 0.5f)));
  // INT32_MAX is odd, so the upper limit is one below it; INT32_MIN is already even.
  return static_cast<int>(std::clamp<std::int64_t>(doubled, INT32_MIN, INT32_MAX - 1));
}

float RoundToDecimal(float value, int numberOfDecimals) {
  if (numberOfDecimals <= 0) return std::nearbyint(value);
  const float scale = 10.f * static_cast<float>(numberOfDecimals);
  return std::nearbyint(value * scale) / scale;
}

Vector3 RoundVector3(Vector3 vector) {
  // nearbyint follows the current rounding mode, by default halves to the even neighbour: 2.5
  // gives 2 and 3.5 gives 4.
  return {std::nearbyint(vector.x), std::nearbyint(vector.y), std::nearbyint(vector.z)};
}

float RoundToClosest(float value, std::span<const float> possibleValues, bool pickSmallestDistance) {
  return roundToClosest(value, possibleValues, pickSmallestDistance);
}

int RoundToClosest(int value, std::span<const int> possibleValues, bool pickSmallestDistance) {
  return roundToClosest(value, possibleValues, pickSmallestDistance);
}

// Moves by amount without passing the target: from 3 to 10 in steps of 4 it gives 7, then 10
// rather than 11. amount is expected not to be negative, since a negative one moves away from to.
float Approach(float from, float to, float amount) {
  if (engine::Mathf::approximately(from, to)) return from;
  if (from < to) {
    const float next = from + amount;
    return next > to ? to : next;
  }
  const float next = from - amount;
  return next < to ? to : next;
}

std::int32_t Sum(std::span<const std::int32_t> list) {
  // Added up as unsigned because signed overflow is undefined behaviour; a sum that is too large
  // wraps around, so INT32_MAX plus 1 gives INT32_MIN.
  std::uint32_t total = 0;
  for (std::int32_t v : list) total += static_cast<std::uint32_t>(v);
  return static_cast<std::int32_t>(total);
}

// ---- Random draws -----------------------------------------------------------------------------

bool Chance(float rate) { return engine::Random::value() < rate; }

Vector2 RandomVector2(float minimum, float maximum) {
  // The draws happen in a fixed order, x first; swapping them would change which vector a given
  // generator state produces.
  const float x = engine::Random::range(minimum, maximum);
  const float y = engine::Random::range(minimum, maximum);
  return {x, y};
}

Vector3 RandomVector3(float minimum, float maximum) {
  const float x = engine::Random::range(minimum, maximum);
  const float y = engine::Random::range(minimum, maximum);
  const float z = engine::Random::range(minimum, maximum);
  return {x, y, z};
}

// Pushes a random point of the disc out to the rim: (0.3, 0.4) has length 0.5 and with radius 10
// becomes (6, 8). A point almost at the centre has no usable direction and gives the zero vector,
// which is not on the circle.
Vector2 RandomPointOnCircle(float circleRadius) {
  const Vector2 p = engine::Random::insideUnitCircle();
  const float length = p.magnitude();
  if (length > 0.00001f) return p / length * circleRadius;
  return Vector2::zero();
}

Vector3 RandomPointOnSphere(float sphereRadius) { return engine::Random::onUnitSphere() * sphereRadius; }

// The sign is drawn first and both draws always happen, so each call advances the generator
// equally. With 2 and 5 the result lies between 2 and 5 or between -5 and -2, never in the gap
// around zero.
float signedRandomRange(float min, float max) {
  const float v = engine::Random::value();
  const float x = engine::Random::range(min, max);
  return v < 0.5f ? x : -x;
}

int getRandomSign() { return engine::Random::value() < 0.5f ? 1 : -1; }

int RollADice(int numberOfSides) { return MinMaxInt(1, numberOfSides).random(); }

}  // namespace game::RMaths
