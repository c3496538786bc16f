#pragma once
// PanelInforBuilding: the stat panel of one building type, showing either the equipped building or
// a newly drawn one (level, grade frame and icon, hit points, second stat, power), and on the new
// side the up/down differences from the equipped one.
#include "core/BigNumber.h"
#include "data/config/BuildingType.h"
#include "data/config/QualityGrade.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ItemNode;

class PanelInforBuilding : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> frame;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> textName;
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

  int levelNewBuilding() const { return levelNewBuilding_; }
  const BigNumber& hpNewBuilding() const { return hpNewBuilding_; }
  const BigNumber& hpCurrentBuilding() const { return hpCurrentBuilding_; }
  const BigNumber& newStatSecond() const { return newStatSecond_; }
  const BigNumber& currentStatSecond() const { return currentStatSecond_; }

  /// Draws a new level for grade (also on the equipped side, where it is not shown), computes both
  /// sides and shows the new one when newBuilding, else the equipped one.
  void setData(BuildingType buildingType, QualityGrade qualityGrade, bool newBuilding);
  /// Shows each comparison group when the two sides differ, up or down, with the signed size.
  void compareCurrentBuilding();
  void setActiveGroupStat(bool isActive);

  /// Builds the panel's views under parent and wires them; returns the panel.
  static PanelInforBuilding& build(engine::Transform& parent, const char* name);

 private:
  int levelNewBuilding_ = 0;
  BigNumber hpNewBuilding_;
  BigNumber hpCurrentBuilding_;
  BigNumber newStatSecond_;
  BigNumber currentStatSecond_;
};

}  // namespace game
