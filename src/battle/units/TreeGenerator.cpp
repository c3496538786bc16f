/*
 * Places trees, flags, relics and chests around the position of its own object, at distances
 * scaled by the radius. Generation has a fixed order: clear empties both containers, the grid
 * replaces the tree list of the StageMap on the same object, and the flags then cut gaps into that
 * list. Flags have to follow the trees because the clearing works on that list alone. On the
 * battle's initialised event relics cut their gaps in the same way, and then chests are added,
 * which leave the trees standing.
 */
#include "battle/units/TreeGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleSession.h"
#include "battle/units/ItemMapRelic.h"
#include "battle/units/MapTree.h"
#include "battle/units/StageMap.h"
#include "battle/units/Texts.h"
#include "core/EventListenerExtensions.h"
#include "core/RMaths.h"
#include "data/RelicProgressData.h"
#include "data/StageProgressData.h"
#include "data/config/StageAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

namespace {

// Distance and clearing sizes are fractions of the radius: at radius 10 a flag stands 7.95 from
// the centre, in a clearing 1 wide and 1.6 high.
constexpr float flagDistance = 0.795f;
constexpr float clearHalfWidth = 0.05f;
constexpr float clearHalfHeight = 0.08f;
constexpr float emptyCellChance = 0.1f;
constexpr float gridMargin = 10;

engine::Vector2 xy(engine::Vector3 v) { return {v.x, v.y}; }

/// Destroys every child of container at once, last child first.
void destroyChildren(engine::Transform* container) {
  if (!container) return;
  // Counting down keeps the indices still to be visited valid, since a child destroyed at once
  // leaves the list and shifts those after it.
  for (int i = container->childCount() - 1; i >= 0; --i) engine::destroyImmediate(container->child(i).object());
}

}  // namespace

void TreeGenerator::onEnable() { startEventListener<OnGameInitializedEvent>(*this); }

void TreeGenerator::onDisable() { stopEventListener<OnGameInitializedEvent>(*this); }

void TreeGenerator::onEvent(OnGameInitializedEvent) {
  placeHiddenRelics();
  placeChests();
}

engine::Vector3 TreeGenerator::origin() const { return object().transform().position(); }

engine::Ref<engine::SceneObject> TreeGenerator::placeItem(const engine::Asset<engine::Template>& tpl,
                                                          engine::Vector3 position) {
  return engine::instantiate(tpl, itemContainer.get(), engine::InstantiateOptions::at(position));
}

// ---- Authoring ----------------------------------------------------------------------------------

void TreeGenerator::generate() {
  clear();
  generateTrees();
  placeFlags();
  const StageMap* map = object().getComponent<StageMap>();
  // Counted after the flags, so the trees they removed are not included.
  engine::log::info(std::string(Texts::treeGeneratorDone) + std::to_string(map ? map->listMapTree.size() : 0));
}

void TreeGenerator::clear() {
  destroyChildren(treeContainer.get());
  destroyChildren(itemContainer.get());
}

void TreeGenerator::generateTrees() {
  const engine::Vector3 p = origin();
  // Cells per side, for rows and columns alike. The margin counts cells, not world units: radius
  // 10 and rangeX 2 give 10 + 10 = 20 cells, with x running from -20 to 18 around the centre. The
  // surplus falls to the radius test below. rangeX is a divisor and must not be 0.
  const float n = radius * 2 / rangeX + gridMargin;
  // A corner that is not set counts as the world origin.
  const engine::Vector2 topLeft = centerRectTopLeft ? xy(centerRectTopLeft->position()) : engine::Vector2{};
  const engine::Vector2 bottomRight = centerRectBottomRight ? xy(centerRectBottomRight->position()) : engine::Vector2{};
  std::vector<engine::Ref<MapTree>> trees;
  for (int i = 0; static_cast<float>(i) < n; ++i) {
    for (int j = 0; static_cast<float>(j) < n; ++j) {
      if (engine::Random::value() < emptyCellChance) continue;
      const float x = p.x - rangeX * n * 0.5f + static_cast<float>(j) * rangeX;
      const float y = p.y + rangeY * n * 0.5f - static_cast<float>(i) * rangeY;
      const engine::Vector2 cell{x, y};
      // A cell exactly on the circle is dropped too.
      if ((cell - xy(p)).magnitude() >= radius || RMaths::isInsideRect(cell, topLeft, bottomRight)) continue;
      const engine::Ref<engine::SceneObject> obj =
          engine::instantiate(treeTemplate, treeContainer.get(), engine::InstantiateOptions::at({x, y, 0}));
      MapTree* tree = obj ? obj->getComponent<MapTree>() : nullptr;
      if (!tree) continue;
      tree->updateSortingOrder();
      trees.emplace_back(*tree);
    }
  }
  // clear leaves this list alone, so entries for trees it destroyed last until this assignment
  // replaces them.
  if (StageMap* map = object().getComponent<StageMap>()) map->listMapTree = std::move(trees);
}

