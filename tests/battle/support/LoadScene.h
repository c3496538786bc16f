#pragma once
// The objects of the battle's worst frame (BattleLoad) as plain scene objects: every unit, tree,
// projectile and explosion with its colliders and child objects, tagged and layered as the
// battle's templates are, and nothing else. The battle frame benchmark puts the battle fakes on
// these same shapes; the engine frame benchmark moves them with one plain behaviour.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game::testing {

/// Tags of the load's colliders.
inline constexpr const char* enemyTag = "Enemy";
inline constexpr const char* allyTag = "Ally";
inline constexpr const char* treeTag = "Tree";

/// Builds each kind of object under parent (or at the scene's root).
struct LoadShapes {
  /// Root: tagged body trigger. Children: "Life"; "Attacker" > "Weapon" > "Rotor" >
  /// "MeleeCollider" (a trigger ahead of the rotor, switched off); "Detector" (a trigger).
  static engine::SceneObject& enemy(engine::Vector3 position, engine::Transform* parent = nullptr);
  /// Root: tagged body trigger. Children: "Life"; "Attacker" > "Weapon" (the detection trigger).
  static engine::SceneObject& shooter(engine::Vector3 position, engine::Transform* parent = nullptr);
  /// Root: tagged body trigger. Children: "Life"; "Attacker" > "Weapon" > "MeleeCollider" (shown).
  static engine::SceneObject& pet(engine::Vector3 position, engine::Transform* parent = nullptr);
  /// A tagged static collider with a "Life" child.
  static engine::SceneObject& tree(engine::Vector3 position, engine::Transform* parent = nullptr);
  /// A small trigger on the projectile layer.
  static engine::SceneObject& projectile(engine::Transform* parent = nullptr);
  /// A wider trigger on the projectile layer.
  static engine::SceneObject& explosion(engine::Transform* parent = nullptr);
};

/// The parts of a unit shape found by name.
engine::SceneObject& childNamed(engine::SceneObject& root, std::initializer_list<const char*> path);

}  // namespace game::testing
