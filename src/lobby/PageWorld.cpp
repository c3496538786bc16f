/*
 * Draws the world page's battleground preview, moves its water and answers its play and nightmare
 * buttons. The preview reads the current stage, home, hero and weapon from the progress data and
 * rebuilds a part only when its id differs from the one last shown. Home, hero and weapon models
 * go through one helper that accepts registered paths only, so registerTemplates has to run before
 * the preview is first enabled. Stage trees and ground come from the stage asset instead.
 */
#include "lobby/PageWorld.h"

#include <set>

#include "battle/BattleSession.h"
#include "battle/units/MapTree.h"
#include "core/CommonUtils.h"
#include "core/EventListenerExtensions.h"
#include "core/ResourceLoader.h"
#include "core/TransformExtensions.h"
#include "data/BuildingProgressData.h"
#include "data/HeroProgressData.h"
#include "data/StageProgressData.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/QualityGrade.h"
#include "data/config/StageAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Material.h"
#include "engine/world/Renderer.h"
#include "lobby/Texts.h"
#include "ui/CanvasGlobal.h"
#include "ui/Palette.h"

namespace game {

namespace {

constexpr float kToastTime = 1.5f;
/// The melee weapon's equipment slot.
constexpr int kMeleeSlot = 1;
/// The highest melee preview tier.
constexpr int kMeleeTierCap = 10;

// Paths that registerTemplates has seen. has() asks this set and not the resource system, so a
// model registered elsewhere counts as missing here.
engine::StaticSlot<std::set<std::string>> registeredModels("PreviewModels.registered");

/// Clears holder and creates the model at path under it; a path with no model creates nothing and
/// logs one warning.
engine::SceneObject* replaceModel(engine::Transform& holder, const std::string& path) {
  // Clearing comes before the path test, so a missing model leaves the holder empty and never
  // shows the previous one.
  TransformExtensions::clearAllChildren(holder);
  if (!PreviewModels::has(path)) {
    engine::log::warning(CommonUtils::FormatString(Texts::previewModelMissing, path));
    return nullptr;
  }
  engine::Ref<engine::SceneObject> model = engine::instantiate(engine::Resources::load<engine::Template>(path), &holder);
  return model.get();
}

// An owner without a Button component gets no click handler, and nothing is reported.
void bindClick(engine::Behaviour& owner, std::function<void()> onClick) {
  if (engine::Button* button = owner.getComponent<engine::Button>()) button->onClick().add(std::move(onClick));
}

}  // namespace

// ---- Preview models -----------------------------------------------------------------------------

std::string PreviewModels::homePath(int previewId) {
  return ResourceLoader::joinPath(
      {Texts::previewModelFolder, Texts::previewBuildingPart, "Home", std::to_string(previewId)});
}

std::string PreviewModels::heroPath(int heroId) {
  return ResourceLoader::joinPath({Texts::previewModelFolder, Texts::previewHeroPart, std::to_string(heroId)});
}

std::string PreviewModels::weaponPath(int tier) {
  return ResourceLoader::joinPath({Texts::previewModelFolder, Texts::previewWeaponPart, Texts::previewHeroPart,
                                   Texts::previewMeleePart, std::to_string(tier)});
}

bool PreviewModels::has(const std::string& path) { return registeredModels.get().count(path) > 0; }

// Home ids are the grade numbers from Common to Mythic, and weapon tiers run from 1 to 10, so tier
// 11 would find no model. Each path goes both into the set and to Resources: the set lets
// replaceModel pass, the template gives it something to instantiate.
void PreviewModels::registerTemplates() {
  std::vector<std::string> paths;
  for (int grade = static_cast<int>(QualityGrade::Common); grade <= static_cast<int>(QualityGrade::Mythic); ++grade)
    paths.push_back(homePath(grade));
  // Hero paths need the content asset. When it is absent this call adds none, and a hero whose
  // path is unknown shows as an empty holder with a warning.
  if (const PersistenceAsset* content = PersistenceAsset::instance())
    for (const AssetRef<HeroAsset>& hero : content->listHero)
      if (hero) paths.push_back(heroPath(hero->id()));
  for (int tier = 1; tier <= kMeleeTierCap; ++tier) paths.push_back(weaponPath(tier));
  for (const std::string& path : paths) {
    registeredModels.get().insert(path);
    // Placeholder models: an empty object named after its path until the art lands.
    engine::Resources::registerTemplate(path, [](engine::SceneObject&) {});
  }
}

// ---- Battleground preview -----------------------------------------------------------------------

void PageBattleGroundPreviewer::onEnable() {
  // Only the stage has an event in this class. The other three parts are read again each time the
  // preview is enabled, which is when a changed hero, home or weapon gets picked up.
  startEventListener<OnStageSelected>(*this);
  refreshStage();
  refreshHome();
  refreshHero();
  refreshWeapon();
}

void PageBattleGroundPreviewer::onDisable() { stopEventListener<OnStageSelected>(*this); }

void PageBattleGroundPreviewer::refreshStage() {
  const int index = StageProgressData::currentStageIndex();
  // The shown fields start at -1, so the first call with an index of 0 or more builds the stage,
  // and a repeated event for the same stage leaves the trees alone.
  if (index == shownStageIndex) return;
  shownStageIndex = index;
  // The index counts from 0 while the asset lookup counts from 1: index 0 loads stage 1.
  const std::shared_ptr<const StageAsset> stage = StageProgressData::getStageAsset(index + 1);
  const std::shared_ptr<const engine::Template> tree = stage ? stage->prefabTree.load() : nullptr;
  for (const engine::Ref<engine::Transform>& holder : listTreeHolder) {
    engine::Transform* place = holder.get();
    if (!place) continue;
    // Old trees go even when the new stage has no tree template, so that stage shows empty
    // holders.
    TransformExtensions::clearAllChildren(*place);
    if (!tree) continue;
    engine::Ref<engine::SceneObject> copy = engine::instantiate(tree, place);
    if (!copy) continue;
    // Only the picture stays: no trigger, no tree behaviour.
    if (MapTree* mapTree = copy->getComponentInChildren<MapTree>(engine::Search::IncludeInactive)) {
      // The box is reached through the tree component, so it has to go first. Its whole object is
      // destroyed, but of the MapTree only the component.
      if (engine::BoxCollider2D* box = mapTree->boxCollider2D.get()) engine::destroy(box->object());
      engine::destroy(*mapTree);
    }
  }
  if (engine::Image* look = groundLook.get()) look->setColor(Palette::ground(index));
  // The renderer gets its own copy of the material, so changes made to it do not reach the stage
  // asset. Without a stage or a material it keeps the one it had.
  if (engine::Renderer* ground = groundRenderer.get())
    if (stage)
      if (std::shared_ptr<const engine::Material> material = stage->groundMaterial.load())
        ground->setSharedMaterial(std::make_shared<engine::Material>(*material));
}

void PageBattleGroundPreviewer::refreshHome() {
  const int id = BuildingProgressData::getBuildingPreviewId(BuildingType::Home);
  if (id == shownHomePreviewId) return;
  shownHomePreviewId = id;
  if (engine::Transform* holder = buildingHome.get()) replaceModel(*holder, PreviewModels::homePath(id));
}

void PageBattleGroundPreviewer::refreshHero() {
  const int id = HeroProgressData::currentHeroId();
  if (id == shownHeroId) return;
  shownHeroId = id;
  if (engine::Transform* holder = heroContainer.get()) replaceModel(*holder, PreviewModels::heroPath(id));
}

void PageBattleGroundPreviewer::refreshWeapon() {
  const int tier = HeroProgressData::getMaxPreviewLevel(kMeleeSlot);
  if (tier == shownWeaponPreviewLevel) return;
  shownWeaponPreviewLevel = tier;
  // Each rebuild creates a new model, so the offset has to be set again every time; a missing
  // model returns null and skips it.
  if (engine::Transform* holder = weaponHolder.get())
    if (engine::SceneObject* model = replaceModel(*holder, PreviewModels::weaponPath(tier)))
      model->transform().setLocalPosition({3, 0, 0});
}

// ---- Water --------------------------------------------------------------------------------------

void IslandWaterTiling::start() { offsetSpeed = offsetSpeed * engine::Random::range(0.9f, 1.1f); }

// Scaling by the frame time keeps the drift independent of the frame rate. A speed of 0.02 that
// start scaled by 1.1 becomes 0.022, which moves the texture 0.044 in two seconds.
void IslandWaterTiling::update() {
  if (waterMat) waterMat->setTextureOffset(waterMat->textureOffset() + offsetSpeed * engine::Time::deltaTime());
}

// ---- Buttons ------------------------------------------------------------------------------------

void ButtonPlay::awake() {
  // The handler keeps a Ref in place of a bare this, so a click that outlives the component is
  // ignored.
  engine::Ref<ButtonPlay> self(*this);
  bindClick(*this, [self] {
    if (self) self->onClick();
  });
}

void ButtonPlay::start() {
  if (engine::Text* label = object().getComponentInChildren<engine::Text>(engine::Search::IncludeInactive))
    label->setText(std::string(Texts::lobbyPlayLabel));
}

void ButtonPlay::onClick() {
  const int selected = StageProgressData::currentStageIndex();
  // The furthest reached stage itself can be played: with 4 reached, index 4 enters and index 5 is
  // refused.
  const bool entered = StageProgressData::reachedIndex() >= selected;
  // Emitted before the branch, so refused taps are traced too.
  engine::trace::emit(Texts::traceLobbyPlay, {{"index", selected}, {"entered", entered}});
  if (entered) {
    BattleSession::checkToEnterGameStage(selected);
    return;
  }
  // The index doubles as the number of the stage before the selected one: index 3 is stage 4, so
  // the toast names stage 3.
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    canvas->showToast(CommonUtils::FormatString(Texts::lobbyPlayLocked, selected), kToastTime);
}

void ButtonNightmare::awake() {
  engine::Ref<ButtonNightmare> self(*this);
  bindClick(*this, [self] {
    if (self) self->onClick();
  });
}

void ButtonNightmare::onClick() {
  // Reached index 20 already gives the "soon" text, 19 still the "locked" one.
  const bool reached = StageProgressData::reachedIndex() >= nightmareReachedIndex;
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    canvas->showToast(reached ? Texts::lobbyNightmareSoon : Texts::lobbyNightmareLocked, kToastTime);
}

}  // namespace game
