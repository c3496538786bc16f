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

  friend constexpr bool operator==(const EffectStat&, const EffectStat&) = default;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::EffectStackType, NoStackLonger, NoStackShorter, StackValue, StackTime);
