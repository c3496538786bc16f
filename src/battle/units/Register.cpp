// Every template of the battle units.
#include "battle/units/Register.h"

#include <string>

#include "battle/units/HwMelee.h"
#include "battle/units/MovementProbeBehaviour.h"
#include "battle/units/StageMapContent.h"
#include "battle/units/TemplateDescriptors.h"
#include "battle/units/Texts.h"
#include "core/ResourceLoader.h"
#include "core/ResourcePaths.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/TriggerBody2D.h"

namespace game {

namespace {

/// The probe's collider radius (a placeholder until the art gives one).
constexpr float probeColliderRadius = 0.25f;

/// The hero's movement probe: the probe on a trigger body, its collider a child.
void registerMovementProbe() {
  engine::Resources::registerTemplate(
      ResourceLoader::joinPath({ResourcePaths::shared, ResourcePaths::movementProbe}), [](engine::SceneObject& root) {
        root.addComponent<engine::TriggerBody2D>();
        auto& probe = root.addComponent<MovementProbeBehaviour>();
        engine::Ref<engine::SceneObject> collider = engine::SceneObject::create("ColliderMovProbe", &root.transform());
        auto& circle = collider->addComponent<engine::CircleCollider2D>();
        circle.setTrigger(true);
        circle.setRadius(probeColliderRadius);
        probe.colliderMovProbe = engine::Ref<engine::Transform>(collider->transform());
      });
}

}  // namespace

void registerBattleUnits() { registerMovementProbe(); }

bool registerBattleContent() {
  const std::string& root = engine::Engine::current().config().assetsPath;
  return !TemplateDescriptors::registerShipped(root) && !StageMapContent::registerShipped(root);
}

}  // namespace game
