#pragma once
// Rarity of heroes, relics, cards and gems.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class QualityGrade : std::int32_t {
  None = 0,
  Common = 1,
  Magic = 2,
  Rare = 3,
  Epic = 4,
  Legendary = 5,
  Mythic = 6,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::QualityGrade, None, Common, Magic, Rare, Epic, Legendary, Mythic);
