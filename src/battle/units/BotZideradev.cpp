/*
 * The flag isKillStreak, its timer and killCount form one state shared by the methods here.
 * onDamageDealt starts or renews the streak, tickFrame runs it down and clears it, and the
 * attack-speed and move-speed getters turn it into bonuses. A second, independent condition, low
 * life, is tested afresh on each request.
 */
#include "battle/units/BotZideradev.h"

#include "battle/BuffEntity.h"
#include "battle/DamageableModule.h"
#include "battle/DamageableStat.h"
#include "battle/LifeBigNumber.h"
#include "battle/Player.h"
#include "battle/StatType.h"
#include "battle/units/BuildingZideradev.h"
#include "data/config/BuffConditionType.h"

namespace game {

namespace {
using E = BuffEntity;
using S = StatType;
using C = BuffConditionType;
}  // namespace

void BotZideradev::SetKilled(bool killed) {
  // The timer is left alone. Since tickFrame holds it at the full duration while no streak runs, a
  // streak switched on from rest still gets its whole time.
  isKillStreak = killed;
  rebuildLifeStatSet(DamageableStatType::MaxHp);
}

void BotZideradev::onDamageDealt(int weaponIndex, IDamageable* target, const DamageData& damageData) {
  BotAttackEnemy::onDamageDealt(weaponIndex, target, damageData);
  // Whichever enemy the hit went to, the streak counts when the bot's own target is gone.
  const IDamageable* current = attackingTarget();
  const DamageableModule* module = current ? current->damageableModule() : nullptr;
  const LifeBigNumber* hp = module ? module->life() : nullptr;
  // A hit that leaves the bot's own target alive neither renews the streak nor counts as a kill.
  if (hp && hp->isAlive()) return;
  resetEnemyTarget();
  isKillStreak = true;
  rebuildLifeStatSet(DamageableStatType::MaxHp);
  killStreakTimeLeft = KILL_STREAK_DURATION;
  const Player* ledger = player();
  const float limit = ledger ? ledger->getLevelUpBuffValue(E::Building, S::LimitCount, buildingType(), C::Killed).value : 0;
  // With a limit of 3 the count climbs to 3 and stays there, though further kills still renew the
  // timer. A limit of 0, also used without a player, leaves the count unchanged.
  if (limit > 0 && limit > killCount) killCount += 1;
}

bool BotZideradev::isLowLife() const {
  const Player* ledger = player();
  const LifeBigNumber* hp = life();
  if (!ledger || !hp) return false;
  const float threshold = ledger->getLevelUpBuffValue(E::Building, S::CurrentHp, buildingType(), C::LostHp).percent;
  // The bound is included: a threshold of 0.3 holds at 30 percent life but not at 31.
  return threshold >= hp->hpPercent();
}

float BotZideradev::getDynamicAttackPoint(int /*weaponIndex*/) {
  const Player* ledger = player();
  return ledger ? ledger->getBuildingAttackMeleeBuff(BuildingType::BotUmbrella).percent : 0;
}

float BotZideradev::getDynamicAttackSpeed(int /*weaponIndex*/) {
  const Player* ledger = player();
  if (!ledger) return 0;
  // The building's speed buff applies only during a streak. With 0.4 for the streak and 0.2 for
  // low life, the bot gets 0.6 with both and 0.2 with low life alone.
  float speed = isKillStreak ? ledger->getBuildingAttackSpeedBuff(buildingType()).percent : 0;
  if (isLowLife()) speed += ledger->getLevelUpBuffValue(E::Building, S::AtkSpeed, buildingType(), C::LostHp).percent;
  return speed;
}

float BotZideradev::getDynamicMaxHp() {
  // The bot attack buff counts toward the umbrella man's hit points, not its attack.
  const Player* ledger = player();
  if (!ledger) return 0;
  return ledger->getBuildingMaxHpBuff(BuildingType::BotUmbrella).percent + ledger->getBotAttackBuff(buildingType()).percent;
}

float BotZideradev::getDynamicDamageReduction() {
  const Player* ledger = player();
  if (!ledger || !isLowLife()) return 0;
  return ledger->getLevelUpBuffValue(E::Building, S::DmgReduction, buildingType(), C::LostHp).percent;
}

float BotZideradev::getDynamicMovSpeedPercent() {
  const Player* ledger = player();
  if (!ledger) return 0;
  // Each counted kill adds the same step: a base of 0.1 and 3 kills at 0.05 give 0.25.
  return ledger->getBotMoveSpeedBuff(buildingType()).percent +
         killCount * ledger->getLevelUpBuffValue(E::Building, S::MovSpeed, buildingType(), C::Killed).percent;
}

void BotZideradev::tickFrame() {
  BotAttackEnemy::tickFrame();
  if (!isKillStreak) {
    // Refilled each idle frame, so the countdown starts from the full duration.
    killStreakTimeLeft = KILL_STREAK_DURATION;
    return;
  }
  killStreakTimeLeft -= getGameDeltaTime();
  if (killStreakTimeLeft > 0) return;
  isKillStreak = false;
  // The count must go with the flag, because getDynamicMovSpeedPercent reads it without checking
  // for a streak.
  killCount = 0;
}

void BotZideradev::leaveBarracks() { BuildingZideradev::removeDeadBotZideradev(*this); }

}  // namespace game
