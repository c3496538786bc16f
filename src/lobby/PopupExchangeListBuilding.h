#pragma once
// PopupExchangeListBuilding: the ten-draw's exchange list. It shows the drawn buildings one type at
// a time beside the equipped one of that type; the player equips single entries, skips to the next
// type, or equips all. It works on the very list the draw made, taking entries out as they are
// equipped or skipped. The back key does nothing.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/BuildingSpawn.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/PopupSingleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ItemNode;
class PanelInforBuilding;

/// One offered building of the exchange list.
class IlvInforNewBuilding : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> frame;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::Text> textStatFirst;
  engine::Ref<engine::Text> textStatSecond;
  engine::Ref<engine::Text> textCombatPower;
  engine::Ref<engine::SceneObject> groupNodeHp;
  engine::Ref<engine::SceneObject> groupNodeStatSecond;
  engine::Ref<ItemNode> itemNodeUpDownHp;
  engine::Ref<engine::Text> textCompareValueHp;
  engine::Ref<ItemNode> itemNodeUpDownStatSecond;
  engine::Ref<engine::Text> textCompareValueStatSecond;
  std::optional<BuildingSpawn> buildingSpawn;

  void setData(const BuildingSpawn& spawn, std::function<void(IlvInforNewBuilding&)> equipCallback);
  /// Compares with the equipped building of the type; the differences are signed BigNumber texts.
  void compareCurrentBuilding();
  void onCLick();

  static IlvInforNewBuilding& build(engine::Transform& parent);

 private:
  std::function<void(IlvInforNewBuilding&)> equipCallback_;
};

class PopupExchangeListBuilding : public PopupSingleton<PopupExchangeListBuilding> {
 public:
  using BuildingList = std::shared_ptr<std::vector<BuildingSpawn>>;
  using Popup::Close;

  engine::Ref<engine::Transform> gridLayout;
  engine::Ref<PanelInforBuilding> panelInforBuildingCurrent;
  engine::Ref<ItemNode> nodeButtonNext;

  void setData(BuildingList listBuildingInput);
  /// Rebuilds the page of the first remaining entry's type.
  void initUi();
  void onClickButtonNext();
  /// Closes and then equips the last entry of each remaining type, with one OnEquippedBuilding.
  void onClickEquipAll();
  bool onBackPress() override { return false; }

  const BuildingList& listInput() const { return listInput_; }
  const std::vector<BuildingSpawn>& currentGroup() const { return currentGroup_; }
  /// One choice per remaining type, in order of first appearance: its last entry with a positive
  /// value.
  std::vector<BuildingSpawn> getListBuildingBest() const;

  static void buildTemplate(PopupExchangeListBuilding& popup);

 private:
  void equipOne(IlvInforNewBuilding& item);

  BuildingList listInput_ = std::make_shared<std::vector<BuildingSpawn>>();
  std::vector<BuildingSpawn> currentGroup_;
};

}  // namespace game
