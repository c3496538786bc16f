#pragma once
// One row of the talent tree (ILvTalent): a left talent, an optional right talent, the stage label
// and the lines to the next row; and one talent of a row (ILvTalentSingle) with its owned look,
// icon and red dot. The left talent can be paid once the reached stage meets the row's rule, the
// right one once the left is owned too. The red dot compares diamonds, whatever the price names.
#include <memory>

#include "data/config/TalentAsset.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/INotificationHolder.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ItemNode;

class ILvTalentSingle : public engine::Behaviour, public INotificationHolder {
 public:
  engine::Ref<ItemNode> nodeBgActive;
  engine::Ref<engine::SceneObject> redNotice;
  engine::Ref<engine::Image> icon;

  void setRedNotice(bool isEnabled);
  /// Owned: the active background; not owned: the icon greyed.
  void setUnlockedLook(bool owned);
  /// Both answer whether the red dot is showing.
  bool hasNotification() const override;
  bool isNotificationEnabled() const override { return hasNotification(); }
  void refreshNotification() override {}
};

class ILvTalent : public engine::Behaviour {
 public:
  engine::Ref<ILvTalentSingle> itemLeft;
  engine::Ref<ILvTalentSingle> itemRight;
  engine::Ref<engine::SceneObject> groupLine;
  engine::Ref<engine::Text> textWave;
  engine::Ref<engine::Image> lineLeft;
  engine::Ref<engine::Image> lineRight;
  std::shared_ptr<const TalentAsset> talentAsset;
  bool canPayLeft = false;
  bool canPayRight = false;

  /// Fills the row from the asset; available gates the left talent.
  ILvTalent& setRow(std::shared_ptr<const TalentAsset> asset, bool available);
  /// The line to the next row (and its right half when the row has a right talent) and the stage label.
  ILvTalent& setLine(bool showLine);
  void onClickLeft();
  void onClickRight();
};

}  // namespace game
