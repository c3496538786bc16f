#pragma once
// The stats of what takes damage. DamageableStatType's values are also the rebuild order.
// defensePoint is a flat amount taken off each hit's base damage; damageReduction a fraction taken
// off the hit's target factor; recovery is read by the buildings that heal.
#include <cstdint>

#include "battle/Stat.h"
#include "engine/text/EnumNames.h"

namespace game {

enum class DamageableStatType : std::int32_t { MaxHp = 0, Defense = 1, DamageReduction = 2, Recovery = 3 };

struct DamageableStat {
  StatBigNumber maxHp;
  StatFloat defensePoint;
  StatFloat damageReduction;
  StatFloat recovery;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::DamageableStatType, MaxHp, Defense, DamageReduction, Recovery);
