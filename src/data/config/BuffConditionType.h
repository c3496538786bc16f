#pragma once
// When a conditional buff holds; the member name is the last part of a buff key.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class BuffConditionType : std::int32_t {
  None = 0,
  HomeFullHp = 1,
  Standing = 2,
  NearbyHero = 3,
  ReduceCurrentHp = 4,
  Moving = 5,
  Killed = 6,
  RequireCount = 7,
  NearbyBase = 8,
  OnHit = 9,
  Died = 10,
  LostHp = 11,
  Time = 12,
  IncreaseCount = 13,
  EnemyAttackBuilding = 14,
  BonfireExists = 15,
  EnemyWeakened = 16,
  IsBoss = 17,
  IsAlive = 18,
  LogCount = 19,
  HomeLostHp = 20,
  DealingDamage = 21,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::BuffConditionType, None, HomeFullHp, Standing, NearbyHero, ReduceCurrentHp, Moving, Killed,
                  RequireCount, NearbyBase, OnHit, Died, LostHp, Time, IncreaseCount, EnemyAttackBuilding,
                  BonfireExists, EnemyWeakened, IsBoss, IsAlive, LogCount, HomeLostHp, DealingDamage);
