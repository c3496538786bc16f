#pragma once
// The selected hero of a hero screen that no scene holds yet: its name, unlock and level-up
// buttons, card bar, the arrows over a simulated level, and a select button.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class ButtonText;
class HeroAsset;
class UiLobbyHeroStat;
class UiSliderReservedCard;

class UiLobbySelectedHero : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::SceneObject> nodeUnlocked;
  engine::Ref<ButtonText> buttonUnlock;
  engine::Ref<UiSliderReservedCard> sliderReservedCard;
  engine::Ref<ButtonText> buttonUpgrade;
  engine::Ref<ButtonText> buttonSelect;
  engine::Ref<engine::SceneObject> buttonNext;
  engine::Ref<engine::SceneObject> buttonPrevious;
  engine::Ref<UiLobbyHeroStat> uiLobbyHeroStat;

  /// Shows the name, refreshes, and raises OnSelectingItemChanged.
  void setData(const HeroAsset* heroAsset);
  void refresh();
  /// The arrows for a simulated level s.
  void refreshSimulatedLevel(int simulatedLevel);
  /// A toast only above level 24.
  void onClickUpgrade();
  void onClickUnlock();
  void onClickSelect();

  const HeroAsset* heroAsset() const { return heroAsset_; }

 private:
  const HeroAsset* heroAsset_ = nullptr;
};

}  // namespace game
