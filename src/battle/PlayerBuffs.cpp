// The ledger's table reads and combined buff getters. Units call the getters on every stat rebuild
// and every hit, so each reads its tables afresh and builds its keys in place, allocating nothing.
#include "battle/Player.h"
#include "data/BuffKey.h"

namespace game {

namespace {

using E = BuffEntity;
using S = StatType;
using B = BuildingType;

// The optional parts choose which entry is looked up: a building type, a condition type, or both.
// They are handed to build in the order the caller gives them, so a new overload should keep the
// order used below, building type before condition type.
template <class... Parts>
BuffValue read(const BuffTable* table, BuffEntity entity, StatType stat, const Parts&... parts) {
  // The level-up and flag tables are passed by address and cannot be null here. A null can only
  // mean that the outer table is not set, and it then adds nothing to a sum instead of failing.
  if (!table) return BuffValue::zero;
  if constexpr (sizeof...(Parts) == 0) {
    return table->getBuffValue(entity, stat);
  } else {
    // The buffer is a local of this call and has to live until the lookup returns, so the built
    // key must not be kept beyond this line.
    BuffTextFormatter::KeyBuffer key;
    return table->getBuffValue(key.build(entity, stat, parts...));
  }
}

}  // namespace

// ---- Table reads ------------------------------------------------------------------------------------

BuffValue Player::getOutterBuffValue(BuffEntity entity, StatType stat) const {
  return read(outterBuff ? &*outterBuff : nullptr, entity, stat);
}
// Asks for this building type only. Nothing here adds the entry for BuildingType::All, so a getter
// that wants the shared entry as well has to read it separately.
BuffValue Player::getOutterBuffValue(BuffEntity entity, StatType stat, BuildingType buildingType) const {
  return read(outterBuff ? &*outterBuff : nullptr, entity, stat, buildingType);
}
BuffValue Player::getOutterBuffValue(BuffEntity entity, StatType stat, BuffConditionType conditionType) const {
  return read(outterBuff ? &*outterBuff : nullptr, entity, stat, conditionType);
}
BuffValue Player::getOutterBuffValue(BuffEntity entity, StatType stat, BuildingType buildingType,
                                     BuffConditionType conditionType) const {
  return read(outterBuff ? &*outterBuff : nullptr, entity, stat, buildingType, conditionType);
}

BuffValue Player::getLevelUpBuffValue(BuffEntity entity, StatType stat) const { return read(&levelUpBuff, entity, stat); }
BuffValue Player::getLevelUpBuffValue(BuffEntity entity, StatType stat, BuildingType buildingType) const {
  return read(&levelUpBuff, entity, stat, buildingType);
}
// The condition is only part of the key. Whether it currently holds is not tested here, so a
// caller that needs such a test has to make it.
BuffValue Player::getLevelUpBuffValue(BuffEntity entity, StatType stat, BuffConditionType conditionType) const {
  return read(&levelUpBuff, entity, stat, conditionType);
}
BuffValue Player::getLevelUpBuffValue(BuffEntity entity, StatType stat, BuildingType buildingType,
                                      BuffConditionType conditionType) const {
  return read(&levelUpBuff, entity, stat, buildingType, conditionType);
}

// The combined getters below leave the flag table out. Player::applyFlagEffect reads the forts'
// attack speed from it and passes it on as a timed effect, so adding this table to a getter as
// well could count a flag twice.
BuffValue Player::getFlagBuffValue(BuffEntity entity, StatType stat) const { return read(&flagBuff, entity, stat); }
BuffValue Player::getFlagBuffValue(BuffEntity entity, StatType stat, BuildingType buildingType) const {
  return read(&flagBuff, entity, stat, buildingType);
}

// ---- Combined getters: the sums in the order their entries are written ------------------------------

BuffValue Player::getHeroAttackRangeBuff() const {
  // The outer Atk entry is general and counts for ranged and melee alike, while the level-up Atk
  // is taken from its ReduceCurrentHp entry. Outer 10 (AtkRange) and 5 (Atk) with level-up 20
  // (AtkRange) and 15 (Atk) make 50.
  return getOutterBuffValue(E::Hero, S::AtkRange) + getOutterBuffValue(E::Hero, S::Atk) +
         getLevelUpBuffValue(E::Hero, S::AtkRange) +
         getLevelUpBuffValue(E::Hero, S::Atk, BuffConditionType::ReduceCurrentHp);
}

// Shares both Atk reads with the ranged getter, so a change to either entry moves both kinds of
// attack; AtkMelee entries stay with melee.
BuffValue Player::getHeroAttackMeleeBuff() const {
  return getOutterBuffValue(E::Hero, S::AtkMelee) + getOutterBuffValue(E::Hero, S::Atk) +
         getLevelUpBuffValue(E::Hero, S::AtkMelee) +
         getLevelUpBuffValue(E::Hero, S::Atk, BuffConditionType::ReduceCurrentHp);
}

BuffValue Player::getHeroAttackSpeedBuff() const {
  return getOutterBuffValue(E::Hero, S::AtkSpeed) + getLevelUpBuffValue(E::Hero, S::AtkSpeed);
}

BuffValue Player::getHeroMaxHpBuff() const {
  return getOutterBuffValue(E::Hero, S::MaxHp) + getLevelUpBuffValue(E::Hero, S::MaxHp);
}

// The tables are summed first and then only the percentage is kept: 10 from the outer table and 5
// from level-ups return 15. An amount held in the value field of either entry has no effect on the
// result.
float Player::getHeroMoveSpeedBuff() const {
  return (getOutterBuffValue(E::Hero, S::MovSpeed) + getLevelUpBuffValue(E::Hero, S::MovSpeed)).percent;
}

BuffValue Player::getHeroResourceGainBuff() const {
  return getOutterBuffValue(E::Hero, S::ResourceGain) + getLevelUpBuffValue(E::Hero, S::ResourceGain);
}

// Defence comes from the outer table alone, so a level-up entry for it would change nothing unless
// a second read were added here.
BuffValue Player::getHeroDefenseBuff() const { return getOutterBuffValue(E::Hero, S::Def); }

BuffValue Player::getHeroDmgReduction() const { return getOutterBuffValue(E::Hero, S::DmgReduction); }

// The reverse case: only level-ups are asked, and an outer entry for CurrentHp is not seen.
BuffValue Player::getHeroCurrentHpBuff() const { return getLevelUpBuffValue(E::Hero, S::CurrentHp); }

BuffValue Player::getPetAttackSpeedBuff() const {
  return getOutterBuffValue(E::Pet, S::AtkSpeed) + getLevelUpBuffValue(E::Pet, S::AtkSpeed);
}

BuffValue Player::getPetMoveSpeedBuff() const {
  return getOutterBuffValue(E::Pet, S::MovSpeed) + getLevelUpBuffValue(E::Pet, S::MovSpeed);
}

// Level-ups can raise pet attack through two entries, AtkMelee and the general Atk, the outer
// table only through AtkMelee.
BuffValue Player::getPetAttackMeleeBuff() const {
  return getOutterBuffValue(E::Pet, S::AtkMelee) + getLevelUpBuffValue(E::Pet, S::AtkMelee) +
         getLevelUpBuffValue(E::Pet, S::Atk);
}

BuffValue Player::getPetCountBuff() const {
  return getOutterBuffValue(E::Pet, S::LimitCount) + getLevelUpBuffValue(E::Pet, S::LimitCount);
}

BuffValue Player::getWeaponSwingSpeedBuff() const {
  return getOutterBuffValue(E::Weapon, S::WeaponSwingSpeed) + getLevelUpBuffValue(E::Weapon, S::WeaponSwingSpeed);
}

BuffValue Player::getWeaponCountBuff() const {
  return getOutterBuffValue(E::Weapon, S::LimitCount) + getLevelUpBuffValue(E::Weapon, S::LimitCount);
}

BuffValue Player::getWeaponSizeBuff() const {
  return getOutterBuffValue(E::Weapon, S::WeaponSize) + getLevelUpBuffValue(E::Weapon, S::WeaponSize);
}

BuffValue Player::getEnemyKnockBackForceBuff() const {
  return getOutterBuffValue(E::Enemy, S::Knockback) + getLevelUpBuffValue(E::Enemy, S::Knockback);
}

BuffValue Player::getEnemyMoveSpeedBuff() const { return getOutterBuffValue(E::Enemy, S::MovSpeed); }

BuffValue Player::getCoinOpenChest() const { return getOutterBuffValue(E::Coin, S::ResourceGain); }

// A level-up may be stored for one building type or for B::All, and both add up: outer 10,
// level-up 5 for the type and 20 for all make 35. Pass a concrete type, because B::All would add
// the same level-up entry twice.
BuffValue Player::getBuildingDefenseBuff(BuildingType type) const {
  return getOutterBuffValue(E::Building, S::Def, type) + getLevelUpBuffValue(E::Building, S::Def, type) +
         getLevelUpBuffValue(E::Building, S::Def, B::All);
}

BuffValue Player::getBuildingProjectileCountBuff(BuildingType type) const {
  return getOutterBuffValue(E::Building, S::LimitCount, type) + getLevelUpBuffValue(E::Building, S::LimitCount, type) +
         getLevelUpBuffValue(E::Building, S::LimitCount, B::All);
}

BuffValue Player::getBuildingAttackSpeedBuff(BuildingType type) const {
  return getOutterBuffValue(E::Building, S::AtkSpeed, type) + getLevelUpBuffValue(E::Building, S::AtkSpeed, type) +
         getLevelUpBuffValue(E::Building, S::AtkSpeed, B::All);
}

BuffValue Player::getBuildingRecoveryBuff(BuildingType type) const {
  return getOutterBuffValue(E::Building, S::Recovery, type) + getLevelUpBuffValue(E::Building, S::Recovery, type) +
         getLevelUpBuffValue(E::Building, S::Recovery, B::All);
}

// Here the outer table is asked for its B::All entry too, which the defence, count, speed and
// recovery getters do not do, so four entries add up.
BuffValue Player::getBuildingMaxHpBuff(BuildingType type) const {
  return getOutterBuffValue(E::Building, S::MaxHp, type) + getOutterBuffValue(E::Building, S::MaxHp, B::All) +
         getLevelUpBuffValue(E::Building, S::MaxHp, type) + getLevelUpBuffValue(E::Building, S::MaxHp, B::All);
}

// AtkRange is read for the type in both tables. The general Atk comes from the outer table under
// B::All only, but from level-ups under both the type and B::All.
BuffValue Player::getBuildingAttackRangeBuff(BuildingType type) const {
  return getOutterBuffValue(E::Building, S::AtkRange, type) + getOutterBuffValue(E::Building, S::Atk, B::All) +
         getLevelUpBuffValue(E::Building, S::AtkRange, type) + getLevelUpBuffValue(E::Building, S::Atk, type) +
         getLevelUpBuffValue(E::Building, S::Atk, B::All);
}

BuffValue Player::getBuildingAttackMeleeBuff(BuildingType type) const {
  return getOutterBuffValue(E::Building, S::AtkMelee, type) + getLevelUpBuffValue(E::Building, S::AtkMelee, type) +
         getLevelUpBuffValue(E::Building, S::Atk, type) + getLevelUpBuffValue(E::Building, S::Atk, B::All);
}

// B::Bot is the shared entry here, in place of B::All, which is not read. Pass the concrete bot
// type, since B::Bot itself would make both reads of each table hit one entry.
BuffValue Player::getBotMoveSpeedBuff(BuildingType type) const {
  return getOutterBuffValue(E::Building, S::MovSpeed, type) + getOutterBuffValue(E::Building, S::MovSpeed, B::Bot) +
         getLevelUpBuffValue(E::Building, S::MovSpeed, type) + getLevelUpBuffValue(E::Building, S::MovSpeed, B::Bot);
}

// This is the same outer entry that getBuildingProjectileCountBuff reads, so changing it for a
// type moves the results of both getters.
BuffValue Player::getBotMaximumSummonLimitBuff(BuildingType type) const {
  return getOutterBuffValue(E::Building, S::LimitCount, type);
}

// The argument is ignored: whichever type is passed, the answer is the one entry under B::Bot.
BuffValue Player::getBotAttackBuff(BuildingType) const { return getOutterBuffValue(E::Building, S::Atk, B::Bot); }

BuffValue Player::getBotReflectDamageBuff(BuildingType) const {
  return getOutterBuffValue(E::Building, S::ReflectDmg, B::Bot);
}

}  // namespace game
