#pragma once
// The card bar of a hero (or relic): cards held against the cards the next level needs.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class SliderText;

class UiSliderReservedCard : public engine::Behaviour {
 public:
  engine::Ref<SliderText> sliderReservedCard;

  /// A cost of 0 or less: an empty bar and the no-cost text; otherwise held / cost (the slider
  /// clamps it) and "held/cost".
  void setData(int upgradeCardCost, int reservedCards);
};

}  // namespace game
