#pragma once
// A UI slider with a progress text and a fill image; SliderTextSpriteTrigger also changes the
// fill's look when the bar is full.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/ISlider.h"
#include "ui/SpriteColor.h"

namespace engine {
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class SliderText : public engine::Behaviour, public ISlider {
 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> textProgress;
  engine::Ref<engine::Image> imageFill;

  /// Builder wiring: the slider on the object, the first text on the object or its children, the
  /// first image on the slider's fill rectangle or its children.
  void wireDefaults();
  void setValue(float value) override;
  float getValue() const override;
  void setText(const std::string& text);
  void setImageFill(std::shared_ptr<const engine::Sprite> sprite);
  void setFillColor(engine::Color color);
};

class SliderTextSpriteTrigger : public SliderText {
 public:
  /// The fill's look below full and at full.
  SpriteColor unfulfilled;
  SpriteColor fulfilled;

  /// The fulfilled look from 1 up, the unfulfilled one below; then the value.
  void setValue(float value) override;
};

}  // namespace game
