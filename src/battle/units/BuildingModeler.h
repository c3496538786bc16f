#pragma once
// BuildingModeler: loads a building's model by its type and grade under the container, draws it in
// the order of the modeler's height on the map, and pops it in when asked. The wall ring's modeler
// builds on it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/units/GenericModeler.h"
#include "data/config/BuildingType.h"

namespace game {

class BuildingModeler : public GenericModeler {
 public:
  /// Loads nothing.
  bool isInvisible = false;
  /// Pops each loaded model in.
  bool withAppearanceEffect = false;

  static constexpr float appearanceDuration = 0.3f;

  /// The resource path parts of a building model: [folder, type, id] for the barracks and the
  /// wall, [map folder, folder, type, id] for the other types.
  static std::vector<std::string> getModelPath(BuildingType buildingType, std::string_view id);

  /// loadBuildingModel at pos (world).
  virtual engine::Ref<engine::SceneObject> loadBuildingModelNSetPos(BuildingType buildingType, int level,
                                                                    engine::Vector3 pos);
  /// loadBuildingModel with the grade as decimal text.
  virtual engine::Ref<engine::SceneObject> loadBuildingModel(BuildingType buildingType, int level);
  /// Nothing when invisible; else a new copy of the model, sorted by the modeler's height, popped
  /// in when withAppearanceEffect.
  virtual engine::Ref<engine::SceneObject> loadBuildingModel(BuildingType buildingType, std::string_view id);
  /// The container's scale from 0 to 1 in 0.3 s, overshooting (OutBack), on engine time; the tween
  /// ends with the modeler's object.
  virtual void showAppearanceEffect();

 private:
  engine::Ref<engine::SceneObject> loadModel(BuildingType buildingType, std::string_view id,
                                             std::optional<engine::Vector3> pos);
};

}  // namespace game
