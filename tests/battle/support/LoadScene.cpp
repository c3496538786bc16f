/*
 * Builds the benchmark's units, trees, projectiles and explosions as bare hierarchies of scene
 * objects carrying circle colliders. The three unit kinds start from one shared root and then hang
 * their weapon parts below it, while the other shapes make their own root. Sizes and layers come
 * from the load constants, so a change there reaches the shapes that use them. The child names
 * given here are also the keys by which childNamed finds a part again, so renaming one breaks the
 * lookups that use it.
 */
#include "battle/support/LoadScene.h"

#include <stdexcept>
#include <string>

#include "battle/support/BattleLoad.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/TriggerBody2D.h"

namespace game::testing {

namespace {

engine::SceneObject& child(engine::SceneObject& parent, const char* name, int layer) {
  engine::SceneObject& obj = *engine::SceneObject::create(name, &parent.transform());
  obj.setLayer(layer);
  return obj;
}

engine::CircleCollider2D& circle(engine::SceneObject& obj, float radius, bool trigger) {
  auto& collider = obj.addComponent<engine::CircleCollider2D>();
  collider.setRadius(radius);
  collider.setTrigger(trigger);
  return collider;
}

engine::SceneObject& body(const char* name, const char* tag, engine::Vector3 position, engine::Transform* parent) {
  engine::SceneObject& root = *engine::SceneObject::create(name, parent);
  root.setTag(tag);
  root.setLayer(load::bodyLayer);
  root.transform().setPosition(position);
  circle(root, load::bodyRadius, true);
  child(root, "Life", load::bodyLayer);
  return root;
}

}  // namespace

engine::SceneObject& LoadShapes::enemy(engine::Vector3 position, engine::Transform* parent) {
  engine::SceneObject& root = body("Enemy", enemyTag, position, parent);
  // The inner call makes "Attacker" and the outer one returns "Weapon", so what follows hangs from
  // the weapon.
  engine::SceneObject& weapon = child(child(root, "Attacker", load::areaLayer), "Weapon", load::areaLayer);
  weapon.addComponent<engine::TriggerBody2D>();
  engine::SceneObject& melee = child(child(weapon, "Rotor", load::areaLayer), "MeleeCollider", load::areaLayer);
  circle(melee, load::meleeRadius, true).setOffset({load::meleeOffset, 0});
  // The collider is fully set up first and only then switched off, so activating the object is
  // enough to bring it into play.
  melee.setActive(false);
  circle(child(root, "Detector", load::areaLayer), load::detectorReach, true);
  return root;
}

engine::SceneObject& LoadShapes::shooter(engine::Vector3 position, engine::Transform* parent) {
  engine::SceneObject& root = body("Shooter", allyTag, position, parent);
  circle(child(child(root, "Attacker", load::areaLayer), "Weapon", load::areaLayer), load::rangedReach, true);
  return root;
}

engine::SceneObject& LoadShapes::pet(engine::Vector3 position, engine::Transform* parent) {
  engine::SceneObject& root = body("Pet", allyTag, position, parent);
  engine::SceneObject& weapon = child(child(root, "Attacker", load::areaLayer), "Weapon", load::areaLayer);
  weapon.addComponent<engine::TriggerBody2D>();
  circle(child(weapon, "MeleeCollider", load::areaLayer), load::petReach, true);
  return root;
}

engine::SceneObject& LoadShapes::tree(engine::Vector3 position, engine::Transform* parent) {
  engine::SceneObject& root = *engine::SceneObject::create("Tree", parent);
  root.setTag(treeTag);
  root.setLayer(load::treeLayer);
  root.transform().setPosition(position);
  // The only collider among these shapes that is not a trigger.
  circle(root, load::treeRadius, false);
  child(root, "Life", load::treeLayer);
  return root;
}

// Takes no position, unlike the unit and tree builders, so the caller has to place the object.
engine::SceneObject& LoadShapes::projectile(engine::Transform* parent) {
  engine::SceneObject& root = *engine::SceneObject::create("Projectile", parent);
  root.setLayer(load::projectileLayer);
  circle(root, load::projectileRadius, true);
  return root;
}

engine::SceneObject& LoadShapes::explosion(engine::Transform* parent) {
  engine::SceneObject& root = *engine::SceneObject::create("Explosion", parent);
  root.setLayer(load::projectileLayer);
  circle(root, load::explosionRadius, true);
  return root;
}

// Goes down one level per name, looking only at direct children; an empty path returns root
// itself. On an enemy, {"Attacker", "Weapon", "Rotor"} takes three steps and ends at the rotor.
engine::SceneObject& childNamed(engine::SceneObject& root, std::initializer_list<const char*> path) {
  engine::Transform* at = &root.transform();
  for (const char* name : path) {
    engine::Transform* next = nullptr;
    // The loop doesn't stop at a match, so among siblings of the same name the last one wins.
    for (engine::Transform* c : at->children())
      if (c->object().name() == name) next = c;
    // The message names the missing step and the root where the search began, not the parent it
    // had reached: {"Attacker", "Rotor"} on an enemy reports no child named Rotor under Enemy.
    if (!next) throw std::logic_error(std::string("no child named ") + name + " under " + root.name());
    at = next;
  }
  return at->object();
}

}  // namespace game::testing
