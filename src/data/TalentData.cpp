/*
 * Stores one saved flag per talent id and maps each talent stat to its fixed label. Reading and
 * writing a flag both build the key through talentKey, so they meet at the same entry, and no copy
 * is held in memory here.
 */
#include "data/TalentData.h"

#include "core/CommonUtils.h"
#include "data/PrefReads.h"
#include "data/Texts.h"

namespace game {

namespace {
// Id 7 gives the key Talent.Unlocked.7. A changed format would orphan the flags already saved.
std::string talentKey(int talentId) { return CommonUtils::FormatString(Texts::talentUnlockedKeyFormat, talentId); }
}  // namespace

// A talent with no saved entry counts as locked.
bool TalentData::isTalentUnlocked(int talentId) { return PrefReads::getBool(talentKey(talentId), false); }
void TalentData::setTalentUnlocked(int talentId) { PrefReads::setBool(talentKey(talentId), true); }

// The views point at constants that live as long as the program, so callers may keep them. A new
// stat needs its own case here, or it falls to the default and shows an empty label.
std::string_view TalentData::getTalentString(TalentStatType talentBuffType) {
  switch (talentBuffType) {
    case TalentStatType::Damage: return Texts::talentDamage;
    case TalentStatType::AttackSpeed: return Texts::talentAttackSpeed;
    case TalentStatType::AttackRange: return Texts::talentAttackRange;
    case TalentStatType::CritRate: return Texts::talentCritRate;
    case TalentStatType::CritDamage: return Texts::talentCritDamage;
    case TalentStatType::GoldBed: return Texts::talentGoldBed;
    case TalentStatType::HpDoor: return Texts::talentHpDoor;
    case TalentStatType::TrapRate: return Texts::talentTrapRate;
    case TalentStatType::RepairStation: return Texts::talentRepairStation;
    case TalentStatType::CruxcifixStunRate: return Texts::talentCruxcifixStunRate;
    case TalentStatType::SummonRate: return Texts::talentSummonRate;
    case TalentStatType::KillBossBonus: return Texts::talentKillBossBonus;
    case TalentStatType::LowHpDoorAttackBuff: return Texts::talentLowHpDoorAttackBuff;
    case TalentStatType::HpFridge: return Texts::talentHpFridge;
    case TalentStatType::HpHealDoor: return Texts::talentHpHealDoor;
    case TalentStatType::DoorRepairCD: return Texts::talentDoorRepairCD;
    default: return {};
  }
}

}  // namespace game
