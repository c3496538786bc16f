#pragma once
// The result screen's reward widgets that no screen opens or fills yet: the reward list with its
// doubled payout (PanelResultReward), one reward tile that pops in (ItemResultReward) and the card
// of a hero (ILvResultHero).
#include <memory>
#include <vector>

#include "data/config/PackageItem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/io/Template.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

class HeroAsset;
class ILvPackageReward;
class ItemResource;

class PanelResultReward : public engine::Behaviour {
 public:
  static constexpr float ITEM_INTERVAL = 0.2f;
  static constexpr float DOUBLE_INTERVAL = 0.15f;

  engine::TemplateOf<ILvPackageReward> itemRewardTemplate;
  engine::Ref<engine::Transform> layoutItemReward;
  std::vector<engine::Ref<ILvPackageReward>> listItemReward;

  /// After 0.2 s (engine time), one row per item, 0.2 s apart.
  void showReward(std::vector<PackageItem> listReward);
  /// Each row whose item is in the additional list is claimed once more, 0.15 s apart.
  void showDoubleReward(std::vector<PackageItem> listAdditionalReward);

 private:
  engine::Routine showRewardRoutine(std::vector<PackageItem> listReward);
  engine::Routine showDoubleRewardRoutine(std::vector<PackageItem> listAdditionalReward);
};

class ItemResultReward : public engine::Behaviour {
 public:
  static constexpr float POP_SCALE = 1.5f;
  static constexpr float POP_DURATION = 0.5f;

  engine::Ref<engine::Transform> iconHolder;

  /// The reward type's tile under iconHolder with the amount; the item pops from 1.5 to 1.
  void setData(const PackageItem& reward);
  const engine::Ref<ItemResource>& resourceItem() const { return resourceItem_; }

 private:
  PackageItem packageItem_;
  engine::Ref<ItemResource> resourceItem_;
};

class ILvResultHero : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> imageCard;
  void setData(const std::shared_ptr<const HeroAsset>& heroAsset);
};

}  // namespace game
