#pragma once
// PopupLevelUpUpgradeSkill: the level-up choice. It draws a few upgrade cards from the catalogue,
// marks the best, offers one re-draw paid by a rewarded ad, and on a pick records the card in the
// run's ledger and, as the content shrinks away, rebuilds the unit stats the card touches. The
// back key does nothing. A pool smaller than the card widgets fills the cards it can and hides the
// rest; an empty pool closes the popup at once, so the battle resumes.
#include <memory>
#include <vector>

#include "data/config/BuildingType.h"
#include "engine/core/Ref.h"
#include "ui/PopupSingleton.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

class ILvUpgradeSkill;
class LevelUpUpgradeAsset;

using LevelUpCard = std::shared_ptr<const LevelUpUpgradeAsset>;

class PopupLevelUpUpgradeSkill : public PopupSingleton<PopupLevelUpUpgradeSkill> {
 public:
  /// The card widgets, in screen order.
  std::vector<engine::Ref<ILvUpgradeSkill>> listItem;
  engine::Ref<engine::Button> buttonRefreshAd;
  /// Holds the content; shrinks to 0 on a pick.
  engine::Ref<engine::Transform> scaler;
  std::vector<LevelUpCard> listAvailableUpgrade;
  bool isRefreshUsed = false;
  LevelUpCard bestAsset;

  /// What decides the pool, read from the run and the saved progress.
  struct PoolRules {
    bool rangeWeaponUnlocked = false;
    bool petUnlocked = false;
    std::vector<BuildingType> unlockedBuildingTypes;
    std::vector<LevelUpCard> picked;
    bool testLevelUpgrade = false;
    std::vector<int> listLevelUpgradeForTest;
  };
  /// The candidate pool over catalogue (a list: a card meeting two rules is in it twice).
  static std::vector<LevelUpCard> buildPool(const std::vector<LevelUpCard>& catalogue, const PoolRules& rules);
  /// Among the sample's highest grade, the card first in catalogue.
  static LevelUpCard calculateBestAsset(const std::vector<LevelUpCard>& sample, const std::vector<LevelUpCard>& catalogue);

  /// Builds the pool, draws the cards and scales them in (an empty pool closes the popup).
  void setData();
  void onClickButtonRefreshAd();
  /// The first tap of an opening picks; later ones are ignored.
  void onClickItem(ILvUpgradeSkill& item);
  bool onBackPress() override { return false; }

  /// The template: a title, three cards in a row and the re-draw button.
  static void buildTemplate(PopupLevelUpUpgradeSkill& popup);
  /// The stats a picked card changes, rebuilt on the units (and the hp a ReduceCurrentHp buff takes).
  static void applyCard(const LevelUpUpgradeAsset& card);

 private:
  void setUpListAvailableUpgradeSkill();
  void showUpgradeCards();
  bool picked_ = false;
};

}  // namespace game
