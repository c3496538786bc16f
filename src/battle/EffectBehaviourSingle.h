#pragma once
// EffectBehaviourSingle<T>: the timed status effects of one unit, at most one TimedEffect per
// member of the effect enumeration T. Each effect is made on first use with the battle clock
// getters of that moment, stepped when the owner calls onGameFrame once per battle frame (the
// holder has no clock: nobody stepping it, nothing expires), and every notice it sends reaches the
// owner's listener as (type, action), after the holder's marker step: a marker object, a child of
// the holder, is shown while the type's effect is active. EffectBehaviourNonMarker shows none.
//
// The table is a fixed array indexed by the member's value plus the order of first use, so
// stepping allocates nothing; effects are never removed (init drops them all). A listener may
// apply to, end or query effects during onGameFrame. Nothing here throws or logs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "battle/TimedEffect.h"
#include "core/SerializedDictionary.h"
#include "core/TzCallback.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/text/EnumNames.h"

namespace game {

namespace detail {
/// The battle clock getters of this moment, for a new effect.
TzGetter<float> sessionTimeGetter();
TzGetter<float> sessionDeltaTimeGetter();
/// A new marker under parent from the template of the effect type's name in the marker folder, at
/// local position 0 and scale 1; none when the resources hold no such template.
engine::Ref<engine::SceneObject> makeEffectMarker(engine::Transform& parent, std::string_view typeName);
/// Switches a marker off and lets it go at the end of the frame.
void dropEffectMarker(engine::SceneObject& marker);
}  // namespace detail

template <class T>
class EffectBehaviourSingle : public engine::Behaviour {
  static constexpr std::size_t typeCount = std::size(engine::EnumTraits<T>::entries);
  static_assert(typeCount > 0 && typeCount < 256, "an effect enumeration lists its members");
  static constexpr bool membersRunFromZero() {
    for (std::size_t i = 0; i < typeCount; ++i)
      if (static_cast<std::size_t>(engine::EnumTraits<T>::entries[i].value) != i) return false;
    return true;
  }
  static_assert(membersRunFromZero(), "the table is indexed by the member's value");

 public:
  using Type = T;
  using Callback = TzCallback<void, T, EffectAction>;

  /// Marker objects by effect type: an entry is added when a marker is shown and removed when it
  /// is hidden. A holder's template may fill it.
  SerializedDictionary<T, engine::Ref<engine::SceneObject>> mapSkillEffectMarker;

  // ---- Set-up -----------------------------------------------------------------------------------
  /// An empty table; effects made before are dropped silently.
  void init() {
    for (std::optional<TimedEffect>& e : effectTable_) e.reset();
    usedCount_ = 0;
  }
  virtual EffectBehaviourSingle& setCallback(Callback effectActivationChangedCallback) {
    effectActivationChangedCallback_ = std::move(effectActivationChangedCallback);
    return *this;
  }
  /// Shows or hides the type's marker.
  virtual void setMarkerVisible(T type, bool visible) {
    auto entry = mapSkillEffectMarker.find(type);
    if (!visible) {
      if (entry == mapSkillEffectMarker.end()) return;
      if (engine::SceneObject* marker = entry->second.get()) detail::dropEffectMarker(*marker);
      mapSkillEffectMarker.erase(entry);
      return;
    }
    if (entry == mapSkillEffectMarker.end() || !entry->second) {
      engine::Ref<engine::SceneObject> marker = detail::makeEffectMarker(object().transform(), engine::enumName(type));
      if (!marker) return;
      entry = mapSkillEffectMarker.insert_or_assign(type, std::move(marker)).first;
    }
    entry->second->setActive(true);
  }
  /// Holder-wide permission for automatic re-activation; an empty validator restores the default
  /// (true).
  virtual EffectBehaviourSingle& setGlobalValidate(TzCallback<bool> validator) {
    hasGlobalValidator_ = static_cast<bool>(validator);
    globalValidator_ = validator ? std::move(validator) : TzCallback<bool>(answerTrue);
    return *this;
  }

  /// The type's effect, made enabled on first use. A value outside the enumeration gets a
  /// disabled effect of its own that is never stepped and refuses every activation.
  TimedEffect& initEffectData(T type) {
    const std::size_t index = indexOf(type);
    if (index >= typeCount) {
      if (!outsider_) outsider_.emplace(detail::sessionTimeGetter(), detail::sessionDeltaTimeGetter());
      return *outsider_;
    }
    std::optional<TimedEffect>& slot = effectTable_[index];
    if (slot) return *slot;
    slot.emplace(detail::sessionTimeGetter(), detail::sessionDeltaTimeGetter());
    slot->setEnabled(true);
    // The effect lives inside this holder, so its handler may hold the holder itself.
    slot->setActivationCallback([this, type](EffectAction action) { onEffectActivationChanged(type, action); });
    firstUse_[usedCount_++] = static_cast<std::uint8_t>(index);
    return *slot;
  }

