#pragma once
// ResourceLoader: the one place that knows where templates and data assets lie among the packaged
// resources (folders in ResourcePaths.h). Each operation joins a folder with the caller's
// identifiers (decimal numbers, enumeration member names, texts as given) and asks the engine's
// resources for that path. It keeps nothing: the engine keeps what it has loaded, and callers make
// their own copies of templates. Nothing is reported here: a path that holds nothing of the
// expected kind gives an empty result (the engine logs it).
//
// Component kinds come back as engine::TemplateOf<T>, data records and textures as
// engine::Asset<T>, untyped templates as engine::Asset<engine::Template>. The typed operations are
// templates whose first argument defaults to the kind they load, so they compile where that kind
// is known.
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/ResourcePaths.h"
#include "engine/io/Resources.h"
#include "engine/text/EnumNames.h"
#include "engine/text/TypeName.h"

namespace engine {
class Texture;
}

namespace game {

class BattleMap;
class BattlegroundDirector;
class CharacterSkeletonPlayer;
class Connector;
class EffectBehaviourNonMarker;
class Enemy;
class Hero;
class HeroSkeletonPreview;
class ILvHeroCard;
class ItemRelicTransition;
class ItemResource;
class ItemRewardInGame;
class ItemWeapon;
class LevelAsset;
class MovementProbeBehaviour;
class ObjectPooler;
class Pet;
class Projectile;
class StageAsset;
class StageMap;
class UiListItemAbility;
class VfxBonusDiscountCard;

}  // namespace game

