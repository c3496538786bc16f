// Every template of the battle units.
#include "battle/units/Register.h"

#include <string>

#include "battle/units/CaveQuizGamePlay.h"
#include "battle/units/HwMelee.h"
#include "battle/units/ItemMapPickups.h"
#include "battle/units/ItemMapRelic.h"
#include "battle/units/Layers.h"
#include "battle/units/MovementProbeBehaviour.h"
#include "battle/units/StageMapContent.h"
#include "battle/units/TemplateDescriptors.h"
#include "battle/units/Texts.h"
#include "core/ResourceLoader.h"
#include "core/ResourcePaths.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteRenderer.h"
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

/// The side of a pick-up's trigger square (a placeholder until the art gives one).
constexpr float pickupSize = 1;

/// A pick-up's body: a trigger square on the pick-up layer.
void addPickupTrigger(engine::SceneObject& root) {
  root.setLayer(UnitLayers::Pickup);
  auto& collider = root.addComponent<engine::BoxCollider2D>();
  collider.setSize({pickupSize, pickupSize});
  collider.setTrigger(true);
}

/// A map pick-up: its trigger, its look and its kind.
template <class Item>
Item& buildPickup(engine::SceneObject& root, std::string_view lookPath) {
  addPickupTrigger(root);
  auto& look = root.addComponent<engine::SpriteRenderer>();
  if (!lookPath.empty()) look.setSprite(std::const_pointer_cast<engine::Sprite>(engine::Resources::load<engine::Sprite>(lookPath)));
  return root.addComponent<Item>();
}

/// The map pick-ups under the paths stage maps place them from. The weapon pick-up the battle drops
/// near the hero is shipped content (a descriptor of assets/Templates/Map.json).
void registerPickups() {
  engine::Resources::registerTemplate(std::string(ResourcePaths::itemMapFlag), [](engine::SceneObject& root) {
    buildPickup<ItemMapFlag>(root, Texts::flagLookPath);
  });
  engine::Resources::registerTemplate(std::string(ResourcePaths::itemMapTreasure), [](engine::SceneObject& root) {
    buildPickup<ItemMapTreasure>(root, Texts::treasureLookPath);
  });
  engine::Resources::registerTemplate(std::string(ResourcePaths::itemMapCaveQuiz), [](engine::SceneObject& root) {
    buildPickup<ItemMapCaveQuiz>(root, Texts::caveQuizLookPath);
  });
  // The relic's look is its own icon, given with its data.
  engine::Resources::registerTemplate(std::string(ResourcePaths::itemMapRelic), [](engine::SceneObject& root) {
    ItemMapRelic& relic = buildPickup<ItemMapRelic>(root, {});
    relic.icon = engine::Ref<engine::SpriteRenderer>(*root.getComponent<engine::SpriteRenderer>());
  });
}

}  // namespace

void registerBattleUnits() {
  registerMovementProbe();
  registerPickups();
  engine::Resources::registerTemplate(std::string(Texts::caveQuizResourceName), CaveQuizGamePlay::buildTemplate,
                                      {.ui = true});
}

bool registerBattleContent() {
  const std::string& root = engine::Engine::current().config().assetsPath;
  return !TemplateDescriptors::registerShipped(root) && !StageMapContent::registerShipped(root);
}

}  // namespace game
