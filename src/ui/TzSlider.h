#pragma once
// The UI toolkit's slider behind the bar interface.
#include "engine/ui/Slider.h"
#include "ui/ISlider.h"

namespace game {

class TzSlider : public engine::Slider, public ISlider {
 public:
  /// Clamped to the slider's range and reported to its value listeners.
  void setValue(float value) override { engine::Slider::setValue(value); }
  float getValue() const override { return value(); }
};

}  // namespace game
