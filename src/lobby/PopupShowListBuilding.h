#pragma once
// PopupShowListBuilding: the ten-draw. It draws the buildings (each the grade, then an owned type),
// reveals them one by one in a grid, and on a tap hands the very list it drew to the exchange list
// and closes. The back key does nothing.
#include <memory>
#include <vector>

#include "data/BuildingSpawn.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/Popup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One revealed cell of the ten-draw.
class IlvBuildingSpawn : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> frame;
  engine::Ref<engine::Text> textLevel;

  void setData(BuildingType buildingType, QualityGrade qualityGrade, int levelBuilding);
  static IlvBuildingSpawn& build(engine::Transform& parent);
};

class PopupShowListBuilding : public Popup {
 public:
  using BuildingList = std::shared_ptr<std::vector<BuildingSpawn>>;
  /// Seconds between two revealed cells.
  static constexpr float revealStepSeconds = 0.09f;

  engine::Ref<engine::Transform> gridLayout;

  void setData(int countBuilding);
  /// Clears the list and draws count buildings into it.
  void setUpListBuildingSpawn(int count);
  /// Opens the exchange list with the drawn list and closes.
  void onClick();
  bool onBackPress() override { return false; }
  const BuildingList& listBuildingSpawn() const { return list_; }

  static void buildTemplate(PopupShowListBuilding& popup);

 private:
  engine::Routine reveal();
  engine::Routine showReward(BuildingSpawn entry);

  BuildingList list_ = std::make_shared<std::vector<BuildingSpawn>>();
};

}  // namespace game
