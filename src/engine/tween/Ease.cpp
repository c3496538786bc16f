/*
 * Turns normalised time into progress along named curves, and converts between curves and their
 * names. evaluate settles the end points and the optional parameters first, then picks the
 * formula; the bounce curves are built from outBounce and the elastic ones share elasticShift.
 * In-out curves, apart from the sine one, switch at t = 0.5 from an in half to an out half, each
 * drawn at half height. Back and Elastic may leave [0, 1] on the way.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>

namespace engine::tween {

namespace {
constexpr float Pi = 3.14159265358979f;
constexpr float HalfPi = Pi / 2.f;

// Four parabolas of equal steepness, each shifted to its own centre. n equals d * d, so the first
// reaches 1 at t = 1 / d. For t = 0.5 the second applies: 0.5 - 1.5 / 2.75 is about -0.0455,
// giving 0.0156 + 0.75 = 0.7656.
float outBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.f / d) return n * t * t;
  if (t < 2.f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Elastic with amplitude a (at least 1) and period p in normalised time.
float elasticShift(float a, float p) { return a <= 1.f ? p / 4.f : p / (2.f * Pi) * std::asin(1.f / a); }

// Indexed by the enum's value, so the order must match Ease exactly; a new curve needs its name at
// the same position.
constexpr std::array<std::string_view, EaseCount> Names = {
    "Default",  "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",  "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",
    "InOutQuint", "InExpo",  "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",   "InOutCirc",  "InBack",
    "OutBack",  "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",  "OutBounce",  "InOutBounce"};
}  // namespace

float evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
  // Written as a negation so that NaN also gives 0. The early returns make the ends exact, which
  // InExpo, for one, would miss: its formula gives 2^-10 at 0.
  if (!(t > 0.f)) return 0.f;
  if (t >= 1.f) return 1.f;
  const float s = std::isnan(overshootOrAmplitude) ? DefaultOvershoot : overshootOrAmplitude;
  // An amplitude below 1 could not span the distance from 0 to 1 at the curve's fixed end, so it
  // is raised to 1.
  const float amp = std::isnan(overshootOrAmplitude) ? DefaultAmplitude : std::max(1.f, overshootOrAmplitude);
  const float per = std::isnan(period) ? DefaultPeriod : period;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.f - std::cos(t * HalfPi);
    case Ease::OutSine:
      return std::sin(t * HalfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(Pi * t) - 1.f);
    case Ease::InQuad:
      return t * t;
    case Ease::Default:
    case Ease::OutQuad:
      return -t * (t - 2.f);
    case Ease::InOutQuad:
      if (t < 0.5f) return 2.f * t * t;
      // Restarts the second half as 0 to 1: t = 0.75 becomes 0.5 and the result is 0.875.
      t = 2.f * t - 1.f;
      return -0.5f * (t * (t - 2.f) - 1.f);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      t -= 1.f;
      return t * t * t + 1.f;
    case Ease::InOutCubic:
      if (t < 0.5f) return 4.f * t * t * t;
      // Here the second half runs from -1 up to 0: t = 0.75 becomes -0.5, giving 0.5 * (-0.125 +
      // 2) = 0.9375.
      t = 2.f * t - 2.f;
      return 0.5f * (t * t * t + 2.f);
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      t -= 1.f;
      return -(t * t * t * t - 1.f);
    case Ease::InOutQuart:
      if (t < 0.5f) return 8.f * t * t * t * t;
      t = 2.f * t - 2.f;
      return -0.5f * (t * t * t * t - 2.f);
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint:
      t -= 1.f;
      return t * t * t * t * t + 1.f;
    case Ease::InOutQuint:
      if (t < 0.5f) return 16.f * t * t * t * t * t;
      t = 2.f * t - 2.f;
      return 0.5f * (t * t * t * t * t + 2.f);
    case Ease::InExpo:
      return std::pow(2.f, 10.f * (t - 1.f));
    case Ease::OutExpo:
      return 1.f - std::pow(2.f, -10.f * t);
    case Ease::InOutExpo:
      if (t < 0.5f) return 0.5f * std::pow(2.f, 10.f * (2.f * t - 1.f));
      return 0.5f * (2.f - std::pow(2.f, -10.f * (2.f * t - 1.f)));
    case Ease::InCirc:
      return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutCirc:
      t -= 1.f;
      return std::sqrt(1.f - t * t);
    case Ease::InOutCirc:
      if (t < 0.5f) return -0.5f * (std::sqrt(1.f - 4.f * t * t) - 1.f);
      t = 2.f * t - 2.f;
      return 0.5f * (std::sqrt(1.f - t * t) + 1.f);
    case Ease::InBack:
      // Goes negative first: with the default overshoot, t = 0.5 gives about -0.088.
      return t * t * ((s + 1.f) * t - s);
    case Ease::OutBack:
      t -= 1.f;
      return t * t * ((s + 1.f) * t + s) + 1.f;
    case Ease::InOutBack: {
      // Each half is drawn at half height, so the overshoot is enlarged to offset the shrinking.
      const float s2 = s * 1.525f;
      if (t < 0.5f) {
        t *= 2.f;
        return 0.5f * (t * t * ((s2 + 1.f) * t - s2));
      }
      t = 2.f * t - 2.f;
      return 0.5f * (t * t * ((s2 + 1.f) * t + s2) + 2.f);
    }
    case Ease::InElastic: {
      // The shift lines the sine up with the end point: at t = 1 the formula below has amp *
      // sin(-sh * 2 * Pi / per) = -1, so the curve arrives at 1.
      const float sh = elasticShift(amp, per);
      t -= 1.f;
      return -(amp * std::pow(2.f, 10.f * t) * std::sin((t - sh) * (2.f * Pi) / per));
    }
    case Ease::OutElastic: {
      const float sh = elasticShift(amp, per);
      return amp * std::pow(2.f, -10.f * t) * std::sin((t - sh) * (2.f * Pi) / per) + 1.f;
    }
    case Ease::InOutElastic: {
      // The in-out form stretches the period over the doubled time, as the standard equations do.
      const float p2 = std::isnan(period) ? DefaultPeriod * 1.5f : period;
      const float sh = elasticShift(amp, p2);
      t = 2.f * t - 1.f;
      if (t < 0.f) return -0.5f * (amp * std::pow(2.f, 10.f * t) * std::sin((t - sh) * (2.f * Pi) / p2));
      return amp * std::pow(2.f, -10.f * t) * std::sin((t - sh) * (2.f * Pi) / p2) * 0.5f + 1.f;
    }
    case Ease::InBounce:
      return 1.f - outBounce(1.f - t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      if (t < 0.5f) return 0.5f * (1.f - outBounce(1.f - 2.f * t));
      return 0.5f * outBounce(2.f * t - 1.f) + 0.5f;
  }
  // Reached only by a value outside the enum, which then runs linearly.
  return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
  // The match is exact and case-sensitive, and "Default" is accepted as a name too.
  for (int i = 0; i < EaseCount; ++i)
    if (Names[static_cast<std::size_t>(i)] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

std::string_view easeName(Ease ease) {
  auto i = static_cast<std::size_t>(ease);
  return i < Names.size() ? Names[i] : std::string_view("?");
}

}  // namespace engine::tween
