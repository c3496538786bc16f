#pragma once
// The map tests' fixture: a running battle with the real stage map, building assets for the slot
// types, and small pieces built in code the way the map templates build them: trees, slots, the
// home and the hero's body, each tagged and layered as in play. Also the benchmark's map scene.
#include <memory>

#include "battle/support/BattleFixture.h"
#include "battle/units/BuildingHome.h"
#include "battle/units/MapBuilding.h"
#include "battle/units/MapTree.h"
#include "battle/units/StageMap.h"
#include "data/config/AssetRef.h"
#include "data/config/BuildingType.h"
#include "engine/core/Math.h"

namespace engine {
class WorldText;
}

namespace game::testing {

/// The construction cost of every slot asset, and the home's hit points.
inline constexpr float slotCost = 10;
inline constexpr float homeHp = 100;

/// Building assets for Fort, GoldMine, Bonfire and Home, put into the running content.
void addBuildingAssets();
/// The registry's building asset of that type.
AssetRef<BuildingAsset> assetOf(BuildingType type);
/// A tree as the map template makes it: tagged trigger on the tree layer, a "Life" child, a rotor
/// with the sprite.
MapTree& makeTree(engine::Vector3 position, engine::Transform* parent = nullptr);
/// A slot: the building with a trigger body, a "Slot" collider child with the tap listener, a
/// "Life" child, the texts and the construction site.
MapBuilding& makeSlot(BuildingType type, engine::Vector3 position);
/// The same slot with the building that add puts on its root.
MapBuilding& makeSlotWith(BuildingType type, engine::Vector3 position, MapBuilding& (*add)(engine::SceneObject&));
/// The real home with its collider and life.
BuildingHome& makeRealHome(engine::Vector3 position);
/// A building's object with its "Life" child.
engine::SceneObject& makeBuildingObject(const char* name);
/// The model of a building type at a grade, at its modeler path: a building animation model over a
/// skeleton with an idle and an attack clip; a wall segment is also the wall-tagged body enemies
/// strike.
void registerBuildingModel(BuildingType type, int grade);
/// The hero's body: a tagged trigger on the hero layer.
engine::SceneObject& makeHeroBody(engine::Vector3 position);

class MapFixture : public BattleFixture {
 protected:
  void SetUp() override;
  /// The battle with its clock running, its map armed for stage 1 (the real loadStage over the
  /// fake map).
  StageMap& startMap();
};

}  // namespace game::testing
