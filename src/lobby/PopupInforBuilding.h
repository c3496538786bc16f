#pragma once
// PopupInforBuilding: the equipped building of an owned type (level, name, grade frame and icon,
// hit points, second stat), moved next to the card that was tapped.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BuildingAsset;

class PopupInforBuilding : public Popup {
 public:
  /// The moved layer sits at the card's x and this many times its y.
  static constexpr float verticalFactor = 2.7f;

  engine::Ref<engine::Image> frame;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textStatFirst;
  engine::Ref<engine::Text> textStatSecond;
  engine::Ref<engine::Transform> positioningLayer;

  void setData(const BuildingAsset& buildingAsset, engine::Vector2 refPosition);

  static void buildTemplate(PopupInforBuilding& popup);
};

/// PopupDropRateBuilding: the chances behind the hammer draws, one line per grade and one per type
/// of the stored tables, filled when it is first started.
class PopupDropRateBuilding : public Popup {
 public:
  std::vector<engine::Ref<engine::Text>> listTextGradeRate;
  std::vector<engine::Ref<engine::Text>> listTextBuildingType;

  void fill();
  static void buildTemplate(PopupDropRateBuilding& popup);

 protected:
  void start() override { fill(); }
};

}  // namespace game
