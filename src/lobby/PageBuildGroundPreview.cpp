/*
 * Places models of the owned buildings in fixed holders and lets the owned bots wander between
 * random points. A rebuild empties the holders, spawns the owned kinds and starts one walk routine
 * per bot slot; a walk picks a target, awaits movTo, pauses and repeats. Disabling stops the walks
 * and enabling starts them again for the bots already there. Spawning finds a model only if a
 * template is registered under the same path.
 */
#include "lobby/PageBuildGroundPreview.h"

#include <cmath>

#include "battle/units/CharacterAnimationPlayer.h"
#include "core/EventListenerExtensions.h"
#include "core/ResourceLoader.h"
#include "data/BuildingProgressData.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Build.h"
#include "engine/ui/RectTransform.h"
#include "lobby/BuildViews.h"

namespace game {

namespace {

using B = BuildingProgressData;

constexpr std::string_view kPreviewFolder = "Previews";
constexpr std::string_view kPreviewPart = "Buildings";
// rebuildPreview indexes this by bot slot, so bots may have at most as many slots as there are
// kinds here.
constexpr BuildingType kBotKinds[] = {BuildingType::BotCarpenter, BuildingType::BotSoldier, BuildingType::BotUmbrella,
                                      BuildingType::BotArcher};
constexpr BuildingType kStandingKinds[] = {BuildingType::Home, BuildingType::Fort, BuildingType::Wall,
                                           BuildingType::Bonfire};
// A move no longer than this gets a zero direction, which avoids dividing by a zero distance.
constexpr float kStillDistance = 0.00001f;

}  // namespace

std::string PageBuildGroundPreview::previewPath(BuildingType buildingType, int previewId) {
  return ResourceLoader::joinPath({kPreviewFolder, kPreviewPart, engine::enumName(buildingType), std::to_string(previewId)});
}

// Standing kinds get preview ids 1 to 6 and bots only id 1. For an owned kind whose id has no
// template, spawnPreview logs an error and leaves the place empty.
void PageBuildGroundPreview::registerPreviewModels() {
  for (BuildingType type : kStandingKinds)
    for (int grade = 1; grade <= 6; ++grade)
      engine::Resources::registerTemplate(previewPath(type, grade), [](engine::SceneObject& root) {
        engine::SceneObject::create("Model", &root.transform());
      });
  for (BuildingType type : kBotKinds)
    engine::Resources::registerTemplate(previewPath(type, 1), [](engine::SceneObject& root) {
      // walk finds this player among the bot's children and movTo moves its object, so the Model
      // child travels while the bot's root stays put.
      engine::SceneObject::create("Model", &root.transform())->addComponent<CharacterAnimationPlayer>();
    });
}

void PageBuildGroundPreview::onEnable() {
  startBotWalks();
  startEventListener<OnEquippedBuilding>(*this);
}

void PageBuildGroundPreview::onDisable() {
  stopEventListener<OnEquippedBuilding>(*this);
  stopAllRoutines();
}

void PageBuildGroundPreview::rebuildPreview() {
  for (engine::Transform* holder : {homeHolder.get(), fortHolder.get(), fireHolder.get(), wallHolder.get(), botHolder.get()})
    if (holder) BuildViews::clearChildren(*holder);
  // Has to come before startBotWalks, or walks already running could go on beside the new ones.
  stopAllRoutines();
  spawnPreview(BuildingType::Home, homeHolder.get());
  spawnPreview(BuildingType::Fort, fortHolder.get());
  spawnPreview(BuildingType::Wall, wallHolder.get());
  spawnPreview(BuildingType::Bonfire, fireHolder.get());
  // Overwrites every slot. A bot that is not owned leaves an empty Ref, and its walk ends at once.
  for (std::size_t i = 0; i < bots.size(); ++i) bots[i] = spawnPreview(kBotKinds[i], botHolder.get());
  startBotWalks();
}

void PageBuildGroundPreview::startBotWalks() {
  for (const engine::Ref<engine::SceneObject>& bot : bots) startRoutine(walk(bot));
}

engine::Ref<engine::SceneObject> PageBuildGroundPreview::spawnPreview(BuildingType buildingType, engine::Transform* holder) {
  if (!B::level().isOwned(static_cast<int>(buildingType))) return {};
  const std::string path = previewPath(buildingType, B::getBuildingPreviewId(buildingType));
  engine::Asset<engine::Template> tpl = engine::Resources::load<engine::Template>(path);
  if (!tpl) {
    engine::log::error("PageBuildGroundPreview: no preview model at '" + path + "'");
    return {};
  }
  return engine::instantiate(tpl, holder);
}

// Without a usable point the target is the bot root's own position, which leads the Model child
// back to its root. The bot is looked up again each round because it may be destroyed during an
// await.
engine::Routine PageBuildGroundPreview::walk(engine::Ref<engine::SceneObject> bot) {
  if (!bot.get()) co_return;
  while (true) {
    engine::SceneObject* model = bot.get();
    if (!model) co_return;
    auto* found = model->getComponentInChildren<CharacterAnimationPlayer>();
    engine::Ref<CharacterAnimationPlayer> player = found ? engine::Ref<CharacterAnimationPlayer>(*found)
                                                         : engine::Ref<CharacterAnimationPlayer>();
    engine::Vector3 target = model->transform().position();
    if (!listMovPoint.empty()) {
      // Relies on the integer range leaving out its upper bound: four points give 0 to 3.
      const int index = engine::Random::range(0, static_cast<int>(listMovPoint.size()));
      if (engine::Transform* point = listMovPoint[static_cast<std::size_t>(index)].get()) target = point->position();
    }
    co_await movTo(player, target);
    co_await engine::seconds(engine::Random::range(minPause, maxPause));
  }
}

// Moves for a computed time and does not test for arrival: a distance of 2 at speed 0.5 takes 4
// seconds. The last step is not clamped, so the model may pass the target by part of a frame's
// travel; the next move measures from where it stands, so this does not add up. The speed range
// must stay above zero because of the division.
engine::Routine PageBuildGroundPreview::movTo(engine::Ref<CharacterAnimationPlayer> player, engine::Vector3 target) {
  if (!player.get()) co_return;
  const float speed = engine::Random::range(minSpeed, maxSpeed);
  engine::Transform& moved = player->transform();
  const engine::Vector3 difference = target - moved.position();
  const float distance = difference.magnitude();
  float remaining = distance / speed;
  const engine::Vector3 direction = distance > kStillDistance ? difference / distance : engine::Vector3::zero();
  // A direction with x of exactly zero, as in a vertical or zero-length move, faces left.
  player->faceTo(direction.x > 0 ? FaceDirection::Right : FaceDirection::Left);
  player->playAnimMove();
  // Ties the animation rate to the pace: speed 0.5 gives a time scale of 1.
  player->setTimeScale(speed * 2);
  while (remaining > 0) {
    co_await engine::nextFrame();
    // Fetched anew after each await, since the model may be gone by then; the reference taken
    // before the loop must not be used here.
    CharacterAnimationPlayer* p = player.get();
    if (!p) co_return;
    const float dt = engine::Time::deltaTime();
    p->transform().setPosition(p->transform().position() + direction * (speed * dt));
    remaining -= dt;
  }
  if (CharacterAnimationPlayer* p = player.get()) p->playAnimIdle();
}

// Makes only the holders and walk points and spawns no models itself. The positions are local to
// the preview, while walk reads the points in world space.
PageBuildGroundPreview& PageBuildGroundPreview::build(engine::Transform& parent) {
  engine::Ref<engine::SceneObject> root = engine::SceneObject::createUi("GroundPreview", &parent);
  auto& preview = root->addComponent<PageBuildGroundPreview>();
  auto holder = [&root](const char* name, engine::Vector3 at) {
    engine::Ref<engine::SceneObject> h = engine::SceneObject::create(name, &root->transform());
    h->transform().setLocalPosition(at);
    return engine::Ref<engine::Transform>(h->transform());
  };
  preview.homeHolder = holder("Home", {0, 0.5f, 0});
  preview.fortHolder = holder("Fort", {-1.5f, 0.3f, 0});
  preview.fireHolder = holder("Fire", {0, -0.5f, 0});
  preview.wallHolder = holder("Wall", {1.5f, 0.3f, 0});
  preview.botHolder = holder("Bots", {0, 0, 0});
  const engine::Vector3 points[] = {{-1, -0.6f, 0}, {1, -0.6f, 0}, {-0.5f, 0.8f, 0}, {0.5f, 0.8f, 0}};
  int i = 0;
  for (const engine::Vector3& p : points) preview.listMovPoint.push_back(holder(("Point" + std::to_string(i++)).c_str(), p));
  return preview;
}

}  // namespace game
