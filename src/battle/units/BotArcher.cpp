/*
 * Adds the archer's answers to the shared bot: when it may shoot, what follows a kill, and which
 * ledger buffs raise its stats. The buff getters read the ledger at call time and hold no copy.
 * The kill count set in onDamageDealt feeds getDynamicAttackSpeed.
 */
#include "battle/units/BotArcher.h"

#include "battle/BattleSession.h"
#include "battle/BuffEntity.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/Player.h"
#include "battle/StatType.h"
#include "battle/units/BotPatrol.h"
#include "battle/units/BuildingArcher.h"
#include "data/config/BuffConditionType.h"

namespace game {

namespace {
using E = BuffEntity;
using S = StatType;
using C = BuffConditionType;
}  // namespace

// No target, no damageable module and no life all count as not alive. Unlike the base, touching
// the target is not required.
bool BotArcher::validateBeforeAttacking(int /*weaponIndex*/) {
  const IDamageable* target = attackingTarget();
  const DamageableModule* module = target ? target->damageableModule() : nullptr;
  const LifeBigNumber* hp = module ? module->life() : nullptr;
  return hp && hp->isAlive();
}

void BotArcher::onDamageDealt(int weaponIndex, IDamageable* target, const DamageData& damageData) {
  BotAttackEnemy::onDamageDealt(weaponIndex, target, damageData);
  if (!BattleSession::checkTargetDied(dynamic_cast<const Combatant*>(target))) return;
  resetEnemyTarget();
  isKilled = true;
  killBuffTime = KILL_BUFF_DURATION;
  const Player* ledger = player();
  const float limit = ledger ? ledger->getLevelUpBuffValue(E::Building, S::LimitCount, buildingType(), C::Killed).value : 0;
  // With a limit of 3 the count climbs 0, 1, 2, 3 and stops; without a ledger the limit is 0 and
  // nothing is counted.
  if (limit > 0 && limit > killCount) killCount += 1;
}

float BotArcher::getDynamicAttackPoint(int /*weaponIndex*/) {
  const Player* ledger = player();
  if (!ledger) return 0;
  return ledger->getBuildingAttackRangeBuff(buildingType()).percent + ledger->getBotAttackBuff(buildingType()).percent;
}

float BotArcher::getDynamicAttackSpeed(int /*weaponIndex*/) {
  const Player* ledger = player();
  if (!ledger) return 0;
  const BuildingType type = buildingType();
  // The kill buff grows linearly: a building buff of 10, 2 kills and 5 per kill give 20.
  return ledger->getBuildingAttackSpeedBuff(type).percent +
         killCount * ledger->getLevelUpBuffValue(E::Building, S::AtkSpeed, type, C::Killed).percent;
}

float BotArcher::getDynamicMaxHp() {
  const Player* ledger = player();
  // Asks by a fixed type, so this answer does not depend on the asset.
  return ledger ? ledger->getBuildingMaxHpBuff(BuildingType::BotArcher).percent : 0;
}

float BotArcher::getDynamicMovSpeedPercent() {
  const Player* ledger = player();
  // The patrol bonus applies even without a ledger.
  return (ledger ? ledger->getBotMoveSpeedBuff(buildingType()).percent : 0) + BotPatrol::botCountMoveBonus();
}

void BotArcher::leaveBarracks() { BuildingArcher::removeDeadBotArcher(*this); }

}  // namespace game
