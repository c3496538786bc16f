#pragma once
// EffectStat: how one activation of a timed effect behaves. A zero-filled record is NoStackLonger
// with value, duration and cooldown 0. An activation needs a value above 0; a negative duration
// means an effect without end.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

/// NoStackLonger: replace only when the new end is later. NoStackShorter: replace only when no end
/// is set or the new end is earlier. StackValue: add the value and a layer, take the new end.
/// StackTime: keep the larger value, one layer, add the duration to the remaining time.
enum class EffectStackType : std::int32_t { NoStackLonger = 0, NoStackShorter = 1, StackValue = 2, StackTime = 3 };

struct EffectStat {
  EffectStackType stackType = EffectStackType::NoStackLonger;
  float value = 0;
  /// Seconds.
  float duration = 0;
  /// Seconds, restarted by each successful activation.
  float cooldown = 0;

  constexpr EffectStat() = default;
  constexpr EffectStat(EffectStackType stackType, float value, float duration, float cooldown)
      : stackType(stackType), value(value), duration(duration), cooldown(cooldown) {}

  /// Each setter changes its field of this record and returns a copy of the changed record, so
  /// calls chain on copies: base.setValue(3).setDuration(2) leaves base with value 3 only.
  constexpr EffectStat setValue(float newValue) {
    value = newValue;
    return *this;
  }
  constexpr EffectStat setDuration(float newDuration) {
    duration = newDuration;
    return *this;
  }
  constexpr EffectStat setCooldown(float newCooldown) {
    cooldown = newCooldown;
    return *this;
  }
  constexpr EffectStat clone() const { return *this; }

  friend constexpr bool operator==(const EffectStat&, const EffectStat&) = default;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::EffectStackType, NoStackLonger, NoStackShorter, StackValue, StackTime);
