/*
 * Keeps a unit's hit points and passes each change on to its bar and callbacks. Changes of hp go
 * through setHp, which stores the clamped value and its share before the bar or a callback sees
 * them; init and updateMaxHp write the fields directly and run no callback.
 */
#include "battle/LifeBigNumber.h"

#include <utility>

#include "engine/tween/Tween.h"
#include "ui/ISlider.h"

namespace game {

// ---- HpBar ------------------------------------------------------------------------------------

void HpBar::init(float initValue) {
  // The slider is looked up once and kept. Until init has found one, setValue only shows or hides
  // the holder.
  slider_ = sliderHolder ? sliderHolder->getComponent<ISlider>() : nullptr;
  if (slider_) slider_->setValue(initValue);
}

void HpBar::setValue(float newValue) {
  engine::SceneObject* holder = sliderHolder.get();
  if (!holder) return;
  if (hideOnFull) {
    if (newValue <= 0 || newValue >= 1) {
      holder->setActive(false);
      return;
    }
  }
  holder->setActive(true);
  if (!slider_) return;
  if (!tweeningValue) {
    slider_->setValue(newValue);
    return;
  }
  // The running slide is ended first, so two never write the slider at once. The new one starts
  // from the value on show: a bar sliding from 0.8 to 0.5 that is hit at 0.65 goes on from 0.65.
  engine::tween::killTarget(holder);
  ISlider* slider = slider_;
  engine::tween::to([slider] { return slider->getValue(); }, [slider](float v) { slider->setValue(v); }, newValue,
                    TWEEN_DURATION)
      .setEase(engine::tween::Ease::Linear)
      .setTarget(holder)
      .setLink(*holder);
}

// ---- LifeBigNumber ----------------------------------------------------------------------------

LifeBigNumber& LifeBigNumber::init(BigNumber maxHp) {
  hp_ = maxHp_ = maxHp;
  hpPercent_ = 1;
  if (HpBar* bar = hpBar.get()) {
    // The first call places the slider; the second applies the visibility rule, so a bar with
    // hideOnFull starts hidden.
    bar->init(1);
    bar->setValue(1);
  }
  return *this;
}

void LifeBigNumber::updateMaxHp(BigNumber maxHp) {
  // Hp is scaled before the maximum is replaced, as the division needs the old one: 50 of 100
  // becomes 100 of 200, and the stored share of 0.5 still holds.
  hp_ = hp_ / maxHp_ * maxHp;
  maxHp_ = maxHp;
}

void LifeBigNumber::setHp(BigNumber newHp) {
  // Both ends store an exact share, which isHpFull relies on when it compares with 1. With a
  // maximum of 200, 250 gives hp 200 and share 1, 50 gives share 0.25, and -10 gives hp 0 and
  // share 0.
  if (newHp >= maxHp_) {
    hp_ = maxHp_;
    hpPercent_ = 1;
  } else if (newHp <= 0.f) {
    hp_ = BigNumber::zero;
    hpPercent_ = 0;
  } else {
    hp_ = newHp;
    hpPercent_ = (newHp / maxHp_).toValueFloat();
  }
  if (HpBar* bar = hpBar.get()) bar->setValue(hpPercent_);
  if (onHpChanged_) onHpChanged_();
  // The share is read after onHpChanged has run, so a callback that heals the unit there by
  // another setHp keeps onDied from running here.
  if (hpPercent_ <= 0 && onDied_) onDied_();
}

LifeBigNumber& LifeBigNumber::setOnHpChanged(std::function<void()> callback) {
  onHpChanged_ = std::move(callback);
  return *this;
}

LifeBigNumber& LifeBigNumber::setOnDied(std::function<void()> callback) {
  onDied_ = std::move(callback);
  return *this;
}

void LifeBigNumber::setPosHpBar(engine::Vector3 pos) {
  if (HpBar* bar = hpBar.get()) bar->object().transform().setPosition(pos);
}

}  // namespace game
