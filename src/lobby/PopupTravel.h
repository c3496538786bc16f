#pragma once
// The travel popup: every stage in one list grouped by map, a header row with the map's name
// before the first stage of each map. A stage row shows its number, the stage's picture once the
// stage is reached (a locked look before), a completed mark and the VIP and special marks of the
// stage's level. Rows carry no action; they are built once, from the progress at that moment.
#include <memory>
#include <string_view>
#include <vector>

#include "data/StageInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"
#include "ui/Popup.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class BackgroundImageLoader;
class LevelAsset;
class MarkerManager;

class ILvTravel : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> groupCountry;
  engine::Ref<engine::Text> textCountry;
  engine::Ref<engine::SceneObject> groupUnlocked;
  engine::Ref<engine::SceneObject> groupLocked;
  engine::Ref<engine::SceneObject> markerCompleted;
  engine::Ref<engine::SceneObject> markerVip;
  engine::Ref<engine::SceneObject> markerSpecial;
  engine::Ref<BackgroundImageLoader> imageLoader;

  std::shared_ptr<const LevelAsset> levelAsset;
  StageInfo stageInfo;
  engine::Ref<MarkerManager> markerManager;
  bool isCompleted = false;
  bool isHeader = false;

  void setHeader(std::string_view mapName);
  void setStage(std::shared_ptr<const LevelAsset> level, const StageInfo& info);
  void showGroup(const engine::Ref<engine::SceneObject>& group);
  void onClick() {}
};

class PopupTravel : public Popup {
 public:
  engine::TemplateOf<ILvTravel> itemTemplate;
  std::vector<engine::Ref<engine::Transform>> listItemHolder;
  std::vector<engine::Ref<ILvTravel>> items;

 protected:
  void start() override;

 private:
  ILvTravel* createRow();
};

/// The popup's template and its row.
void registerTravel();

}  // namespace game
