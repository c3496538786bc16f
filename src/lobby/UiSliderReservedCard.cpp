/*
 * Turns a cost and a held count into a bar value and its caption, and does nothing without a
 * slider.
 */
#include "lobby/UiSliderReservedCard.h"

#include "core/CommonUtils.h"
#include "lobby/HeroTexts.h"
#include "ui/SliderText.h"

namespace game {

void UiSliderReservedCard::setData(int upgradeCardCost, int reservedCards) {
  SliderText* slider = sliderReservedCard.get();
  if (!slider) return;
  if (upgradeCardCost <= 0) {
    slider->setValue(0);
    slider->setText(std::string(Texts::heroCardProgressNone));
    return;
  }
  // The casts keep the fraction: 3 cards of 12 give 0.25, where integer division would give 0.
  slider->setValue(static_cast<float>(reservedCards) / static_cast<float>(upgradeCardCost));
  slider->setText(CommonUtils::FormatString(Texts::heroCardProgressFormat, reservedCards, upgradeCardCost));
}

}  // namespace game
