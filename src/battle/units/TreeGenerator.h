#pragma once
// TreeGenerator: beside the StageMap on every map template. At authoring time generate lays out the
// tree grid and the flags of the template (the result is the template). At battle time, when the
// battle reports itself initialised, it places the stage's uncollected hidden relics and its
// treasure chests, clearing the trees around each relic.
#include <vector>

#include "core/BattleEvents.h"
#include "core/IEventListener.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"

namespace game {

class TreeGenerator : public engine::Behaviour, public IEventListener<OnGameInitializedEvent> {
 public:
  /// The map's radius, in world units.
  float radius = 0;
  /// Column and row spacing of the tree grid.
  float rangeX = 1;
  float rangeY = 1;
  /// Corners of the rectangle around the base that stays free of trees.
  engine::Ref<engine::Transform> centerRectTopLeft;
  engine::Ref<engine::Transform> centerRectBottomRight;
  engine::Asset<engine::Template> treeTemplate;
  engine::Ref<engine::Transform> treeContainer;
  engine::Asset<engine::Template> flagTemplate;
  /// Parent of every placed item.
  engine::Ref<engine::Transform> itemContainer;
  int numFlag = 0;
  float flagArrangementAngle = 0;
  engine::Asset<engine::Template> chestTemplate;
  int numChest = 0;
  float chestArrangementAngle = 0;
  engine::Asset<engine::Template> relicTemplate;
  /// The stage whose relic list is used.
  int stageId = 0;

  /// Authoring: clear, the tree grid and the flags.
  void generate();
  /// Destroys every tree and item at once, last child first.
  void clear();
  /// The grid within the radius, outside the base rectangle (strictly inside stays free), about
  /// one cell in ten left empty; the new list becomes the map's tree list.
  void generateTrees();
  void placeFlags();
  void placeHiddenRelics();
  void placeChests();
  /// Destroys the trees strictly inside the rectangle of half sizes (w, h) centred half a unit
  /// below point, and drops them from the map's list.
  void clearTreesInRect(engine::Vector3 point, float w, float h);
  void onEvent(OnGameInitializedEvent e) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Vector3 origin() const;
  engine::Ref<engine::SceneObject> placeItem(const engine::Asset<engine::Template>& tpl, engine::Vector3 position);
};

}  // namespace game
