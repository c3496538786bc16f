#pragma once
// The entity and stat a configured buff applies to (level-up cards, flags, quiz debuffs, relics).
#include "battle/BuffEntity.h"
#include "battle/StatType.h"

namespace game {

struct BuffTarget {
  BuffEntity entity = BuffEntity::None;
  StatType stat = StatType::None;

  friend constexpr bool operator==(const BuffTarget&, const BuffTarget&) = default;
};

}  // namespace game
