#pragma once
// One stat row of the hero info popup (1 attack, 2 defense, 3 hp): its level against the cap the
// hero's level puts on it (min(5 x level, 20)). A level-up takes no stones; the batch level-up
// goes straight to the cap and saves once. The node shows 0 not owned, 1 can level, 2 at the cap.
#include "battle/StatType.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Image;
}

namespace game {

class HeroAsset;
class ItemNode3;

class ILvHeroEquipment : public engine::Behaviour {
 public:
  int statBuff = 1;
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::Text> textValueBuff;
  engine::Ref<engine::Text> textLevelRequireToLevelUp;
  engine::Ref<ItemNode3> nodeUpgrade;
  /// Not written.
  engine::Ref<engine::Text> textPrice;
  engine::Ref<engine::Image> iconCurrency;

  void setData(const HeroAsset* heroAsset);
  void updateUi();
  void onClickLevelUp();
  /// Levels the stat up to its cap in one write; nothing at or above it.
  void onClickBatchLevelUp();

  const HeroAsset* heroAsset() const { return heroAsset_; }
  bool isOwned() const { return isOwned_; }
  int level() const { return level_; }
  int maxLevel() const { return maxLevel_; }
  float valueBuff() const { return valueBuff_; }
  int stonePrice() const { return stonePrice_; }

 protected:
  void onEnable() override;

 private:
  StatType stat() const { return static_cast<StatType>(statBuff); }
  void refreshOwned();
  void refreshLevels();
  void refreshNodeState();
  void levelUp();

  const HeroAsset* heroAsset_ = nullptr;
  bool isOwned_ = false;
  int level_ = 0;
  int maxLevel_ = 0;
  float valueBuff_ = 0;
  int stonePrice_ = 0;
};

}  // namespace game
