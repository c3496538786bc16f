#pragma once
// A bar drawn in the world from two sliced sprites (enemy health, a hero's progress): the
// background spans the bar's width, the fill's width shows the value.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/ISlider.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class ProgressBarNonCanvasSliced : public engine::Behaviour, public ISlider {
 public:
  /// The fill never gets narrower than this, so a small value still shows a sliver.
  static constexpr float minimumFillWidth = 0.001f;

  engine::Ref<engine::SpriteRenderer> background;
  engine::Ref<engine::SpriteRenderer> fill;
  /// World units.
  float width = 1;
  /// The gap between the fill and each end of the background.
  float fillWidthPadding = 0;

  /// An exact 0 hides the bar (its owner shows it again); the value is clamped to 0..1 and the
  /// fill is value x width less a padding at each end.
  void setValue(float value) override;
  float getValue() const override { return value_; }
  /// The background spans width, the fill width less both paddings (drawn full until the next value).
  void setWidth(float newWidth);
  void setFillColor(engine::Color color);
  float fillSizeX() const;

 private:
  float value_ = 0;
};

}  // namespace game
