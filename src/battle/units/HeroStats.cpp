// The hero's stat answers: what its weapons, life and movement read of the run's buffs.
#include <cmath>

#include "battle/AttackerModule.h"
#include "battle/BattleSession.h"
#include "battle/EffectBehaviourNonMarker.h"
#include "battle/MovementModule.h"
#include "battle/Player.h"
#include "battle/units/BuildingBonFire.h"
#include "battle/units/BuildingSolider.h"
#include "battle/units/Hero.h"
#include "battle/WeaponBigNumber.h"
#include "data/BuffKey.h"
#include "data/HeroProgressData.h"
#include "data/config/BuffCondition.h"
#include "data/config/HeroAsset.h"

namespace game {

namespace {

using E = BuffEntity;
using S = StatType;
using C = BuffConditionType;

/// The relic whose condition value the log-count attack bonus needs.
constexpr int logCountRelicId = 22;
/// The relic whose condition scales the lost-hp attack-speed bonus.
constexpr int lostHpRelicId = 16;

// Reads one outer buff of the running player. Without a player it gives zero, so the stat answers
// below can add the result without a check of their own.
BuffValue outer(E entity, S stat, C condition) {
  const Player* ledger = Combatant::player();
  return ledger ? ledger->getOutterBuffValue(entity, stat, condition) : BuffValue::zero;
}

// The same lookup for level-up buffs, with the same zero when there is no player.
BuffValue levelUp(E entity, S stat, C condition) {
  const Player* ledger = Combatant::player();
  return ledger ? ledger->getLevelUpBuffValue(entity, stat, condition) : BuffValue::zero;
}

// The Player getter is a template argument, so each call names its buff at compile time, as in
// combined<&Player::getWeaponSizeBuff>(). It fits const getters without parameters that return a
// BuffValue.
template <BuffValue (Player::*Getter)() const>
BuffValue combined() {
  const Player* ledger = Combatant::player();
  return ledger ? (ledger->*Getter)() : BuffValue::zero;
}

// An instance alone is not enough: the bonfire must also report that it exists.
bool bonfireStands() {
  const BuildingBonFire* bonfire = BuildingBonFire::instance();
  return bonfire && bonfire->isExists();
}

}  // namespace

float Hero::ownBonus() const {
  const HeroAsset* config = heroConfig();
  return config ? config->buffValueFormation.firstValue().percent : 0;
}

// The ranged weapon depends only on its equipment being owned; other indices are left to the base
// class.
bool Hero::isWeaponEnabled(int weaponIndex) {
  if (weaponIndex == WEAPON_INDEX_RANGED) return HeroProgressData::heroUpgradeLevels().isOwned(HeroProgressData::upgradeRanged);
  return Combatant::isWeaponEnabled(weaponIndex);
}

// ---- Attack -----------------------------------------------------------------------------------

BuffValueBigNumber Hero::getFixedAttackPoint(int weaponIndex) {
  // Any index other than the ranged one falls to the melee line.
  const int weaponLine = weaponIndex == WEAPON_INDEX_RANGED ? HeroProgressData::upgradeRanged : HeroProgressData::upgradeMelee;
  const BigNumber power = BattleSession::getEquipmentPower(weaponLine) + BattleSession::getEquipmentPower(4);
  const HeroAsset* config = heroConfig();
  return {power, config ? config->atkBuffPercent : 0};
}

float Hero::getAttackBuff() const {
  float buff = 0;
  if (bonfireStands()) buff += outer(E::Hero, S::Atk, C::BonfireExists).percent;
  if (BuildingSolider::checkBotSoliderIsAttacking()) buff += levelUp(E::Hero, S::Atk, C::OnHit).percent;
  // The relic's condition is looked up only for a bonus that is there: without one the term is 0.
  const Player* ledger = player();
  // The comparison below is strict and uses the rounded log count: with a threshold of 50, holding
  // 50 logs gives nothing and 51 gives the bonus.
  const float logBonus = outer(E::Hero, S::Atk, C::LogCount).percent;
  if (ledger && logBonus != 0 &&
      static_cast<float>(ledger->currencyLogRounded) > BattleSession::getBuffConditionRelic(logCountRelicId).valueFormation.value)
    buff += logBonus;
  return buff;
}

// The situational bonus and the weapon's own buff are summed as shares, so 0.35 and 0.15 give 0.5.
float Hero::getDynamicAttackPoint(int weaponIndex) {
  const BuffValue weaponBuff = weaponIndex == WEAPON_INDEX_RANGED ? combined<&Player::getHeroAttackRangeBuff>()
                                                                  : combined<&Player::getHeroAttackMeleeBuff>();
  return getAttackBuff() + weaponBuff.percent;
}

// ---- Weapon speed, size and count -------------------------------------------------------------

float Hero::getDynamicWeaponMovSpeed(int weaponIndex) {
  if (weaponIndex == WEAPON_INDEX_RANGED) return 0;
  float speed = combined<&Player::getWeaponSwingSpeedBuff>().percent;
  const AttackerModule* attacker = attackerModule();
  // Reads the blade count from the weapon's current stat. The size check covers a call made before
  // the list holds this weapon; the count is then 0 and the per-blade bonus drops out.
  const int blades = attacker && weaponIndex < static_cast<int>(attacker->listWeaponStatSet().size())
                         ? attacker->listWeaponStatSet()[static_cast<std::size_t>(weaponIndex)].stat.projectileCount.value()
                         : 0;
  // The bonus grows with each blade: 0.05 with 4 blades adds 0.2.
  speed += outer(E::Weapon, S::WeaponSwingSpeed, C::IncreaseCount).percent * static_cast<float>(blades);
  if (isNearBonfire_) speed += levelUp(E::Weapon, S::WeaponSwingSpeed, C::NearbyBase).percent;
  // Applies only while the hero is not moving; a hero without a movement module counts as
  // standing.
  if (!isMovingNow()) speed += levelUp(E::Weapon, S::WeaponSwingSpeed, C::Standing).percent;
  return speed;
}

float Hero::getDynamicAttackSpeed(int weaponIndex) {
  if (weaponIndex != WEAPON_INDEX_RANGED) return 0;
  const EffectBehaviourNonMarker* holder = effectBehaviour();
  // The timed effect's value is the starting point, 0 without an effect holder, and the buffs are
  // added on top.
  float speed = holder ? holder->getEffectValue(NonMarkerEffectType::WeaponAtkSpeed) : 0;
  speed += combined<&Player::getHeroAttackSpeedBuff>().percent;
  if (!isMovingNow()) speed += levelUp(E::Hero, S::AtkSpeed, C::Standing).percent;
  // The multiplier is looked up only when there is a bonus to scale. A multiplier of 3 with a
  // bonus of 0.1 adds 0.3.
  if (const float lostHpBonus = outer(E::Hero, S::AtkSpeed, C::LostHp).percent; lostHpBonus != 0) {
    BuffTextFormatter::KeyBuffer key;
    speed += getMultiplierBuff(lostHpRelicId, key.build(E::Hero, S::AtkSpeed, C::LostHp)) * lostHpBonus;
  }
  return speed;
}

float Hero::getDynamicWeaponSize(int weaponIndex) {
  return weaponIndex == WEAPON_INDEX_MELEE ? combined<&Player::getWeaponSizeBuff>().percent : 0;
}

int Hero::getDynamicProjectileCount(int weaponIndex) {
  if (weaponIndex != WEAPON_INDEX_MELEE) return 0;
  // Whole blades only, cut toward zero: a value of 2.7 adds 2.
  return static_cast<int>(std::trunc(combined<&Player::getWeaponCountBuff>().value));
}

// Both weapons keep the base class's percent; the WeaponCount effect is added for the blade ring
// alone.
float Hero::getDynamicProjectileCountPercent(int weaponIndex) {
  float percent = Combatant::getDynamicProjectileCountPercent(weaponIndex);
  if (weaponIndex == WEAPON_INDEX_MELEE)
    if (const EffectBehaviourNonMarker* holder = effectBehaviour())
      percent += holder->getEffectValue(NonMarkerEffectType::WeaponCount);
  return percent;
}

float Hero::getFixedWeaponKnockback(int) { return combined<&Player::getEnemyKnockBackForceBuff>().value; }

float Hero::getDynamicWeaponKnockback(int) { return combined<&Player::getEnemyKnockBackForceBuff>().value; }

// ---- Life -------------------------------------------------------------------------------------

BuffValueBigNumber Hero::getFixedMaxHp() {
  const HeroAsset* config = heroConfig();
  // The hero adds no flat hp here, only the asset's percent, or 0 without a configuration.
  return {BigNumber::zero, config ? config->hpBuffPercent : 0};
}

float Hero::getFixedDamageReduction() { return combined<&Player::getHeroDmgReduction>().percent; }

float Hero::getDynamicMaxHp() { return combined<&Player::getHeroMaxHpBuff>().percent; }

float Hero::getDynamicDamageReduction() {
  // The reduction holds only while the hero stands still and is 0 as soon as it moves.
  return isMovingNow() ? 0 : outer(E::Hero, S::DmgReduction, C::Standing).percent;
}

// ---- Movement ---------------------------------------------------------------------------------

float Hero::getDynamicMovSpeedPercent() {
  // The answer depends on isNearBase, which is why the trigger handlers rebuild the MovSpeed stat
  // whenever that flag flips. Without a player the buff terms are 0 and the base class's percent
  // remains.
  const Player* ledger = player();
  float percent = Combatant::getDynamicMovSpeedPercent() + (ledger ? ledger->getHeroMoveSpeedBuff() : 0);
  if (!isNearBase) percent += levelUp(E::Hero, S::MovSpeed, C::NearbyBase).percent;
  if (isEnemyAttackingBuilding) percent += outer(E::Hero, S::MovSpeed, C::EnemyAttackBuilding).percent;
  return percent;
}

}  // namespace game
