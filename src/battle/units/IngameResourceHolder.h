#pragma once
// IngameResourceHolder: the battle scene's holder of shared scene references: where spawned units,
// the stage map, pickups and enemy pools go, the enemy-pool template, and the top-level objects a
// return to a kept battle scene switches back on.
#include <string>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"

namespace game {

class IngameResourceHolder : public SingletonBehaviour<IngameResourceHolder> {
 public:
  engine::Ref<engine::Transform> gameplayContainer;
  engine::Ref<engine::Transform> enemyContainer;
  /// Copied once per enemy id; a plain pool is made when the scene gives none.
  engine::Asset<engine::Template> enemyPoolTemplate;
  /// Names of the top-level objects switched back on when the battle scene becomes active again.
  std::vector<std::string> rootName;
};

}  // namespace game
