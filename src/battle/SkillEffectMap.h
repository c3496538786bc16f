#pragma once
// SkillEffectMap<T>: timed effects grouped by skill id, read as one combined effect: the largest
// value, the latest end time and the sum of the layers of its enabled effects. The figures are a
// snapshot refreshed by the map's own activations only; expiry, growth and endings of the effects
// show at the next activation through the map. The map has no clock: whoever owns it steps its
// effects. It never calls its two stored callbacks. Nothing here throws or logs.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "battle/TimedEffect.h"

namespace game {

template <class T>
class SkillEffectMap {
 public:
  using Entry = std::pair<T, std::shared_ptr<TimedEffect>>;

  /// Adds the effect under skillId with the map's own notice handler (replacing the effect's
  /// callback). An id already held, or no effect, leaves the map and the effect as they were.
  void addEffect(const T& skillId, std::shared_ptr<TimedEffect> effect) {
    if (!effect || hasSkillEffectSingle(skillId)) return;
    effect->setActivationCallback(&SkillEffectMap::onEffectActivationChanged);
    map_.emplace_back(skillId, std::move(effect));
  }
  bool hasSkillEffectSingle(const T& skillId) const { return find(skillId) != nullptr; }
  /// The id's effect, or none.
  TimedEffect* getSkillEffectSingle(const T& skillId) const { return find(skillId); }

  // ---- Activation through the map (an unknown id does nothing) -----------------------------------
  /// The effects' results are not passed on: the figures are refreshed either way.
  SkillEffectMap& activateSkillValidatedLonger(const T& skillId, float percent, float endTime) {
    return activateThrough(skillId, [&](TimedEffect& e) { e.activateNoStackLonger(percent, endTime); });
  }
  SkillEffectMap& activateSkillStackedValue(const T& skillId, float percent, float endTime) {
    return activateThrough(skillId, [&](TimedEffect& e) { e.activateStackedValue(percent, endTime); });
  }
  /// duration in seconds, not an end time.
  SkillEffectMap& activateSkillStackedTime(const T& skillId, float percent, float duration) {
    return activateThrough(skillId, [&](TimedEffect& e) { e.activateStackedTime(percent, duration); });
  }

  // ---- Figures of the last refresh --------------------------------------------------------------
  float getEffectValue() const { return isEnabled_ ? value_ : 0; }
  bool isActivating() const { return value_ > 0; }
  bool isEnabled() const { return isEnabled_; }
  float value() const { return value_; }
  float endTime() const { return endTime_; }
  int layerStacked() const { return layerStacked_; }
  /// The effects in the order their ids were added.
  const std::vector<Entry>& map() const { return map_; }

  SkillEffectMap& setOnActivateCallback(std::function<void()> callback) {
    onActivateCallback_ = std::move(callback);
    return *this;
  }
  SkillEffectMap& setOnDeactivateCallback(std::function<void()> callback) {
    onDeactivateCallback_ = std::move(callback);
    return *this;
  }

 private:
  /// The handler every effect of the map gets: the notices go nowhere.
  static void onEffectActivationChanged(EffectAction) {}

  TimedEffect* find(const T& skillId) const {
    for (const Entry& entry : map_)
      if (entry.first == skillId) return entry.second.get();
    return nullptr;
  }
  template <class Activation>
  SkillEffectMap& activateThrough(const T& skillId, Activation activation) {
    TimedEffect* effect = find(skillId);
    if (!effect) return *this;
    activation(*effect);
    refreshAggregate();
    return *this;
  }
  void refreshAggregate() {
    isEnabled_ = false;
    value_ = 0;
    endTime_ = 0;
    layerStacked_ = 0;
    for (const Entry& entry : map_) {
      const TimedEffect& effect = *entry.second;
      if (!effect.isEnabled()) continue;
      isEnabled_ = true;
      value_ = std::max(value_, effect.value());
      endTime_ = std::max(endTime_, effect.endTime());
      layerStacked_ += effect.stackedLayers();
    }
  }

  std::vector<Entry> map_;
  bool isEnabled_ = false;
  float value_ = 0;
  float endTime_ = 0;
  int layerStacked_ = 0;
  std::function<void()> onActivateCallback_;
  std::function<void()> onDeactivateCallback_;
};

}  // namespace game
