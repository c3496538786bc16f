#pragma once
// IngameResourceHolder: the battle scene's holder of shared scene references: where spawned units,
// the stage map, pickups, probes and enemy pools go, the enemy-pool template, the pools of the
// death effect and of the tree-root sprites, and the top-level objects a return to a kept battle
// scene switches back on.
#include <map>
#include <string>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "data/config/QualityGrade.h"
#include "data/config/ResourceRef.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"

namespace game {

class ObjectPooler;
class ObjectPoolerInactive;

class IngameResourceHolder : public SingletonBehaviour<IngameResourceHolder> {
 public:
  /// Names of the top-level objects switched back on when the battle scene becomes active again.
  std::vector<std::string> rootName;
  /// Parent of the stage map and the units.
  engine::Ref<engine::Transform> gameplayContainer;
  /// Not read.
  engine::Ref<engine::Transform> mapSpawnPoint;
  /// Grade to colour, read by the hero preview item.
  std::map<QualityGrade, engine::Color> mapGradeColor;
  /// Grade to frame, read by the upgrade-card item.
  std::map<QualityGrade, SpriteRef> mapFrameGradeLevelUpUpgrade;
  /// Copied once per enemy id; a plain pool is made when the scene gives none.
  engine::Asset<engine::Template> enemyPoolTemplate;
  /// The pool of the enemies' death effect; a copy plays once and switches itself off (its
  /// particle's stop action), which hands it back to an inactive-kind pool.
  engine::Ref<ObjectPooler> effectDie;
  /// The roots felled trees leave, kept under the pool's own depot.
  engine::Ref<ObjectPoolerInactive> spriteTreeRoot;
  engine::Ref<engine::Transform> enemyContainer;
  /// Parent of the movement probes.
  engine::Ref<engine::Transform> movProbeContainer;
};

}  // namespace game
