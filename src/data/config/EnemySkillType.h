#pragma once
// The skills of enemies and bosses.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class EnemySkillType : std::int32_t {
  None = 0,
  Frenzy = 1,
  Necromancy = 2,
  Curse = 3,
  LifeDrain = 4,
  Fear = 5,
  LowMorale = 6,
  Sacrifice = 7,
  Meteor = 8,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::EnemySkillType, None, Frenzy, Necromancy, Curse, LifeDrain, Fear, LowMorale, Sacrifice, Meteor);
