#pragma once
// The spell groups that training and upgrades address.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class SpellGroup : std::int32_t {
  None = 0,
  FireBall = 1,
  ForkedLightning = 2,
  Axe = 3,
  Bomb = 4,
  Blade = 5,
  EnergyBall = 6,
  MagicArrow = 7,
  Hellfire = 8,
  ThunderCalling = 9,
  RollingStone = 10,
  SwordWind = 11,
  IceBolt = 12,
  ChaosDragon = 13,
  BlackHole = 14,
  Tornado = 15,
  Spark = 16,
  ShootingStar = 17,
  Boomerang = 18,
  PoisonCloud = 19,
  BabyDragon = 20,
  Laser = 21,
  Missile = 22,
  Bubble = 23,
  Thorns = 24,
  ChainLightning = 25,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::SpellGroup, None, FireBall, ForkedLightning, Axe, Bomb, Blade, EnergyBall, MagicArrow,
                  Hellfire, ThunderCalling, RollingStone, SwordWind, IceBolt, ChaosDragon, BlackHole, Tornado, Spark,
                  ShootingStar, Boomerang, PoisonCloud, BabyDragon, Laser, Missile, Bubble, Thorns, ChainLightning);
