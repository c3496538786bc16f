#pragma once
// Which stat of an entity a buff applies to; the member name is the second part of a buff key.
// AtkRange is the attack of ranged attacks and AtkMelee that of melee attacks.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class StatType : std::int32_t {
  None = 0,
  Atk = 1,
  Def = 2,
  MaxHp = 3,
  AtkSpeed = 4,
  AtkRange = 5,
  CritRate = 6,
  CritDamage = 7,
  Duration = 8,
  Interval = 9,
  MovSpeed = 10,
  TriggerRate = 11,
  DropRate = 12,
  Knockback = 13,
  Penetration = 14,
  ResourceGain = 15,
  BeginningValue = 16,
  DmgTaken = 17,
  StunDuration = 18,
  DmgToStunned = 19,
  Recovery = 20,
  LifeSteal = 21,
  TrueDmg = 22,
  CooldownSkill = 23,
  AtkDefHp = 24,
  LimitCount = 25,
  WeaponSwingSpeed = 26,
  WeaponSize = 27,
  CurrentHp = 28,
  AtkMelee = 29,
  DmgReduction = 30,
  ReflectDmg = 31,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::StatType, None, Atk, Def, MaxHp, AtkSpeed, AtkRange, CritRate, CritDamage, Duration, Interval,
                  MovSpeed, TriggerRate, DropRate, Knockback, Penetration, ResourceGain, BeginningValue, DmgTaken,
                  StunDuration, DmgToStunned, Recovery, LifeSteal, TrueDmg, CooldownSkill, AtkDefHp, LimitCount,
                  WeaponSwingSpeed, WeaponSize, CurrentHp, AtkMelee, DmgReduction, ReflectDmg);
