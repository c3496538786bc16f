#pragma once
// The stage chooser of the world page: a snapping carousel of the 27 stages with arrows and a
// title line. Settling on a cell selects (and saves) that stage; locked stages can be selected and
// the play button refuses them. PopupListStage is the same list as a popup with a select button;
// it is registered but nothing in the lobby opens it.
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/io/Template.h"
#include "ui/PopupSingleton.h"
#include "ui/ScrollIntCtrl.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ILvStageRelic;
class ItemNode;
class StageAsset;

class ItemStageInfo : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textStageName;
  /// The stage's number, large on the cell.
  engine::Ref<engine::Text> textStageNumber;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::SceneObject> markerLocked;
  engine::Ref<engine::SceneObject> markerSelected;
  engine::Ref<engine::Transform> layoutListRelic;

  int stageIndex = 0;
  std::shared_ptr<const StageAsset> stageAsset;

  void setStage(int index, bool isLocked);
  void setIsSelected(bool isSelected);
  /// Asks the world page's list to move here.
  void onClick();
};

class ScrollIntListStageCtrl : public ScrollIntCtrl<ItemStageInfo> {
 protected:
  void awake() override {
    SetScale(0.9f, 1);
    ScrollIntCtrl<ItemStageInfo>::awake();
  }
};

class UiLobbyListStage : public SingletonBehaviour<UiLobbyListStage> {
 public:
  engine::Ref<engine::Transform> scrollChild;
  engine::TemplateOf<ItemStageInfo> itemTemplate;
  engine::Ref<ScrollIntListStageCtrl> scrollRect;
  engine::Ref<engine::SceneObject> arrowLeft;
  engine::Ref<engine::SceneObject> arrowRight;
  engine::Ref<engine::Text> textStageName;
  engine::TemplateOf<ILvStageRelic> stageRelicTemplate;
  engine::Ref<engine::SceneObject> buttonPlay;

  bool isMoving = false;
  int stageCount = 27;
  int reachedIndex = 0;
  int selectedIndex = 0;
  std::shared_ptr<const StageAsset> selectedStage;
  engine::Ref<ItemStageInfo> selectedItem;
  bool isReady = false;

  void moveTo(int index);
  void onClickButtonArrowLeft();
  void onClickButtonArrowRight();
  void onStageSettled(int index, ItemStageInfo& item);

 protected:
  void start() override;

 private:
  engine::Routine setUp();
  void writeTitle();
};

class PopupListStage : public PopupSingleton<PopupListStage> {
 public:
  engine::Ref<engine::Transform> groupTitle;
  engine::Ref<ItemNode> nodeSelect;
  engine::Ref<ItemNode> nodeUnlock;
  engine::Ref<engine::Transform> scrollChild;
  engine::Ref<ScrollIntListStageCtrl> scrollRect;
  engine::TemplateOf<ItemStageInfo> itemTemplate;
  engine::Ref<engine::Text> textLocked;
  engine::Ref<engine::Text> textTitle;

  int stageCount = 27;
  int reachedIndex = 0;
  int focusedIndex = 0;

  void onClickButtonSelect() { onSelectChapter(focusedIndex); }
  void onSelectChapter(int chapter);
  void onSettled(int index);

 protected:
  void start() override;
  void onPopupAction(PopupState state) override;

 private:
  void scaleTitle(float to);
};

}  // namespace game