namespace game::ResourceLoader {

using engine::Asset;
using engine::Template;
using engine::TemplateOf;

/// The parts joined with '/'; a part that already ends in '/' gets no second one, and empty parts
/// are left out.
std::string joinPath(std::initializer_list<std::string_view> parts);
std::string joinPath(std::span<const std::string> parts);

namespace detail {
/// A template whose root carries T when T is a component, otherwise the asset of kind T.
template <class T>
auto loadAs(std::string_view path) {
  if constexpr (std::is_base_of_v<engine::Component, T>)
    return engine::Resources::loadTemplate<T>(path);
  else
    return engine::Resources::load<T>(path);
}
inline std::string number(int v) { return std::to_string(v); }
template <class E>
std::string member(E v) {
  static_assert(std::is_enum_v<E>, "resource names are made from enumeration members");
  return engine::enumName(v);
}
/// Stage id through the stage map name format.
std::string stageMapName(int stageId);
}  // namespace detail

// ---- Units and previews -----------------------------------------------------------------------

template <class T = Hero>
auto getHeroTemplate(int id) {
  return detail::loadAs<T>(joinPath({ResourcePaths::heroes, detail::number(id)}));
}
template <class T = Pet>
auto getPetTemplate(int petID) {
  return detail::loadAs<T>(joinPath({ResourcePaths::pets, detail::number(petID)}));
}
template <class T = Enemy>
auto getTemplateEnemy(int id) {
  return detail::loadAs<T>(joinPath({ResourcePaths::enemies, detail::number(id)}));
}
/// The enemy model shown in previews.
template <class T = CharacterSkeletonPlayer>
auto getEnemyPreview(int id) {
  return detail::loadAs<T>(joinPath({ResourcePaths::enemyPreviews, detail::number(id)}));
}
/// The lobby's model of a hero (its HeroSkeletonPreview component); empty when the resource is missing.
template <class T = HeroSkeletonPreview>
auto getHeroSkeletonPreview(int heroId) {
  return detail::loadAs<T>(joinPath({ResourcePaths::heroSkeletalPreviews, detail::number(heroId)}));
}
Asset<Template> getTemplateHeroPreviewCanvas(int heroId, int skinId);

// ---- Stages and maps --------------------------------------------------------------------------

template <class T = StageAsset>
auto getStageAsset(int stageId) {
  return detail::loadAs<T>(joinPath({ResourcePaths::stageAssets, detail::number(stageId)}));
}
template <class T = LevelAsset>
auto getLevelAsset(int stageId) {
  return detail::loadAs<T>(joinPath({ResourcePaths::levelAssets, detail::number(stageId)}));
}
template <class T = StageMap>
auto getTemplateStageMap(int stageId) {
  return detail::loadAs<T>(joinPath({ResourcePaths::stageMaps, detail::stageMapName(stageId)}));
}
Asset<Template> getTemplateMapPreview(int mapId);
template <class T = BattleMap>
auto getBattleMap() {
  return detail::loadAs<T>(ResourcePaths::battleMap);
}
template <class T = BattlegroundDirector>
auto getTemplateBattlegroundDirector(int id) {
  return detail::loadAs<T>(joinPath({ResourcePaths::battlegroundDirectors, detail::number(id)}));
}
template <class T = Connector>
auto getTileConnector(int connector) {
  return detail::loadAs<T>(joinPath({ResourcePaths::tileConnectors, detail::number(connector)}));
}
/// tileEvent is a TileEventType.
template <class E>
Asset<Template> getTileEvents(E tileEvent) {
  return engine::Resources::load<Template>(joinPath({ResourcePaths::tileEvents, detail::member(tileEvent)}));
}
template <class E>
Asset<Template> getTileEventsCanvas(E tileEvent) {
  return engine::Resources::load<Template>(joinPath({ResourcePaths::tileEventCanvases, detail::member(tileEvent)}));
}

// ---- Buildings, weapons and effects -----------------------------------------------------------

/// buildingType is a BuildingType.
template <class E>
Asset<Template> getTemplateBot(E buildingType, std::string_view level) {
  return engine::Resources::load<Template>(joinPath({ResourcePaths::bots, detail::member(buildingType), level}));
}
template <class E>
Asset<Template> getTemplateBuildingModel(E type, int level) {
  return engine::Resources::load<Template>(
      joinPath({ResourcePaths::buildingModels, detail::member(type), detail::number(level)}));
}
Asset<Template> getTemplateFence(int level);
Asset<Template> getTemplateWeapon(int level);
template <class T = ItemWeapon>
auto getItemWeapon() {
  return detail::loadAs<T>(ResourcePaths::itemWeapon);
}
template <class T = Projectile>
auto getProjectileEnemy(int id) {
  return detail::loadAs<T>(joinPath({ResourcePaths::projectiles, ResourcePaths::enemyProjectiles, detail::number(id)}));
}
template <class T = Projectile>
auto getTemplateProjectileModel(std::span<const std::string> paths) {
  return detail::loadAs<T>(joinPath(paths));
}
template <class T = Projectile>
auto getTemplateProjectileModel(std::initializer_list<std::string_view> paths) {
  return detail::loadAs<T>(joinPath(paths));
}
Asset<Template> getKnockBackStep(int value);
Asset<Template> getTemplateSkillVisualEffect(std::string_view key);
template <class T = MovementProbeBehaviour>
auto getTemplateMovProbe() {
  return detail::loadAs<T>(joinPath({ResourcePaths::shared, ResourcePaths::movementProbe}));
}
template <class T = UiListItemAbility>
auto getTemplateUiListItemAbility() {
  return detail::loadAs<T>(joinPath({ResourcePaths::shared, ResourcePaths::uiListItemAbility}));
}
template <class T = EffectBehaviourNonMarker>
auto getTemplateEffectBehaviourNonMarker() {
  return detail::loadAs<T>(joinPath({ResourcePaths::shared, ResourcePaths::effectBehaviourNonMarker}));
}
/// Under the effects folder by the bare class name of T; S does not enter the path.
template <class T, class S>
auto getTemplateEffectBehaviour() {
  return detail::loadAs<T>(joinPath({ResourcePaths::effectBehaviours, engine::typeName<T>()}));
}

// ---- Interface --------------------------------------------------------------------------------

template <class T = ObjectPooler>
auto getPoolerTemplate() {
  return detail::loadAs<T>(ResourcePaths::poolerTemplate);
}
template <class T = ItemRelicTransition>
auto getItemRelicTransition() {
  return detail::loadAs<T>(ResourcePaths::itemRelicTransition);
}
template <class T = ILvHeroCard>
auto getHeroCardTemplate() {
  return detail::loadAs<T>(ResourcePaths::heroCard);
}
/// itemType is a RewardType; a value that is no member is looked up by its number.
template <class T = ItemResource, class E>
auto getTemplateItemResource(E itemType) {
  return detail::loadAs<T>(joinPath({ResourcePaths::itemResources, detail::member(itemType)}));
}
/// itemType is a SpinRewardType.
template <class T = ItemRewardInGame, class E>
auto getTemplateItemLuckySpin(E itemType) {
  return detail::loadAs<T>(joinPath({ResourcePaths::itemLuckySpin, detail::member(itemType)}));
}
template <class T = engine::Texture>
auto getBackgroundImageGirl(std::string_view imageId) {
  return detail::loadAs<T>(joinPath({ResourcePaths::backgroundImages, imageId}));
}
/// resourceName is the whole path.
template <class T = VfxBonusDiscountCard>
auto getVfxBonusDiscountCard(std::string_view resourceName) {
  return detail::loadAs<T>(resourceName);
}

// ---- By parts ---------------------------------------------------------------------------------

Asset<Template> load(std::span<const std::string> paths);
Asset<Template> load(std::initializer_list<std::string_view> paths);
template <class T>
auto load(std::span<const std::string> paths) {
  return detail::loadAs<T>(joinPath(paths));
}
template <class T>
auto load(std::initializer_list<std::string_view> paths) {
  return detail::loadAs<T>(joinPath(paths));
}

/// Where the template of popup class T lies: the popup folder with customId, or with T's bare
/// class name when there is no custom id. Nothing is loaded.
template <class T>
std::string getPathPopup(std::optional<std::string_view> customId = std::nullopt) {
  return joinPath({ResourcePaths::popups, customId ? *customId : engine::typeName<T>()});
}

}  // namespace game::ResourceLoader
