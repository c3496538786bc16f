#pragma once
// The relic info popup: grade, name, level and effect of an owned relic. Its level-up spends the
// relic's spare cards (2 x level - 1) with no level cap of its own; its arrows step to the nearest
// owned relic of a lower or higher id. Opening it on a relic for the first time marks the relic
// introduced (saved) and publishes OnRelicDataChanged.
#include <map>
#include <memory>

#include "data/config/QualityGrade.h"
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class RelicAsset;
class UiSliderReservedCard;

class PopupInfoRelic : public Popup {
 public:
  using Popup::Close;

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> glow;
  engine::Ref<engine::Image> frameRelic;
  engine::Ref<engine::Text> textGrade;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::Text> textDescription;
  std::map<QualityGrade, std::shared_ptr<const engine::Sprite>> mapRelicFrameGrade;
  std::map<QualityGrade, std::shared_ptr<const engine::Sprite>> mapRelicGlowGrade;
  engine::Ref<UiSliderReservedCard> sliderReservedCard;
  engine::Ref<engine::SceneObject> markerUpgradable;
  engine::Ref<engine::Button> buttonUpgrade;
  engine::Ref<engine::SceneObject> arrowLeft;
  engine::Ref<engine::SceneObject> arrowRight;

  const RelicAsset* relicAsset() const { return relicAsset_; }
  const RelicAsset* leftRelic() const { return leftRelic_; }
  const RelicAsset* rightRelic() const { return rightRelic_; }
  bool hasLeft() const { return hasLeft_; }
  bool hasRight() const { return hasRight_; }

  void setData(const RelicAsset* relicAsset);
  /// Spends the cards of the next level and raises the level; nothing when the cards fall short.
  void onClickUpgrade();
  void onClickLeft();
  void onClickRight();

 private:
  void fill();

  const RelicAsset* relicAsset_ = nullptr;
  const RelicAsset* leftRelic_ = nullptr;
  const RelicAsset* rightRelic_ = nullptr;
  bool hasLeft_ = false;
  bool hasRight_ = false;
  int cost_ = 0;
  int cards_ = 0;
};

}  // namespace game