void TreeGenerator::placeFlags() {
  const engine::Vector3 p = origin();
  for (int k = 0; k < numFlag; ++k) {
    // Even steps around the circle: 4 flags with an arrangement angle of 45 stand at 45, 135, 225
    // and 315 degrees. With no flags the loop body, and so the division, is never reached.
    const engine::Vector2 offset = RMaths::calculateOffsetByDegreeAndDistance(
        360.f / static_cast<float>(numFlag) * static_cast<float>(k) + flagArrangementAngle, radius * flagDistance);
    const engine::Vector3 at{p.x + offset.x, p.y + offset.y, p.z};
    placeItem(flagTemplate, at);
    clearTreesInRect(at, radius * clearHalfWidth, radius * clearHalfHeight);
  }
}

// ---- Battle start -------------------------------------------------------------------------------

void TreeGenerator::placeHiddenRelics() {
  const std::shared_ptr<const StageAsset> stage = StageProgressData::getStageAsset(stageId);
  if (!stage) return;
  const engine::Vector3 p = origin();
  for (int relicId : stage->listRelicId) {
    // A relic collected earlier gets neither an object nor a clearing.
    if (StageProgressData::getHiddenRelicCollected(stageId, relicId)) continue;
    const float angle = engine::Random::range(0.f, 360.f);
    // At radius 10 a relic lands 7 to 8 units out, the band that also holds the flag ring.
    const float distance = engine::Random::range(0.7f, 0.8f) * radius;
    const engine::Vector2 offset = RMaths::calculateOffsetByDegreeAndDistance(angle, distance);
    const engine::Vector3 at{p.x + offset.x, p.y + offset.y, p.z};
    const engine::Ref<engine::SceneObject> obj = placeItem(relicTemplate, at);
    if (ItemMapRelic* relic = obj ? obj->getComponent<ItemMapRelic>() : nullptr)
      relic->setData(RelicProgressData::getRelicAsset(relicId));
    clearTreesInRect(at, radius * clearHalfWidth, radius * clearHalfHeight);
  }
}

void TreeGenerator::placeChests() {
  const engine::Vector3 p = origin();
  for (int k = 0; k < numChest; ++k) {
    // Only the distance is random, 4.5 to 5.5 at radius 10; the angles are evenly spaced as for
    // the flags.
    const float distance = engine::Random::range(0.45f, 0.55f) * radius;
    const engine::Vector2 offset = RMaths::calculateOffsetByDegreeAndDistance(
        360.f / static_cast<float>(numChest) * static_cast<float>(k) + chestArrangementAngle, distance);
    placeItem(chestTemplate, {p.x + offset.x, p.y + offset.y, p.z});
  }
}

void TreeGenerator::clearTreesInRect(engine::Vector3 point, float w, float h) {
  StageMap* map = object().getComponent<StageMap>();
  if (!map) return;
  // y grows upwards, so the top edge has the larger y. For a point at 0, 0 with w 0.5 and h 0.8
  // the rectangle runs from y 0.3 down to -1.3.
  const engine::Vector2 topLeft{point.x - w, point.y + h - 0.5f};
  const engine::Vector2 bottomRight{point.x + w, point.y - h - 0.5f};
  std::vector<engine::Ref<MapTree>>& trees = map->listMapTree;
  // Destroyed at once and dropped from the list, highest index first.
  for (std::size_t i = trees.size(); i-- > 0;) {
    MapTree* tree = trees[i].get();
    // An entry whose tree is already gone is passed over and stays in the list.
    if (!tree || !RMaths::isInsideRect(xy(tree->object().transform().position()), topLeft, bottomRight)) continue;
    engine::destroyImmediate(tree->object());
    trees.erase(trees.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace game
