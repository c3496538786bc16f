#pragma once
// LifeBigNumber: hit points and maximum as BigNumbers, the hp share, and the two actions it runs:
// onHpChanged at every setHp, onDied at every setHp that ends at 0. HpBar draws the share over the
// unit: with hideOnFull it shows only while the unit is hurt and alive; with tweeningValue it
// slides to a new value in 0.3 s.
#include <functional>

#include "core/BigNumber.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class ISlider;

class HpBar : public engine::Behaviour {
 public:
  static constexpr float TWEEN_DURATION = 0.3f;

  /// The object that carries the bar's slider.
  engine::Ref<engine::SceneObject> sliderHolder;
  bool hideOnFull = false;
  bool tweeningValue = false;

  /// Finds the slider on sliderHolder and sets it to initValue.
  void init(float initValue);
  void setValue(float newValue);
  ISlider* slider() const { return slider_; }

 private:
  ISlider* slider_ = nullptr;
};

class LifeBigNumber : public engine::Behaviour {
 public:
  /// Set on the template; none for a unit without a bar.
  engine::Ref<HpBar> hpBar;

  /// hp = maximum = maxHp, share 1, the bar full; no action runs.
  LifeBigNumber& init(BigNumber maxHp);
  /// Keeps the hp share: hp = hp / old maximum x new maximum. The share, the actions and the bar
  /// are left alone.
  void updateMaxHp(BigNumber maxHp);
  /// Clamps to [0, maximum], then the bar, onHpChanged, and onDied when the share is 0.
  void setHp(BigNumber newHp);

  void updateHp(BigNumber amount) { setHp(hp_ + amount); }
  void healHp(BigNumber amount) { setHp(hp_ + amount); }
  void reduceHp(BigNumber amount) { setHp(hp_ - amount); }
  void healHpPercent(float percent) { setHp(hp_ + maxHp_ * percent); }
  void updateHpPercent(float percent) { setHp(hp_ + maxHp_ * percent); }
  void reduceHpPercent(float percent) { setHp(hp_ - maxHp_ * percent); }
  void setHpPercent(float percent) { setHp(maxHp_ * percent); }

  bool isAlive() const { return hpPercent_ > 0; }
  bool isHpFull() const { return hpPercent_ == 1; }
  const BigNumber& hp() const { return hp_; }
  const BigNumber& maxHp() const { return maxHp_; }
  float hpPercent() const { return hpPercent_; }

  LifeBigNumber& setOnHpChanged(std::function<void()> callback);
  LifeBigNumber& setOnDied(std::function<void()> callback);
  /// Moves the bar to that world position, when there is one.
  void setPosHpBar(engine::Vector3 pos);

 private:
  BigNumber hp_;
  BigNumber maxHp_;
  float hpPercent_ = 0;
  std::function<void()> onHpChanged_;
  std::function<void()> onDied_;
};

}  // namespace game
