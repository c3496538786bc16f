#pragma once
// BotZideradev: the umbrella-man barracks' bot, which fights in contact. A hit after which its
// target is gone starts (or restarts) a 5 battle s kill streak that speeds its attack, and each
// such hit raises its kill count (up to the card's limit), which speeds its walk; the count falls
// to 0 when the streak ends. Low on life it takes less damage and strikes faster.
#include "battle/units/BotAttackEnemy.h"

namespace game {

class BotZideradev : public BotAttackEnemy {
 public:
  /// Battle seconds a kill streak lasts.
  static constexpr float KILL_STREAK_DURATION = 5.0f;

  float killCount = 0;
  bool isKillStreak = false;
  /// Battle seconds left of the streak; held at 5 while none runs.
  float killStreakTimeLeft = KILL_STREAK_DURATION;

  /// Sets the streak flag and rebuilds the max-hp stat (nothing calls it).
  void SetKilled(bool killed);
  void resetTimeKilledBuff() { killStreakTimeLeft = KILL_STREAK_DURATION; }
  void setKillCount(float count) { killCount = count; }

  /// A hit after which its target is missing or dead: the streak (re)starts and the count rises.
  void onDamageDealt(int weaponIndex, IDamageable* target, const DamageData& damageData) override;
  float getDynamicAttackPoint(int weaponIndex) override;
  float getDynamicAttackSpeed(int weaponIndex) override;
  float getDynamicMaxHp() override;
  float getDynamicDamageReduction() override;
  float getDynamicMovSpeedPercent() override;

 protected:
  /// The base step, then the streak's countdown.
  void tickFrame() override;
  void leaveBarracks() override;

 private:
  /// Whether the life's share is at or under the card's low-life threshold.
  bool isLowLife() const;
};

}  // namespace game
