/*
 * Moves one effect through activation, ageing and ending on the clock it was given. activate()
 * picks a stacking rule from the stored record; the rules write value_, endTime_ and
 * stackedLayers_, then meet in applied(). While value_ is above 0, onFrame() calls
 * updateActiveValue(), which grows the value or passes it to end() and then to the follow-up.
 * Activation needs setEnabled(true) first, and an endTime_ of 0 means that no end is set.
 */
#include "battle/TimedEffect.h"

#include <algorithm>
#include <utility>

#include "battle/BattleSession.h"
#include "battle/units/HeroSkillAction.h"

namespace game {

namespace {

// These three replace empty callbacks, so the code can call its getters and validators without
// testing them first.
float zeroClock() { return 0; }
bool answerTrue() { return true; }
bool answerFalse() { return false; }

// The floor at 0 matters because end() also runs on effects that hold no layer.
int oneLayerLess(int layers) { return std::max(layers - 1, 0); }

}  // namespace

// ---- TimedEffectGate ------------------------------------------------------------------------------

TimedEffectGate::TimedEffectGate(std::shared_ptr<TimedEffect> effect)
    : effectBuilder_(std::move(effect)), activationValidator_(answerTrue) {}

TimedEffectGate& TimedEffectGate::setActivationValidator(TzCallback<bool> validator) {
  activationValidator_ = validator ? std::move(validator) : answerTrue;
  return *this;
}

// ---- Set-up ---------------------------------------------------------------------------------------

TimedEffect::TimedEffect(TzGetter<float> timeGetter, TzGetter<float> deltaTimeGetter)
    : timeGetter_(timeGetter ? std::move(timeGetter) : zeroClock),
      deltaTimeGetter_(deltaTimeGetter ? std::move(deltaTimeGetter) : zeroClock),
      localValidator_(answerFalse) {}

TimedEffect::~TimedEffect() = default;

TimedEffect& TimedEffect::setEffectStat(const EffectStat& effectStat, bool alsoSetCooldown) {
  effectStat_ = effectStat;
  // A disabled effect keeps its old cooldown, so enable it before this call if the cooldown should
  // start from the record.
  if (alsoSetCooldown && isEnabled_) cooldown_ = effectStat.cooldown;
  return *this;
}

TimedEffect& TimedEffect::setEnabled(bool isEnabled) {
  if (isEnabled) {
    isEnabled_ = true;
    return *this;
  }
  // The flag falls before end() sends its notice, so a listener that tries to re-activate from
  // Deactivate is refused by accepts().
  isEnabled_ = false;
  cooldown_ = 0;
  end();
  return *this;
}

TimedEffect& TimedEffect::setId(int id) {
  id_ = id;
  return *this;
}

TimedEffect& TimedEffect::setGrowing(float growingSpeed) {
  growingSpeed_ = growingSpeed;
  return *this;
}

TimedEffect& TimedEffect::setLocalValidator(TzCallback<bool> validator) {
  // Read before the move below, which may empty the validator.
  hasLocalValidator_ = static_cast<bool>(validator);
  localValidator_ = validator ? std::move(validator) : answerFalse;
  return *this;
}

TimedEffect& TimedEffect::setActivationCallback(ActivationCallback callback) {
  activationCallback_ = std::move(callback);
  return *this;
}

TimedEffect& TimedEffect::setEffectAction(HeroSkillAction& action) {
  effectAction_ = engine::Ref<HeroSkillAction>(action);
  return *this;
}

TimedEffect& TimedEffect::append(TimedEffectGate sequentialEffect) {
  sequentialEffect_.emplace(std::move(sequentialEffect));
  return *this;
}

TimedEffect& TimedEffect::setCooldown(float cooldown) {
  if (isEnabled_) cooldown_ = cooldown;
  return *this;
}

TimedEffect& TimedEffect::updateCooldown(float amount) {
  // The countdown can overshoot below 0 and the amount adds to that: -0.1 plus 2 leaves 1.9.
  cooldown_ += amount;
  return *this;
}

TimedEffect& TimedEffect::updateEndTime(float endTime) {
  if (isEnabled_ && isActivating()) endTime_ = endTime;
  return *this;
}

float TimedEffect::getEffectEndTime(float duration) const {
  if (duration < 0) return BattleSession::endlessEffectTime;
  return timeGetter_() + duration;
}

// ---- Activation -----------------------------------------------------------------------------------

bool TimedEffect::activate() {
  const EffectStat& stat = effectStat_;
  switch (stat.stackType) {
    case EffectStackType::NoStackLonger:
      return activateNoStackLonger(stat.value, getEffectEndTime(stat.duration));
    case EffectStackType::NoStackShorter:
      return activateNoStackShorter(stat.value, getEffectEndTime(stat.duration));
    case EffectStackType::StackValue:
      return activateStackedValue(stat.value, getEffectEndTime(stat.duration));
    case EffectStackType::StackTime:
      // Passes plain seconds, since this rule extends the time left instead of setting an end.
      return activateStackedTime(stat.value, stat.duration);
  }
  return false;
}

bool TimedEffect::activateNoStackLonger(float percent, float endTime) {
  // With an end at 12, a new end of 12 is refused, while 12.5 replaces the value too, even with a
  // smaller one.
  if (!accepts(percent) || !(endTime > endTime_)) return false;
  activateSingle(percent, endTime);
  return true;
}

bool TimedEffect::activateNoStackShorter(float percent, float endTime) {
  // Without the test for 0, an idle effect could not start, as no positive end is earlier than 0.
  if (!accepts(percent) || !(endTime_ == 0 || endTime < endTime_)) return false;
  activateSingle(percent, endTime);
  return true;
}

bool TimedEffect::activateStackedValue(float percent, float endTime) {
  if (!accepts(percent)) return false;
  // Must be read before value_ changes: applied() uses it to tell Activate from UpdateValue.
  const bool wasActive = isActivating();
  stackedLayers_ += 1;
  value_ += percent;
  endTime_ = endTime;
  applied(wasActive);
  return true;
}

bool TimedEffect::activateStackedTime(float percent, float duration) {
  if (!accepts(percent)) return false;
  const bool wasActive = isActivating();
  value_ = std::max(value_, percent);
  stackedLayers_ = 1;
  // At time 10 with an end at 14, a duration of 5 gives 19; after end() has cleared the end it
  // gives 15.
  endTime_ = std::max(endTime_, timeGetter_()) + duration;
  applied(wasActive);
  return true;
}

void TimedEffect::activateSingle(float percent, float endTime) {
  const bool wasActive = isActivating();
  value_ = percent;
  endTime_ = endTime;
  stackedLayers_ = 1;
  applied(wasActive);
}

void TimedEffect::applied(bool wasActive) {
  // The skill runs before the cooldown is written, so a cooldown set on this effect during
  // runSkill() is overwritten, and the listener sees the restarted one.
  if (HeroSkillAction* action = effectAction_.get()) action->runSkill();
  cooldown_ = effectStat_.cooldown;
  notify(wasActive ? EffectAction::UpdateValue : EffectAction::Activate);
}

// ---- Ending ---------------------------------------------------------------------------------------

void TimedEffect::end() {
  value_ = 0;
  endTime_ = 0;
  // The layer goes before the notice, so a listener that re-activates keeps its own layer.
  stackedLayers_ = oneLayerLess(stackedLayers_);
  notify(EffectAction::Deactivate);
}

void TimedEffect::deactivate() { end(); }

void TimedEffect::deactivateStackedValue(float value) {
  if (!accepts(value)) return;
  // Taking 0.25 from 0.75 leaves 0.5 and one layer less; taking 0.75 ends the effect.
  if (value >= value_) {
    end();
    return;
  }
  stackedLayers_ = oneLayerLess(stackedLayers_);
  value_ -= value;
  notify(EffectAction::UpdateValue);
}

void TimedEffect::reset() {
  value_ = 0;
  endTime_ = 0;
  stackedLayers_ = 0;
}

// ---- Per frame ------------------------------------------------------------------------------------

void TimedEffect::updateActiveValue() {
  const bool expired = endTime_ > 0 && timeGetter_() > endTime_;
  if (!expired) {
    if (growingSpeed_ == 0) return;
    // A value of 0.5 shrinking by 2 per second reaches 0 after a 0.25 second frame and falls
    // through to end(), just like an expiry.
    value_ = std::max(value_ + growingSpeed_ * deltaTimeGetter_(), 0.f);
    if (value_ > 0) {
      notify(EffectAction::UpdateValue);
      return;
    }
  }
  end();
  // Only running out starts the follow-up; it is held here while it starts, whatever the
  // listener did to this effect's gate.
  if (!sequentialEffect_) return;
  const std::shared_ptr<TimedEffect> next = sequentialEffect_->effectBuilder();
  // The validator is asked after the Deactivate notice, so it sees this effect ended unless the
  // listener started it again.
  if (next && sequentialEffect_->activationValidator()()) next->activate();
}

}  // namespace game