  // ---- Applying (the activation's result) -------------------------------------------------------
  /// Stores the record without touching the cooldown, then activates it by its rule.
  bool applyEffect(T type, const EffectStat& effectStat) {
    TimedEffect& effect = initEffectData(type);
    effect.setEffectStat(effectStat, false);
    return effect.activate();
  }
  /// NoStackLonger with the end time of duration (a negative one never ends).
  bool applyEffect(T type, float value, float duration) {
    TimedEffect& effect = initEffectData(type);
    return effect.activateNoStackLonger(value, effect.getEffectEndTime(duration));
  }
  bool applyEffectStackedValue(T type, float value, float duration) {
    TimedEffect& effect = initEffectData(type);
    return effect.activateStackedValue(value, effect.getEffectEndTime(duration));
  }

  // ---- Ending (nothing for a type without effect) -----------------------------------------------
  void deactivate(T type) {
    if (TimedEffect* e = getEffectSingle(type)) e->deactivate();
  }
  void deactivateStackedValue(T type, float value) {
    if (TimedEffect* e = getEffectSingle(type)) e->deactivateStackedValue(value);
  }
  void resetEffectType(T type) {
    if (TimedEffect* e = getEffectSingle(type)) e->reset();
  }
  /// Resets every effect silently, then for each member in ascending order hides its marker and
  /// tells the listener Deactivate when its effect was active.
  void resetAllEffects() {
    std::array<bool, typeCount> wasActive{};
    for (std::size_t i = 0; i < typeCount; ++i) {
      if (!effectTable_[i]) continue;
      wasActive[i] = effectTable_[i]->isActivating();
      effectTable_[i]->reset();
    }
    for (std::size_t i = 0; i < typeCount; ++i) {
      const T type = static_cast<T>(i);
      setMarkerVisible(type, false);
      if (wasActive[i]) notifyEffectChanged(type, EffectAction::Deactivate);
    }
  }

  // ---- Queries ----------------------------------------------------------------------------------
  TimedEffect* getEffectSingle(T type) {
    const std::size_t index = indexOf(type);
    return index < typeCount && effectTable_[index] ? &*effectTable_[index] : nullptr;
  }
  const TimedEffect* getEffectSingle(T type) const {
    return const_cast<EffectBehaviourSingle*>(this)->getEffectSingle(type);
  }
  /// effect: the type's effect or none; true when it exists and is active.
  bool tryGetActivatingEffect(T type, TimedEffect*& effect) {
    effect = getEffectSingle(type);
    return effect && effect->isActivating();
  }
  bool isActivating(T type) const {
    const TimedEffect* e = getEffectSingle(type);
    return e && e->isActivating();
  }
  float getEffectValue(T type) const {
    const TimedEffect* e = getEffectSingle(type);
    return e ? e->value() : 0;
  }
  int getEffectLayerStacked(T type) const {
    const TimedEffect* e = getEffectSingle(type);
    return e ? e->stackedLayers() : 0;
  }
  /// How many types have an effect so far.
  std::size_t effectCount() const { return usedCount_; }

  // ---- Per frame --------------------------------------------------------------------------------
  /// Each effect in the order of first use: its step, then automatic re-activation when the
  /// global validator (asked first, once per effect), a finished cooldown and the effect's local
  /// validator (asked last) all agree.
  void onGameFrame() {
    // usedCount_ is read afresh: an effect made by a listener during the walk is stepped too.
    for (std::size_t i = 0; i < usedCount_; ++i) {
      TimedEffect& effect = *effectTable_[firstUse_[i]];
      effect.onFrame();
      // The default validators answer without a call: an idle effect costs a few comparisons.
      if ((!hasGlobalValidator_ || globalValidator_()) && effect.isCooldownFinished() && effect.validateLocally())
        effect.activate();
    }
  }

 protected:
  /// Every notice of the type's effect: the marker step, then the owner's listener.
  void onEffectActivationChanged(T type, EffectAction action) {
    if (action == EffectAction::Activate) setMarkerVisible(type, true);
    if (action == EffectAction::Deactivate) setMarkerVisible(type, false);
    notifyEffectChanged(type, action);
  }
  void notifyEffectChanged(T type, EffectAction action) {
    if (effectActivationChangedCallback_) effectActivationChangedCallback_(type, action);
  }

 private:
  static bool answerTrue() { return true; }
  static std::size_t indexOf(T type) {
    // Members run 0, 1, 2 ...; any other value (a negative one too) lands past the table.
    return static_cast<std::size_t>(static_cast<std::make_unsigned_t<std::underlying_type_t<T>>>(type));
  }

  std::array<std::optional<TimedEffect>, typeCount> effectTable_;
  std::array<std::uint8_t, typeCount> firstUse_{};
  std::size_t usedCount_ = 0;
  Callback effectActivationChangedCallback_;
  TzCallback<bool> globalValidator_ = answerTrue;
  bool hasGlobalValidator_ = false;
  std::optional<TimedEffect> outsider_;
};

}  // namespace game
