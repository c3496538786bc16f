/*
 * Turns angles into rotations and back, and eases a value towards a target. euler() composes turns
 * made by angleAxis(); eulerAngles() undoes it and passes each angle through wrap360(). Degrees go
 * in and out, radians stay inside, and rotating a vector needs a quaternion of unit length.
 */
#include "engine/core/Math.h"

namespace engine {

float Mathf::smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x) cheaply: x = 1 gives 1 / 2.715, about 0.368.
  float expo = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  change = clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * expo;
  float output = target + (change + temp) * expo;
  // The two sides agree once the step has passed the real target, from either direction, so the
  // output stops there.
  if ((originalTo - current > 0.f) == (output > originalTo)) {
    output = originalTo;
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}

Quaternion Quaternion::euler(float ex, float ey, float ez) {
  // Applied z, then x, then y: q = qy * qx * qz.
  auto axis = [](float deg, Vector3 a) { return angleAxis(deg, a); };
  return axis(ey, {0, 1, 0}) * axis(ex, {1, 0, 0}) * axis(ez, {0, 0, 1});
}

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.normalized();
  float half = degrees * Mathf::deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = q v q*, expanded.
  float x2 = x * 2.f, y2 = y * 2.f, z2 = z * 2.f;
  float xx = x * x2, yy = y * y2, zz = z * z2, xy = x * y2, xz = x * z2, yz = y * z2;
  float wx = w * x2, wy = w * y2, wz = w * z2;
  return {(1.f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (1.f - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (1.f - (xx + yy)) * v.z};
}

namespace {
float wrap360(float deg) {
  // fmod keeps the sign of its input: -450 gives -90, which the next line turns into 270.
  float r = std::fmod(deg, 360.f);
  if (r < 0.f) r += 360.f;
  if (r >= 360.f) r -= 360.f;
  // Values a hair below zero come back as 360 after the addition; fold them to 0.
  if (r > 359.9995f) r = 0.f;
  if (r < 0.0005f && r > -0.0005f) r = 0.f;
  return r;
}
}  // namespace

Vector3 Quaternion::eulerAngles() const {
  // Inverse of euler(): rotation matrix R = Ry * Rx * Rz.
  float sinX = 2.f * (w * x - y * z);
  // Rounding can push the sine just past 1, where asin returns NaN.
  sinX = Mathf::clamp(sinX, -1.f, 1.f);
  float ex, ey, ez;
  // Near x = ±90 the y and z turns share one axis, so z is set to 0 and y takes both: euler(90,
  // 30, 10) reads back as about (90, 20, 0).
  if (std::fabs(sinX) > 0.99999f) {
    ex = std::copysign(90.f, sinX);
    ey = std::atan2(2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z)) * Mathf::rad2Deg;
    ey = -ey;
    ez = 0.f;
  } else {
    ex = std::asin(sinX) * Mathf::rad2Deg;
    ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y)) * Mathf::rad2Deg;
    ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z)) * Mathf::rad2Deg;
  }
  return {wrap360(ex), wrap360(ey), wrap360(ez)};
}

float Quaternion::angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped.
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return d > 0.999999f ? 0.f : 2.f * std::acos(std::min(d, 1.f)) * Mathf::rad2Deg;
}

}  // namespace engine
