#pragma once
// Easing curves: map normalised time [0, 1] to progress.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::tween {

enum class Ease : std::uint8_t {
  Default,  // the default ease chosen at init (OutQuad unless set)
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
inline constexpr int EaseCount = static_cast<int>(Ease::InOutBounce) + 1;

inline constexpr float DefaultOvershoot = 1.70158f;
inline constexpr float DefaultAmplitude = 1.f;
inline constexpr float DefaultPeriod = 0.3f;

/// Progress at normalised time t (clamped to [0, 1]; 0 and 1 map exactly to 0 and 1).
/// `overshootOrAmplitude` is the Back overshoot or the Elastic amplitude, `period` the Elastic
/// period; NaN picks the standard value. Ease::Default evaluates as OutQuad here.
float evaluate(Ease ease, float t, float overshootOrAmplitude = NAN, float period = NAN);

/// "OutQuad" -> Ease::OutQuad; nullopt for an unknown name.
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace engine::tween
