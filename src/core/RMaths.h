#pragma once
// RMaths: the game's maths toolkit. Frame-rate independent interpolation, damped springs, angles
// and directions, point and line geometry, rounding, random draws from the engine's shared source,
// and the buffed-stat rule (base + flat) x (1 + percent). Angles are in degrees unless a name says
// otherwise. Nothing here keeps state.
#include <concepts>
#include <cstdint>
#include <span>

#include "core/BigNumber.h"
#include "engine/core/Math.h"

namespace game::RMaths {

using engine::Color;
using engine::Color32;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

inline constexpr float deg2Rad = engine::Mathf::deg2Rad;
inline constexpr float rad2Deg = engine::Mathf::rad2Deg;

// ---- Buffed values ----------------------------------------------------------------------------

/// A buff with a float flat part `value` and a fractional part `percent` (0.2 is +20 %).
template <class Buff>
concept FloatBuff = requires(const Buff& b) {
  requires std::same_as<decltype(Buff::value), float>;
  { b.percent } -> std::convertible_to<float>;
};

/// The same with a BigNumber flat part.
template <class Buff>
concept BigNumberBuff = requires(const Buff& b) {
  requires std::same_as<decltype(Buff::value), BigNumber>;
  { b.percent } -> std::convertible_to<float>;
};

/// (base + buff.value) x (1 + buff.percent).
template <FloatBuff Buff>
float getFinalValue(float base, const Buff& buff) {
  return (base + buff.value) * (1.f + static_cast<float>(buff.percent));
}

/// (base + buff.value) x (buff.percent + 1), in BigNumber arithmetic.
template <BigNumberBuff Buff>
BigNumber getFinalValue(const BigNumber& base, const Buff& buff) {
  return (base + buff.value) * (static_cast<float>(buff.percent) + 1.f);
}

// ---- Interpolation and springs ----------------------------------------------------------------

/// The share of the remaining distance that one step of deltaTime seconds keeps when each 1/60 s
/// keeps (1 - rate) of it: (1 - rate)^(60 x deltaTime). rate >= 1 gives 0 and rate <= 0 gives 1;
/// a step of 0 s keeps everything (1).
float blendFactor(float rate, float deltaTime);

/// Moves value toward target by the blend factor of rate over deltaTime; deltaTime 0 returns value.
float Lerp(float value, float target, float rate, float deltaTime);
Vector2 Lerp(Vector2 value, Vector2 target, float rate, float deltaTime);
Vector3 Lerp(Vector3 value, Vector3 target, float rate, float deltaTime);
Vector4 Lerp(Vector4 value, Vector4 target, float rate, float deltaTime);
Color Lerp(Color value, Color target, float rate, float deltaTime);
/// Per byte channel, truncated toward zero.
Color32 Lerp(Color32 value, Color32 target, float rate, float deltaTime);
/// Normalised linear interpolation from target to value, along the shorter way round.
Quaternion Lerp(Quaternion value, Quaternion target, float rate, float deltaTime);

/// One step of a damped spring, per component: the velocity gets the spring's pull (with a step of
/// at most 1 / (frequency x 10) s), eased by the blend factor of speed over the engine's last frame
/// time (kept as it was when that frame time is 0); currentValue then moves by velocity x deltaTime.
void Spring(float& currentValue, float targetValue, float& velocity, float damping, float frequency, float speed,
            float deltaTime);
void Spring(Vector2& currentValue, Vector2 targetValue, Vector2& velocity, float damping, float frequency, float speed,
            float deltaTime);
void Spring(Vector3& currentValue, Vector3 targetValue, Vector3& velocity, float damping, float frequency, float speed,
            float deltaTime);
void Spring(Vector4& currentValue, Vector4 targetValue, Vector4& velocity, float damping, float frequency, float speed,
            float deltaTime);
/// The spring's pull alone: velocity + w^2 h (target - current) - 2 w h damping velocity.
float nextSpringVelocity(float currentValue, float targetValue, float velocity, float damping, float frequency,
                         float deltaTime);

// ---- Angles and directions --------------------------------------------------------------------

/// point rotated by angle about pivot in the xy plane; z is always 0.
Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, float angle);
/// pivot + R x (point - pivot), R the rotation of the Euler angles.
Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles);
Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Quaternion rotation);
Vector2 RotateVector2(Vector2 vector, float angle);
/// (sin a, 0, cos a) with a = angle + additionalAngle.
Vector3 DirectionFromAngle(float angle, float additionalAngle);
/// (cos a, sin a, 0).
Vector3 DirectionFromAngle2D(float angle, float additionalAngle);
/// (cos, sin) of degrees, times distance: a place on a circle around the origin.
Vector2 calculateOffsetByDegreeAndDistance(float degrees, float distance);
/// baseDirection turned by angleOffset about the z axis.
Vector3 getDirectionFromBaseAndAngleOffet(Vector3 baseDirection, float angleOffset);
/// The rotation about z that points +x along direction.
Quaternion LookAt2D(Vector2 direction);
/// The angle from A to B in [0, 360): 360 minus the unsigned angle when B lies counter-clockwise
/// of A; 0 when either is (nearly) zero.
float AngleBetween(Vector2 vectorA, Vector2 vectorB);
/// (A x B) . up: positive, zero or negative by the side on which B lies.
float AngleDirection(Vector3 vectorA, Vector3 vectorB, Vector3 up);
/// angle brought once into [-360, 360], then clamped to [minimumAngle, maximumAngle].
float ClampAngle(float angle, float minimumAngle, float maximumAngle);

