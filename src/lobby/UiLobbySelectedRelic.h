#pragma once
// The selected-relic panel of the relic page: one relic's name, icon, card bar and effect, a
// preview of the effect at other levels (never below the relic's own level, at most 20), and the
// equip into the first free formation slot or the unequip. Nothing in the game fills it:
// setData is its entry, and the relic page offers the info popup instead.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ItemNode;
class RelicAsset;
class UiLobbyEquippedRelic;
class UiSliderReservedCard;

/// The effect preview: a level line and the relic's effect text at that level.
class UiLobbyRelicStat : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textEffect;
  engine::Ref<engine::Text> textLevel;

  int level() const { return level_; }
  void simulate(const RelicAsset* relicAsset, int level);

 private:
  int level_ = 0;
};

class UiLobbySelectedRelic : public engine::Behaviour {
 public:
  static constexpr int maxLevel = 20;
  static constexpr float toastLifetime = 1.5f;

  /// The panel made last; empty once it is destroyed.
  static engine::Ref<UiLobbySelectedRelic> instance();

  /// Not used by the panel.
  engine::Ref<engine::SceneObject> markerQualityGrade;
  engine::Ref<engine::Text> textName;
  engine::Ref<UiSliderReservedCard> sliderReservedCard;
  engine::Ref<engine::Image> iconRelic;
  engine::Ref<ItemNode> nodeUnlocked;
  engine::Ref<engine::Button> buttonUpgrade;
  engine::Ref<engine::Button> buttonUnlock;
  engine::Ref<ItemNode> nodeButtonEquip;
  engine::Ref<UiLobbyRelicStat> uiStat;
  engine::Ref<engine::SceneObject> buttonSimulateNext;
  engine::Ref<UiLobbyEquippedRelic> uiEquippedRelic;

  const RelicAsset* relicAsset() const { return relicAsset_; }
  int currentLevel() const { return currentLevel_; }

  void setData(const RelicAsset* relicAsset);
  void onClickButtonEquip();
  void onClickButtonUnequip();
  void onClickButtonUpgrade();
  void onClickButtonUnlock();
  void onClickButtonSimulatePrevLevel();
  void onClickButtonSimulateNextLevel();
  void onClickButtonResetLevel();

 protected:
  void awake() override;
  void onEnable() override;

 private:
  void refresh();
  void showLevel(int level);

  const RelicAsset* relicAsset_ = nullptr;
  int currentLevel_ = 0;
};

}  // namespace game
