#pragma once
// ILvUpgradeSkill: one card of the level-up choice: frame by grade, icon, description, the best
// marker (the alarm badge of its MarkerManager) and the button that picks it.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelUpUpgradeAsset;

class ILvUpgradeSkill : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> frame;
  engine::Ref<engine::Text> textDescription;

  const std::shared_ptr<const LevelUpUpgradeAsset>& levelUpUpgradeAsset() const { return asset_; }
  /// Keeps the card, shows its icon, grade frame and first buff's text, and sets the scale to 0.
  void setData(std::shared_ptr<const LevelUpUpgradeAsset> asset);
  void setMarkerBest(bool isBest);
  void stopTweens();
  /// The press effect: scale 0.95 in 0.1 s.
  void showSelectedAnimation();
  /// Bound to the card's button: hands the card to the open level-up popup.
  void onClick();

 private:
  std::shared_ptr<const LevelUpUpgradeAsset> asset_;
};

}  // namespace game
