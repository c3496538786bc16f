#pragma once
// One row of the hero unlock ladder: a hero offered for gold once its stage is reached. Rows are
// bought strictly in order; a row is claimed, buyable (the next one, its stage reached) or locked
// (a silhouette). The buy button is interactable only when the gold covers the price, and the
// handler pays without testing again: it switches the row to claimed in the same call, so a second
// tap finds no button.
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class SkeletonGraphic;
}

namespace game {

class ButtonText;
class HeroUnlockingAsset;
class ItemResource;

class ItemUnlockHero : public engine::Behaviour {
 public:
  /// One placeholder: the required stage.
  std::string requiredStagePattern;
  engine::Ref<engine::Transform> heroContainer;
  /// Not used.
  engine::Ref<engine::Transform> layerExtraPackage;
  /// One per package item, in order; more package items than widgets are not shown.
  std::vector<engine::Ref<ItemResource>> listItemResource;
  engine::Ref<engine::Text> textRequiredStage;
  engine::Ref<ButtonText> buttonUnlock;
  engine::Ref<engine::SceneObject> markerClaimed;
  engine::Ref<engine::Text> nameHero;
  engine::Ref<engine::Text> textPrice;

  /// Fills the row from ladder entry itemIndex and evaluates it.
  void setData(int itemIndex);
  /// State, price text and preview tint.
  void updateUi();
  /// The buy button's handler.
  void onClickBuyHero();

  int itemIndex() const { return itemIndex_; }
  const HeroUnlockingAsset* unlockingAsset() const { return unlockingAsset_; }
  void setUnlockingAsset(const HeroUnlockingAsset* asset) { unlockingAsset_ = asset; }
  const BigNumber& price() const { return price_; }
  engine::SkeletonGraphic* previewGraphic() const { return previewGraphic_.get(); }
  bool isLit() const { return isLit_; }

 protected:
  void onEnable() override;

 private:
  int itemIndex_ = 0;
  const HeroUnlockingAsset* unlockingAsset_ = nullptr;
  BigNumber price_;
  engine::Ref<engine::SkeletonGraphic> previewGraphic_;
  bool isLit_ = false;
};

}  // namespace game
