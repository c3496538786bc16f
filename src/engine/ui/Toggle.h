#pragma once
// A check box: isOn, its graphic shown while on; optionally one of a ToggleGroup.
#include <vector>

#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  /// Notifies onValueChanged only on a change.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);
  Signal<bool>& onValueChanged() { return onValueChanged_; }
  /// Shown while on.
  void setGraphic(Graphic* g);
  void setGroup(ToggleGroup* g);
  ToggleGroup* group() const { return group_.get(); }
  void onPointerClick(PointerEvent&) override;

 protected:
  void engineDestroy() override;

 private:
  void apply(bool on, bool notify);
  void showGraphic();
  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
  Signal<bool> onValueChanged_;
};

/// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  void setAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
  bool anyTogglesOn() const;
  Toggle* firstActiveToggle() const;
  void setAllTogglesOff();

 private:
  friend class Toggle;
  void add(Toggle& t);
  void remove(Toggle& t);
  void turnedOn(Toggle& t);
  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