// ---- Geometry and conversions -----------------------------------------------------------------

/// Strictly inside: a point on an edge is outside.
bool isInsideRect(Vector2 pos, Vector2 rectTopLeft, Vector2 rectBottomRight);
/// The point of the segment nearest to point.
Vector3 ProjectPointOnLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd);
float DistanceBetweenPointAndLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd);
inline Vector3 Vector2ToVector3(Vector2 target) { return {target.x, target.y, 0.f}; }
inline Vector3 Vector2ToVector3(Vector2 target, float newZValue) { return {target.x, target.y, newZValue}; }
inline Vector2 Vector3ToVector2(Vector3 target) { return {target.x, target.y}; }

// ---- Rounding, clamping and sums --------------------------------------------------------------

/// Raised to min only when clampMin, then lowered to max only when clampMax.
float Clamp(float value, float min, float max, bool clampMin, bool clampMax);
/// (x - A) / (B - A) x (D - C) + C, not clamped.
float Remap(float x, float A, float B, float C, float D);
/// (x - A) / (B - A), not clamped.
float Remap01(float x, float A, float B);
/// A multiple of 0.5 toward zero: 0.7 -> 0.5, -0.7 -> -0.5.
float RoundToNearestHalf(float a);
/// 2 x round(n / 2) with halves away from zero: 3 -> 4, 2.9 -> 2, -1 -> -2.
int roundToNearestEvenNumber(float n);
/// numberOfDecimals <= 0: the nearest integer (ties to even). Otherwise the value snapped to
/// multiples of 1 / (10 x numberOfDecimals): with 2 decimals that is 0.05.
float RoundToDecimal(float value, int numberOfDecimals);
/// Each component to the nearest integer, ties to even.
Vector3 RoundVector3(Vector3 vector);
/// The candidate nearest to value (0 for an empty list). On a tie with value >= 0 the smaller
/// candidate wins with pickSmallestDistance, the larger without; with value < 0 the earlier wins.
float RoundToClosest(float value, std::span<const float> possibleValues, bool pickSmallestDistance);
int RoundToClosest(int value, std::span<const int> possibleValues, bool pickSmallestDistance);
/// from moved toward to by amount without passing it; from when the two are nearly equal.
float Approach(float from, float to, float amount);
/// The 32-bit sum (wrapping like the game's integer arithmetic).
std::int32_t Sum(std::span<const std::int32_t> list);

// ---- Random draws (the engine's shared source) ------------------------------------------------

/// True when a draw in [0, 1] is strictly below rate.
bool Chance(float rate);
/// x then y, each in [minimum, maximum].
Vector2 RandomVector2(float minimum, float maximum);
/// x, y, z in that order, each in [minimum, maximum].
Vector3 RandomVector3(float minimum, float maximum);
/// A point on the circle of that radius; (0, 0) in the rare case the disc draw is (nearly) the centre.
Vector2 RandomPointOnCircle(float circleRadius);
Vector3 RandomPointOnSphere(float sphereRadius);
/// A sign draw first, then x in [min, max]: x or -x.
float signedRandomRange(float min, float max);
/// 1 or -1, evenly.
int getRandomSign();
/// 1 to numberOfSides, both included.
int RollADice(int numberOfSides);

}  // namespace game::RMaths
