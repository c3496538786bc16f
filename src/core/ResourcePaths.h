#pragma once
// Where ResourceLoader looks for each kind of packaged resource: one folder per kind, relative to
// the resources root, plus the fixed names of the single-file kinds. Files under a folder are
// named by decimal id, enumeration member name or class name.
#include <string_view>

namespace game::ResourcePaths {

// Battle units and their previews.
inline constexpr std::string_view heroes = "Heroes";
inline constexpr std::string_view pets = "Pets";
inline constexpr std::string_view enemies = "Enemies";
inline constexpr std::string_view enemyPreviews = "Previews/Enemies";
inline constexpr std::string_view heroSkeletalPreviews = "Previews/Heroes";
inline constexpr std::string_view heroPreviewCanvases = "Previews/HeroCanvases";

// Stages and maps.
inline constexpr std::string_view stageAssets = "config/Stages";
inline constexpr std::string_view levelAssets = "config/Levels";
inline constexpr std::string_view stageMaps = "StageMaps";
/// The file name of a stage map, from its stage id.
inline constexpr std::string_view stageMapNameFormat = "StageMap_{0:D3}";
inline constexpr std::string_view mapPreviews = "Previews/Maps";
inline constexpr std::string_view battleMap = "Battle/BattleMap";
inline constexpr std::string_view battlegroundDirectors = "Battlegrounds";
inline constexpr std::string_view tileConnectors = "Tiles/Connectors";
inline constexpr std::string_view tileEvents = "Tiles/Events";
inline constexpr std::string_view tileEventCanvases = "Tiles/EventCanvases";

// Buildings, weapons and effects.
inline constexpr std::string_view bots = "Bots";
inline constexpr std::string_view buildingModels = "Buildings";
inline constexpr std::string_view fences = "Fences";
inline constexpr std::string_view weapons = "Weapons";
inline constexpr std::string_view itemWeapon = "Items/ItemWeapon";
/// The map pick-ups a stage map places: flags, treasure chests, the cave entrance, hidden relics.
inline constexpr std::string_view itemMapFlag = "Items/ItemMapFlag";
inline constexpr std::string_view itemMapTreasure = "Items/ItemMapTreasure";
inline constexpr std::string_view itemMapCaveQuiz = "Items/ItemMapCaveQuiz";
inline constexpr std::string_view itemMapRelic = "Items/ItemMapRelic";
inline constexpr std::string_view projectiles = "Projectiles";
inline constexpr std::string_view enemyProjectiles = "Enemy";
inline constexpr std::string_view knockBackSteps = "KnockBack";
inline constexpr std::string_view skillVisualEffects = "SkillEffects";
inline constexpr std::string_view effectBehaviours = "Effects";

/// One folder for three single templates.
inline constexpr std::string_view shared = "Common";
inline constexpr std::string_view movementProbe = "MovementProbe";
inline constexpr std::string_view uiListItemAbility = "UiListItemAbility";
inline constexpr std::string_view effectBehaviourNonMarker = "EffectBehaviourNonMarker";

// Interface.
inline constexpr std::string_view poolerTemplate = "Pooling/ObjectPooler";
inline constexpr std::string_view itemRelicTransition = "Items/ItemRelicTransition";
inline constexpr std::string_view heroCard = "Lobby/ILvHeroCard";
inline constexpr std::string_view itemResources = "Items/Resources";
/// The flying icons of the counters' fly-ins, one per currency.
inline constexpr std::string_view itemFlyingIcons = "Items/FlyingIcons";
inline constexpr std::string_view itemLuckySpin = "Items/LuckySpin";
inline constexpr std::string_view backgroundImages = "Backgrounds";
inline constexpr std::string_view popups = "Popups";

}  // namespace game::ResourcePaths
