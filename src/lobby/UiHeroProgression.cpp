/*
 * Shows a hero's level and card progress by switching between a partly filled bar and the ready
 * state; widgets that are not set are skipped.
 */
#include "lobby/UiHeroProgression.h"

#include <algorithm>

#include "core/CommonUtils.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lobby/HeroTexts.h"

namespace game {

void UiHeroProgression::setData(int heroLevel, int cardCount, int price) {
  if (engine::Text* t = textLevel1.get()) t->setText(std::to_string(heroLevel));
  // 3 cards of 12 give 0.25. A price of zero or less counts as ready and avoids the division.
  const float x = price > 0 ? std::clamp(static_cast<float>(cardCount) / static_cast<float>(price), 0.f, 1.f) : 1.f;
  const bool ready = x >= 1;
  if (engine::Slider* bar = sliderCard.get()) {
    bar->object().setActive(!ready);
    bar->setValue(x);
  }
  if (engine::SceneObject* full = fullBar.get()) full->setActive(ready);
  if (engine::SceneObject* node = nodeUpgradable.get()) node->setActive(ready);
  // Shows the real counts, uncapped, so 15 cards for a price of 10 stay visible.
  if (engine::Text* t = textCardProgress.get())
    t->setText(CommonUtils::FormatString(Texts::heroCardProgressFormat, cardCount, price));
}

}  // namespace game
