#pragma once
// A value between min and max; the fill rect's anchor follows the normalised value and a drag on
// the slider sets it.
#include <cstdint>

#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setRange(float min, float max);
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool on);
  float value() const { return value_; }
  /// Clamped, rounded when whole; notifies only when the stored value changes.
  void setValue(float v);
  void setValueWithoutNotify(float v);
  float normalizedValue() const;
  void setNormalizedValue(float n);
  Direction direction() const { return direction_; }
  void setDirection(Direction d);
  void setFillRect(RectTransform* r);
  RectTransform* fillRect() const { return fill_.get(); }
  void setHandleRect(RectTransform* r);
  Signal<float>& onValueChanged() { return onValueChanged_; }

  void onPointerDown(PointerEvent& e) override;
  void onDrag(PointerEvent& e) override;
  void onInitializePotentialDrag(PointerEvent&) override {}

 private:
  void set(float v, bool notify);
  void updateVisuals();
  void valueFromPointer(Vector2 screen);
  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fill_, handle_;
  Signal<float> onValueChanged_;
};

}  // namespace engine
