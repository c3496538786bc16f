/*
 * This code supplies the soldier's bonuses on top of BotAttackEnemy, each worked out from the
 * player's buffs when asked for and 0 without a player. Attack speed also depends on the spawned
 * soldiers and defence on the bot's current life. The hit hook drops dead targets, and
 * leaveBarracks takes the bot off its barracks' list.
 */
#include "battle/units/BotSolider.h"

#include "battle/BuffEntity.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/Player.h"
#include "battle/StatType.h"
#include "battle/units/BotPatrol.h"
#include "battle/units/BuildingSolider.h"
#include "data/BuffKey.h"
#include "data/config/BuffConditionType.h"

namespace game {

namespace {
using E = BuffEntity;
using S = StatType;
using C = BuffConditionType;
/// The relic whose condition counts the soldiers for their attack-speed bonus.
constexpr int soldierCountRelicId = 36;
}  // namespace

float BotSolider::getDynamicAttackPoint(int /*weaponIndex*/) {
  const Player* ledger = player();
  if (!ledger) return 0;
  return ledger->getBuildingAttackMeleeBuff(buildingType()).percent + ledger->getBotAttackBuff(buildingType()).percent;
}

float BotSolider::getDynamicAttackSpeed(int /*weaponIndex*/) {
  const Player* ledger = player();
  if (!ledger) return 0;
  const BuildingType type = buildingType();
  // With a buff of 0.2, a multiplier of 4 and a bonus of 0.05, the result is 0.2 + 4 * 0.05 = 0.4.
  float speed = ledger->getBuildingAttackSpeedBuff(type).percent;
  // With no soldier on the list there is nothing to count, so the plain buff is returned without
  // the relic lookup.
  if (BuildingSolider::listBotSoliderSpawned().empty()) return speed;
  const float bonus = ledger->getOutterBuffValue(E::Building, S::AtkSpeed, type, C::IsAlive).percent;
  if (bonus != 0) {
    BuffTextFormatter::KeyBuffer key;
    speed += getMultiplierBuff(soldierCountRelicId, key.build(E::Building, S::AtkSpeed, type, C::IsAlive)) * bonus;
  }
  return speed;
}

float BotSolider::getDynamicMaxHp() {
  const Player* ledger = player();
  return ledger ? ledger->getBuildingMaxHpBuff(buildingType()).percent : 0;
}

float BotSolider::getDynamicDefensePoint() {
  const LifeBigNumber* hp = life();
  const Player* ledger = player();
  // At full life the defence bonus is 0, and a bot without a life gets none either.
  if (!ledger || !hp || hp->isHpFull()) return 0;
  return ledger->getLevelUpBuffValue(E::Building, S::Def, buildingType(), C::LostHp).percent;
}

float BotSolider::getDynamicMovSpeedPercent() {
  const Player* ledger = player();
  return (ledger ? ledger->getBotMoveSpeedBuff(buildingType()).percent : 0) + BotPatrol::botCountMoveBonus();
}

void BotSolider::onAttackHitEvent() {
  const IDamageable* target = attackingTarget();
  // Each step passes null along, so a missing target, module or life ends in the same reset as a
  // dead target.
  const DamageableModule* module = target ? target->damageableModule() : nullptr;
  const LifeBigNumber* hp = module ? module->life() : nullptr;
  if (!hp || !hp->isAlive()) resetEnemyTarget();
}

void BotSolider::leaveBarracks() { BuildingSolider::removeDeadBotSolider(*this); }

}  // namespace game
