#pragma once
// HeroStatus: a plain record of one hero's run status: its asset, stars, hit points and stat
// buffs. The hero card, preview and revive items read one when given; nothing in the game makes
// one. Its share divides by maxHp while updateHp clamps to maxHpBuff's final value, so the two may
// disagree when they differ.
#include <memory>

#include "battle/BuffValue.h"

namespace game {

class HeroAsset;

class HeroStatus {
 public:
  HeroStatus(std::shared_ptr<const HeroAsset> heroAsset, int starCount)
      : heroAsset_(std::move(heroAsset)), starCount_(starCount) {}

  const std::shared_ptr<const HeroAsset>& heroAsset() const { return heroAsset_; }
  int starCount() const { return starCount_; }
  const BuffValue& attackBuff() const { return attackBuff_; }
  const BuffValue& maxHpBuff() const { return maxHpBuff_; }
  float maxHp() const { return maxHp_; }
  float currentHp() const { return currentHp_; }
  const BuffValue& defenseBuff() const { return defenseBuff_; }
  const BuffValue& attackRangeBuff() const { return attackRangeBuff_; }
  const BuffValue& attackSpeedBuff() const { return attackSpeedBuff_; }
  const BuffValue& critDamageBuff() const { return critDamageBuff_; }
  const BuffValue& critRateBuff() const { return critRateBuff_; }
  const BuffValue& penetrationBuff() const { return penetrationBuff_; }
  const BuffValue& durationBuff() const { return durationBuff_; }
  const BuffValue& intervalBuff() const { return intervalBuff_; }
  const BuffValue& trueDamageBuff() const { return trueDamageBuff_; }

  /// currentHp / maxHp.
  float hpPercent() const { return currentHp_ / maxHp_; }
  bool isFullHp() const { return currentHp_ == maxHp_; }
  /// currentHp + hp, kept within 0 and the final value of maxHpBuff.
  void updateHp(float hp);
  /// updateHp by percent of maxHpBuff's final value.
  void updateHpPercent(float percent) { updateHp(maxHpBuff_.finalValue() * percent); }
  void updateStar() { ++starCount_; }

  void setHeroAsset(std::shared_ptr<const HeroAsset> heroAsset) { heroAsset_ = std::move(heroAsset); }
  void setStarCount(int starCount) { starCount_ = starCount; }
  void setPenetrationBuff(float value, float percent) { penetrationBuff_ = {value, percent}; }

 private:
  std::shared_ptr<const HeroAsset> heroAsset_;
  int starCount_ = 0;
  BuffValue attackBuff_;
  BuffValue maxHpBuff_;
  float maxHp_ = 0;
  float currentHp_ = 0;
  BuffValue defenseBuff_, attackRangeBuff_, attackSpeedBuff_, critDamageBuff_, critRateBuff_, penetrationBuff_,
      durationBuff_, intervalBuff_, trueDamageBuff_;
};

}  // namespace game
