#pragma once
// A hero's level and card bar: the bar fills while the cards fall short of the price, and at the
// price the full bar and the upgradable node show instead.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
}

namespace game {

class UiHeroProgression : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textLevel1;
  engine::Ref<engine::Slider> sliderCard;
  engine::Ref<engine::SceneObject> fullBar;
  engine::Ref<engine::SceneObject> nodeUpgradable;
  engine::Ref<engine::Text> textCardProgress;

  void setData(int heroLevel, int cardCount, int price);
};

}  // namespace game
