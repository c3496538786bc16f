#pragma once
// The result screen's reward widgets that no screen opens or fills yet: the reward list with its
// doubled payout (PanelResultReward), one reward tile that pops in (ItemResultReward), the card
// of a hero (ILvResultHero) and the victory popup whose rewards only fly (PopupBattleVictory).
#include <memory>
#include <vector>

#include "data/config/PackageItem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/io/Template.h"
#include "ui/Popup.h"

namespace engine {
class Image;
class Text;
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

/// Shows 80 coins and 20 diamonds per round reached; its close flies the coins, then 0.3 s later
/// the diamonds, whose landing runs the callback. It grants nothing itself.
class PopupBattleVictory : public Popup {
 public:
  using Popup::Close;
  static constexpr int COINS_PER_ROUND = 80;
  static constexpr int DIAMONDS_PER_ROUND = 20;
  static constexpr float DIAMOND_DELAY = 0.3f;

  engine::Ref<engine::Text> textCoin;
  engine::Ref<engine::Text> textDiamond;

  void setData(std::function<void()> callback);
  void onClick();
  int coins() const { return coins_; }
  int diamonds() const { return diamonds_; }

  static void buildTemplate(PopupBattleVictory& popup);

 private:
  std::function<void()> callback_;
  int coins_ = 0;
  int diamonds_ = 0;
};

}  // namespace game
