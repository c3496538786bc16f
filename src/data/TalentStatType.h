/*
 * Numbers the talent stats from 0 to 16 without gaps, None being 0, and hands their member names
 * to the engine's enum-name macro.
 */
#pragma once
// The stats a talent of the talent tree raises.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class TalentStatType : std::int32_t {
  None = 0,
  Damage = 1,
  AttackSpeed = 2,
  AttackRange = 3,
  CritRate = 4,
  CritDamage = 5,
  GoldBed = 6,
  HpDoor = 7,
  TrapRate = 8,
  RepairStation = 9,
  CruxcifixStunRate = 10,
  SummonRate = 11,
  KillBossBonus = 12,
  LowHpDoorAttackBuff = 13,
  HpFridge = 14,
  HpHealDoor = 15,
  DoorRepairCD = 16,
};

}  // namespace game

// Stands outside the namespace, hence the qualified type; a member added above belongs in this
// list too.
ENGINE_ENUM_NAMES(game::TalentStatType, None, Damage, AttackSpeed, AttackRange, CritRate, CritDamage, GoldBed, HpDoor,
                  TrapRate, RepairStation, CruxcifixStunRate, SummonRate, KillBossBonus, LowHpDoorAttackBuff,
                  HpFridge, HpHealDoor, DoorRepairCD);
