#pragma once
// BotArcher: the archer barracks' bot. It shoots from where it stands (WeaponRangeBotArcher) and
// stands still while it has a target. Its kill count would raise its attack speed, but the battle's
// kill test answers no for every target, so the count stays 0.
#include "battle/units/BotAttackEnemy.h"

namespace game {

class BotArcher : public BotAttackEnemy {
 public:
  float killCount = 0;
  /// Nothing reads it.
  int projectileCount = 0;
  /// Set to 5 on a kill; nothing reads it.
  float killBuffTime = 0;
  /// Set on a kill and by SetKilled; nothing reads it.
  bool isKilled = false;

  void SetKilled(bool killed) { isKilled = killed; }
  void resetTimeKilledBuff() { killBuffTime = KILL_BUFF_DURATION; }
  void setKillCount(float count) { killCount = count; }
  void setProjectileCount(int count) { projectileCount = count; }

  static constexpr float KILL_BUFF_DURATION = 5.0f;

  /// A live target; the weapon itself shoots only with a target in its range.
  bool validateBeforeAttacking(int weaponIndex) override;
  /// On a kill (never, see above) the target is dropped and the kill count raised.
  void onDamageDealt(int weaponIndex, IDamageable* target, const DamageData& damageData) override;
  float getDynamicAttackPoint(int weaponIndex) override;
  float getDynamicAttackSpeed(int weaponIndex) override;
  float getDynamicMaxHp() override;
  float getDynamicMovSpeedPercent() override;
  /// Only without a target.
  bool checkCanBeMoved() override { return attackingTarget() == nullptr; }

 protected:
  void leaveBarracks() override;
};

}  // namespace game
