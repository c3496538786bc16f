/*
 * Gives weapon tests a projectile template, a melee weapon's parts and a fixture with targets.
 * WeaponFixture::SetUp registers the core and the projectile before it starts the battle, so both
 * are there from the battle's first moment. Tests then make targets and read their damage from the
 * hit points left.
 */
#include "battle/support/WeaponFakes.h"

#include "battle/LifeBigNumber.h"
#include "core/Register.h"
#include "engine/io/Resources.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/TriggerBody2D.h"
#include "native/DesktopSdk.h"

namespace game::testing {

engine::Asset<engine::Template> registerProjectile(std::string_view path, const ProjectileSpec& spec) {
  // Captures spec by value, because the builder can run after the caller's spec is gone; SetUp
  // passes a temporary.
  engine::Resources::registerTemplate(std::string(path), [spec](engine::SceneObject& root) {
    root.setLayer(spec.layer);
    auto& collider = root.addComponent<engine::CircleCollider2D>();
    collider.setRadius(spec.radius);
    collider.setTrigger(true);
    auto& shot = root.addComponent<Projectile>();
    shot.lifeTime = spec.lifeTime;
    shot.updateMovDirOnFrame = spec.updateMovDirOnFrame;
    shot.willLookAtTarget = spec.willLookAtTarget;
    shot.headDirection = spec.headDirection;
  });
  return engine::Resources::load<engine::Template>(path);
}

MeleeParts addMeleeParts(engine::SceneObject& weapon, float radius, float reach) {
  if (!weapon.getComponent<engine::TriggerBody2D>()) weapon.addComponent<engine::TriggerBody2D>();
  engine::SceneObject& rotor = *engine::SceneObject::create("Rotor", &weapon.transform());
  engine::SceneObject& collider = *engine::SceneObject::create("MeleeCollider", &rotor.transform());
  auto& circle = collider.addComponent<engine::CircleCollider2D>();
  circle.setRadius(radius);
  circle.setTrigger(true);
  // The offset is in the rotor's space, so turning the rotor swings the circle: with reach 2, a
  // quarter turn moves it from (2, 0) to (0, 2).
  circle.setOffset({reach, 0});
  collider.setActive(false);
  return {&rotor.transform(), &collider};
}

void WeaponFixture::SetUp() {
  UnitFixture::SetUp();
  native::DesktopSdk::install();  // the pools' delayed returns wait on the start-up object
  registerCore();
  projectile = registerProjectile("test/weapons/projectile", {});
  controller = &runBattle();
}

TestUnit& WeaponFixture::makeTarget(std::string name, engine::Vector3 position, float hp) {
  return makeUnit(UnitSpec(std::move(name)).tag("Enemy").position(position).hp(hp));
}

// hp must be what makeTarget was given: 50 left of 80 is 30 taken.
float WeaponFixture::damageTaken(const TestUnit& target, float hp) {
  return hp - target.life()->hp().toValueFloat();
}

}  // namespace game::testing
