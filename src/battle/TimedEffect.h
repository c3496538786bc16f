#pragma once
// TimedEffect: one status effect of one unit on the battle clock. Its value is in force until an
// absolute end time; the effect is active exactly while the value is above 0. A stacking rule
// decides what a new activation does to a running effect, the value may grow or shrink per
// second, a cooldown gates automatic re-activation (only the holder reads it), layers count
// stacked activations, and a follow-up effect may start when this one runs out. Every change is
// told to the activation callback as an EffectAction, after the change.
//
// Refusals are answered (false) and change nothing; no operation throws or logs. The effect keeps
// the clock getters it was made with: a stepped effect reads only them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "battle/EffectStat.h"
#include "core/TzCallback.h"
#include "engine/core/Ref.h"
#include "engine/text/EnumNames.h"

namespace game {

class HeroSkillAction;
class TimedEffect;

/// What a TimedEffect tells about itself: it became active, it ended, or it stays active with a
/// new value or end.
enum class EffectAction : std::int32_t { Activate = 0, Deactivate = 1, UpdateValue = 2 };

/// A follow-up effect started when another effect runs out, if its validator agrees. The gate
/// shares the follow-up effect with whoever else holds it.
class TimedEffectGate {
 public:
  /// Installs the default validator, which answers true.
  explicit TimedEffectGate(std::shared_ptr<TimedEffect> effect);

  /// Replaces the validator; an empty one restores the default.
  TimedEffectGate& setActivationValidator(TzCallback<bool> validator);

  const std::shared_ptr<TimedEffect>& effectBuilder() const { return effectBuilder_; }
  const TzCallback<bool>& activationValidator() const { return activationValidator_; }

 private:
  std::shared_ptr<TimedEffect> effectBuilder_;
  TzCallback<bool> activationValidator_;
};

class TimedEffect {
 public:
  using ActivationCallback = std::function<void(EffectAction)>;

  /// Stores the clock getters (battle time, battle frame delta) for good and installs the default
  /// local validator, which answers false. An empty getter reads 0.
  TimedEffect(TzGetter<float> timeGetter, TzGetter<float> deltaTimeGetter);
  ~TimedEffect();
  // A reference type: its owner hands out references, never copies.
  TimedEffect(const TimedEffect&) = delete;
  TimedEffect& operator=(const TimedEffect&) = delete;

  // ---- Configuration (each returns the effect) --------------------------------------------------
  /// Stores the record activate() applies; with alsoSetCooldown, and when enabled, also restarts
  /// the cooldown from it.
  TimedEffect& setEffectStat(const EffectStat& effectStat, bool alsoSetCooldown);
  /// true only sets the flag. false clears it, zeroes cooldown, value and end, takes one layer and
  /// tells Deactivate, also when the effect was not active.
  TimedEffect& setEnabled(bool isEnabled);
  TimedEffect& setId(int id);
  /// Change of the value per second while active; 0 keeps it.
  TimedEffect& setGrowing(float growingSpeed);
  /// An empty validator restores the default (false).
  TimedEffect& setLocalValidator(TzCallback<bool> validator);
  TimedEffect& setActivationCallback(ActivationCallback callback);
  /// Run at every successful activation while the action's object lives.
  TimedEffect& setEffectAction(HeroSkillAction& action);
  /// The follow-up started when this effect expires or shrinks to 0 (a copy of the gate is kept).
  TimedEffect& append(TimedEffectGate sequentialEffect);
  /// Sets the remaining cooldown, only when enabled.
  TimedEffect& setCooldown(float cooldown);
  /// Adds to the remaining cooldown, enabled or not.
  TimedEffect& updateCooldown(float amount);
  /// Sets the end time, only when enabled and active.
  TimedEffect& updateEndTime(float endTime);

  // ---- Activation (true when applied) -----------------------------------------------------------
  /// Applies the stored record by its stacking rule; the cooldown is not looked at. A stack type
  /// outside the four rules is refused.
  bool activate();
  /// Applies when endTime is strictly later than the current end.
  bool activateNoStackLonger(float percent, float endTime);
  /// Applies when no end is set or endTime is strictly earlier than the current end.
  bool activateNoStackShorter(float percent, float endTime);
  /// Adds percent and a layer and takes endTime, even an earlier one.
  bool activateStackedValue(float percent, float endTime);
  /// Keeps the larger value, one layer, and adds duration (seconds, may be negative) to the time
  /// left, counted from now when the effect has ended.
  bool activateStackedTime(float percent, float duration);

  // ---- Ending -----------------------------------------------------------------------------------
  /// Ends the effect at once and tells Deactivate, also when it was not active.
  void deactivate();
  /// Takes value away and one layer (UpdateValue); at or above the current value, ends it as
  /// deactivate() does. Refused when value is not above 0 or the effect is disabled.
  void deactivateStackedValue(float value);
  /// Value, end and layers to 0 without a notice; cooldown, flag and record stay.
  void reset();

  // ---- Per frame --------------------------------------------------------------------------------
  /// Expiry (strictly after the end time), growth, then the cooldown countdown (unclamped). An
  /// inactive effect without cooldown costs two comparisons.
  void onFrame() {
    if (value_ > 0) updateActiveValue();
    if (cooldown_ > 0) cooldown_ -= deltaTimeGetter_();
  }

  // ---- Queries ----------------------------------------------------------------------------------
  float value() const { return value_; }
  float endTime() const { return endTime_; }
  float cooldown() const { return cooldown_; }
  int id() const { return id_; }
  bool isEnabled() const { return isEnabled_; }
  int stackedLayers() const { return stackedLayers_; }
  float growingSpeed() const { return growingSpeed_; }
  const EffectStat& effectStat() const { return effectStat_; }
  const TzCallback<bool>& localValidator() const { return localValidator_; }
  const std::optional<TimedEffectGate>& sequentialEffect() const { return sequentialEffect_; }
  bool isActivating() const { return value_ > 0; }
  bool isCooldownFinished() const { return cooldown_ <= 0; }
  /// The local validator's answer; the default's (false) without a call.
  bool validateLocally() const { return hasLocalValidator_ && localValidator_(); }
  /// The end time of something lasting duration from now on this effect's clock; a negative
  /// duration never ends (BattleSession::endlessEffectTime).
  float getEffectEndTime(float duration) const;

 private:
  bool accepts(float percent) const { return percent > 0 && isEnabled_; }
  /// The shared tail of a successful activation: skill action, cooldown restart, notice.
  void applied(bool wasActive);
  void activateSingle(float percent, float endTime);
  void updateActiveValue();
  /// Value and end to 0, one layer less, then the notice.
  void end();
  void notify(EffectAction action) {
    if (activationCallback_) activationCallback_(action);
  }

  float value_ = 0;
  float endTime_ = 0;
  float cooldown_ = 0;
  float growingSpeed_ = 0;
  int stackedLayers_ = 0;
  int id_ = 0;
  bool isEnabled_ = false;
  bool hasLocalValidator_ = false;
  EffectStat effectStat_;
  TzGetter<float> timeGetter_;
  TzGetter<float> deltaTimeGetter_;
  TzCallback<bool> localValidator_;
  ActivationCallback activationCallback_;
  engine::Ref<HeroSkillAction> effectAction_;
  std::optional<TimedEffectGate> sequentialEffect_;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::EffectAction, Activate, Deactivate, UpdateValue);
