/*
 * Fills an icon and the text beside it through two references that may each be empty, in which
 * case that half is skipped without a message.
 */
#include "ui/ImageText.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void ImageText::wireDefaults() {
  icon = engine::refOrEmpty(object().getComponent<engine::Image>());
  textContent = engine::refOrEmpty(object().getComponentInChildren<engine::Text>(engine::Search::IncludeInactive));
}

void ImageText::setSprite(std::shared_ptr<const engine::Sprite> sprite) {
  if (icon) icon->setSprite(std::move(sprite));
}

void ImageText::setColor(engine::Color color) {
  if (icon) icon->setColor(color);
  if (textContent) textContent->setColor(color);
}

void ImageText::setText(const std::string& content) {
  if (textContent) textContent->setText(content);
  // Only a fitter on this same object counts; one on a parent does not trigger the rebuild.
  if (object().getComponent<engine::ContentSizeFitter>())
    if (auto* rect = engine::rectOf(object())) engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
}

}  // namespace game
