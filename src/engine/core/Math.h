/*
 * Supplies small value types and inline scalar helpers for positions, turns, tints and areas. The
 * Mathf functions come first because the vector and colour types build on its clamps and
 * conversions. Operators return new values, apart from the compound assignments, and == compares
 * components exactly, with no tolerance. Angles are in degrees and are converted to radians only
 * around the trigonometric calls. A plain lerp limits t to 0..1, while its unclamped twin
 * extrapolates. The longer quaternion conversions and smoothDamp are defined in Math.cpp.
 */
#pragma once
// Float maths as the game computes it: vectors, quaternions, colours, rectangles and Mathf.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159274f;
inline constexpr float deg2Rad = 0.017453292f;
inline constexpr float rad2Deg = 57.29578f;
// The smallest positive denormal float, not the rounding step at 1 (FLT_EPSILON): adding it to 1
// changes nothing.
inline constexpr float Epsilon = FLT_TRUE_MIN;
inline constexpr float Infinity = INFINITY;

inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// With two overloads, the arguments must agree in type: clamp(someFloat, 0, 1) is ambiguous and
// does not compile, so write 0.f and 1.f.
inline int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float clamp01(float v) { return clamp(v, 0.f, 1.f); }
// At t = 1 the result is a + (b - a), which rounding can keep from being exactly b when the two
// differ hugely in size.
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends would divide by zero, so they give 0 whatever v is.
inline float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.f; }
/// Ties go to the even neighbour.
inline int roundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
inline float round(float v) { return std::nearbyint(v); }
// Rounds down, not towards zero: -0.5 gives -1 where a bare cast gives 0. The result must fit an
// int, since casting a larger float is undefined.
inline int floorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int ceilToInt(float v) { return static_cast<int>(std::ceil(v)); }
/// sign(0) is 1.
inline float sign(float v) { return v >= 0.f ? 1.f : -1.f; }
inline float abs(float v) { return std::fabs(v); }
inline float min(float a, float b) { return a < b ? a : b; }
inline float max(float a, float b) { return a > b ? a : b; }
// The tolerance is a millionth of the larger magnitude, so it grows with the values. Near zero
// that product vanishes and Epsilon * 8 takes over, which lets 0 match 0 despite the strict
// comparison.
inline bool approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.f);
}
// Works as a modulo that stays positive for a positive length: repeat(-1, 3) is -1 + 3 = 2. The
// clamp catches rounding that would land just outside the range.
inline float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.f, length); }
// Folds a cycle of twice the length into a rise and a fall: with length 3, t = 5 gives 3 - |5 - 3|
// = 1.
inline float pingPong(float t, float length) {
  t = repeat(t, length * 2.f);
  return length - std::fabs(t - length);
}
// Shortest signed turn, above -180 and up to 180. From 350 to 10 the difference -340 repeats to
// 20; from 10 to 350 the 340 becomes -20. An exact half turn comes out as +180.
inline float deltaAngle(float current, float target) {
  float d = repeat(target - current, 360.f);
  if (d > 180.f) d -= 360.f;
  return d;
}
inline float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }
// Lands on the target itself when it is within reach, so repeated calls neither overshoot nor
// jitter. A negative maxDelta moves away from the target.
inline float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + sign(target - current) * maxDelta;
}
inline float moveTowardsAngle(float current, float target, float maxDelta) {
  float d = deltaAngle(current, target);
  // Within reach the target is returned as given, not as current + d: from 358 to 10 with a step
  // of 15 the answer is 10, not 370. Otherwise the result may leave 0..360.
  if (-maxDelta < d && d < maxDelta) return target;
  return moveTowards(current, current + d, maxDelta);
}
// The cubic 3t² - 2t³ has zero slope at both ends: t = 0.25 becomes 0.1875 - 0.03125 = 0.15625.
inline float smoothStep(float from, float to, float t) {
  t = clamp01(t);
  t = -2.f * t * t * t + 3.f * t * t;
  return to * t + from * (1.f - t);
}
/// Critically damped spring towards target (the classic game-programming form).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
}  // namespace Mathf

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 right() { return {1, 0}; }
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vector2&) const = default;
  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector2 normalized() const {
    float m = magnitude();
    // Vectors of length 1e-5 or less have no dependable direction and become zero instead of being
    // divided by almost nothing. Callers must be ready for a zero result.
    return m > 1e-5f ? *this / m : zero();
  }
  static Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static Vector2 lerp(Vector2 a, Vector2 b, float t) { t = Mathf::clamp01(t); return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
  static Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
  static Vector2 moveTowards(Vector2 c, Vector2 t, float maxDelta) {
    Vector2 d = t - c;
    float m = d.magnitude();
    // A zero distance is tested on its own because a negative maxDelta would otherwise let d / m
    // divide by zero.
    return (m <= maxDelta || m == 0.f) ? t : c + d / m * maxDelta;
  }
  static Vector2 clampMagnitude(Vector2 v, float maxLength) {
    // Comparing squares avoids a square root for vectors already short enough. maxLength should
    // not be negative, as squaring hides its sign.
    float sq = v.sqrMagnitude();
    return sq > maxLength * maxLength ? v.normalized() * maxLength : v;
  }
  /// Unsigned angle in degrees.
  static float angle(Vector2 from, Vector2 to) {
    float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (d < 1e-15f) return 0.f;
    // Rounding can take the cosine slightly outside -1..1, where acos returns NaN.
    return std::acos(Mathf::clamp(dot(from, to) / d, -1.f, 1.f)) * Mathf::rad2Deg;
  }
  // The sign comes from the 2D cross product: (1, 0) to (0, 1) is +90 and the reverse is -90.
  // Parallel vectors have a cross product of 0, whose sign counts as positive, so opposite
  // directions give +180.
  static float signedAngle(Vector2 from, Vector2 to) {
    float s = Mathf::sign(from.x * to.y - from.y * to.x);
    return angle(from, to) * s;
  }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engines this mirrors
  // Drops z without a cast, so passing two Vector3 values to Vector2::distance measures them in
  // the xy plane only.
  constexpr operator Vector2() const { return {x, y}; }    // NOLINT
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
  }
  static Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters, as swapping the arguments flips the result: right() with up() gives forward(),
  // and up() with right() gives back().
  static Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 lerp(Vector3 a, Vector3 b, float t) { return lerpUnclamped(a, b, Mathf::clamp01(t)); }
  static Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 moveTowards(Vector3 c, Vector3 t, float maxDelta) {
    Vector3 d = t - c;
    float m = d.magnitude();
    return (m <= maxDelta || m == 0.f) ? t : c + d / m * maxDelta;
  }
  static Vector3 clampMagnitude(Vector3 v, float maxLength) {
    return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
  }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr bool operator==(const Vector4&) const = default;
};

