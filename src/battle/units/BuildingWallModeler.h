#pragma once
// BuildingWallModeler: a building modeler for the wall ring that keeps a list of segment objects of
// its own (laid out on its template) and pops those in one after another.
#include <vector>

#include "battle/units/BuildingModeler.h"

namespace game {

class BuildingWallModeler : public BuildingModeler {
 public:
  /// Each listed segment's pop-in starts this much later than the one before, seconds.
  static constexpr float appearanceStagger = 0.03f;

  /// The segment objects of the template, in pop-in order.
  std::vector<engine::Ref<engine::SceneObject>> listSegment;
  engine::Ref<engine::SceneObject> holder;

  /// Each listed segment from scale 0 to 1 in 0.3 s (OutBack), 0.03 s x its index later, on engine
  /// time; each tween ends with its segment.
  void showAppearanceEffect() override;
};

}  // namespace game
