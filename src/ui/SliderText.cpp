/*
 * Puts a slider, its text and its fill image behind calls that skip whichever reference is empty,
 * so a partly wired widget still takes values. The sprite trigger sets the fill's look first and
 * then hands the value to the plain version.
 */
#include "ui/SliderText.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

void SliderText::wireDefaults() {
  auto* s = object().getComponent<engine::Slider>();
  slider = engine::refOrEmpty(s);
  textProgress = engine::refOrEmpty(object().getComponentInChildren<engine::Text>(engine::Search::IncludeInactive));
  // Without a slider there is no fill to search, so imageFill ends up empty too.
  engine::RectTransform* fillRect = s ? s->fillRect() : nullptr;
  imageFill = engine::refOrEmpty(
      fillRect ? fillRect->object().getComponentInChildren<engine::Image>(engine::Search::IncludeInactive) : nullptr);
}

void SliderText::setValue(float value) {
  if (slider) slider->setValue(value);
}

float SliderText::getValue() const { return slider ? slider->value() : 0.f; }

void SliderText::setText(const std::string& text) {
  if (textProgress) textProgress->setText(text);
}

void SliderText::setImageFill(std::shared_ptr<const engine::Sprite> sprite) {
  if (imageFill) imageFill->setSprite(std::move(sprite));
}

void SliderText::setFillColor(engine::Color color) {
  if (imageFill) imageFill->setColor(color);
}

void SliderTextSpriteTrigger::setValue(float value) {
  // Compares the raw value with 1: 0.99 gives the unfulfilled look, 1 the fulfilled one.
  const SpriteColor& look = value < 1.f ? unfulfilled : fulfilled;
  setImageFill(look.sprite);
  setFillColor(look.color);
  SliderText::setValue(value);
}

}  // namespace game