/// Rotation. Euler angles are applied z, then x, then y (degrees).
struct Quaternion {
  // The default w of 1 makes a fresh value the identity rotation. Brace initialisation takes x, y,
  // z, w in that order, with w last.
  float x = 0, y = 0, z = 0, w = 1;
  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  static Quaternion euler(float ex, float ey, float ez);
  static Quaternion euler(Vector3 e) { return euler(e.x, e.y, e.z); }
  static Quaternion angleAxis(float degrees, Vector3 axis);
  /// Euler angles, each in [0, 360).
  Vector3 eulerAngles() const;
  // Applies the right operand first: (a * b) * v equals a * (b * v) for unit quaternions. Swapping
  // the factors generally gives a different rotation.
  Quaternion operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vector3 operator*(Vector3 v) const;
  // This is the conjugate, which equals the inverse only at unit length.
  Quaternion inverse() const { return {-x, -y, -z, w}; }
  // Exact comparison treats q and -q as different although they rotate alike; angle() reports 0
  // between them.
  bool operator==(const Quaternion&) const = default;
  static float angle(const Quaternion& a, const Quaternion& b);
};

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha along with the channels; to darken without changing opacity, follow it with
  // withAlpha(). Nothing in the arithmetic limits results to 0..1.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr bool operator==(const Color&) const = default;
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  static Color lerp(Color a, Color b, float t) { return lerpUnclamped(a, b, Mathf::clamp01(t)); }
  static Color lerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
};

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr bool operator==(const Color32&) const = default;
  static Color32 from(Color c) {
    // Clamping comes first because a value outside 0..1 would wrap when cast to a byte. Halves
    // round up: 0.5 * 255 = 127.5 becomes 128. Bytes turned into floats by toColor() come back
    // unchanged.
    auto q = [](float v) { return static_cast<std::uint8_t>(std::lround(Mathf::clamp01(v) * 255.f)); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
  }
  constexpr Color toColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vector2 size() const { return {width, height}; }
  // The minimum edges belong to the rectangle and the maximum edges do not, so of two rectangles
  // side by side only one claims a point on the shared edge.
  constexpr bool contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool overlaps(const Rect& o) const {
    // Strict comparisons mean rectangles that merely touch do not overlap: one spanning 0..10 and
    // one spanning 10..20 give false.
    return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
  }
  // The corners must be given in order; swapped ones produce a negative size, for which contains()
  // is false everywhere.
  static constexpr Rect minMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
