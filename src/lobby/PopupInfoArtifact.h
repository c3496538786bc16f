#pragma once
// The artifact info popup: a relic's level and card bar, levelled up for coins up to level 20
// (RelicProgressData::getUpgradeGoldCostByLevel, the heroes' coin curve); cards are not spent.
// Nothing in the game opens it: CanvasGlobal::showPopupInfoArtifact is its entry.
#include "engine/core/Ref.h"
#include "ui/PopupSingleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonText;
class RelicAsset;
class UiSliderReservedCard;

class PopupInfoArtifact : public PopupSingleton<PopupInfoArtifact> {
 public:
  static constexpr int maxLevel = 20;
  static constexpr float toastLifetime = 1.5f;

  engine::Ref<engine::Image> icon;
  engine::Ref<UiSliderReservedCard> sliderReservedCard;
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textDescription;
  engine::Ref<engine::Text> textEffect;
  engine::Ref<ButtonText> buttonUpgrade;
  /// The upgrade button's second line: the coin cost.
  engine::Ref<engine::Text> textCost;

  const RelicAsset* relicAsset() const { return relicAsset_; }
  int currentLevel() const { return currentLevel_; }
  /// The coins the next level costs.
  int coinCost() const;

  void initUI(const RelicAsset* relicAsset);
  void onClickButtonUpgrade();

 private:
  void refresh();

  const RelicAsset* relicAsset_ = nullptr;
  int currentLevel_ = 0;
};

}  // namespace game
