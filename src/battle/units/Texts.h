#pragma once
// Fixed texts of the battle units and map: collider tags, stage pictures, log lines and trace kinds;
// material property names, error prefixes and model path parts of the unit and building models.
#include <string_view>

#include "battle/Texts.h"
#include "core/ResourcePaths.h"
#include "platform/Texts.h"

namespace game::Texts {

// --- Stage pictures ---
/// An image id starting with this character names a built-in picture (the rest of the id).
inline constexpr std::string_view stageImageBuiltInMarker = "@";
/// The folder of stage pictures: the resource folder of the built-in ones and, under the app's
/// data folder, where stored picture files lie.
inline constexpr std::string_view stageImageFolder = ResourcePaths::backgroundImages;
inline constexpr std::string_view stageImageExtension = ".png";
/// Cloud paths of stage pictures start with the cloud store's folder prefix.
inline constexpr std::string_view stageImageRemotePrefix = cloudFolderPrefix;
inline constexpr std::string_view stageImageStored = "[BackgroundImageLoader] showing the stored picture ";  // then the id
inline constexpr std::string_view stageImageMissing = "[BackgroundImageLoader] picture not stored, asking the cloud store: ";  // then the id
/// Trace kind of each picture asked of the cloud store (fields: remote path, save path).
inline constexpr std::string_view traceStageImageDownload = "stage-image.download";

// --- Battle camera ---
inline constexpr std::string_view cameraNoBattleClock = "the battle clock is not running; the camera goes to its target at once";
inline constexpr std::string_view cameraNoCamera = "no camera to move; the move ends at once";

// --- Unit and building models ---
/// The material colour a unit's hit flash tints: the tint every model drawn as sprites shows.
inline constexpr std::string_view unitTintProperty = "_Color";
/// The material colour the hero's hit flash darkens.
inline constexpr std::string_view unitDarkColorProperty = "_Black";
/// Error lines of a unit model's or a building model's animation that could not be started.
inline constexpr std::string_view characterAnimationError = "Character animation: ";
inline constexpr std::string_view buildingAnimationError = "Building animation: ";
/// The cause in those lines, after the animation's name.
inline constexpr std::string_view animationMissing = " is not an animation of skeleton ";

/// Building model paths: [folder, type, grade] for the barracks and the wall, [map folder,
/// folder, type, grade] for the other buildings. The folder is the one ResourceLoader keeps
/// building models in.
inline constexpr std::string_view buildingModelFolder = ResourcePaths::buildingModels;
inline constexpr std::string_view buildingModelMapFolder = "Map";

// --- Collider tags: one text for each kind of collider the units tell apart ---
inline constexpr std::string_view heroTag = "Hero";
inline constexpr std::string_view enemyTag = "Enemy";
inline constexpr std::string_view botTag = "Bot";
inline constexpr std::string_view treeTag = "Tree";
inline constexpr std::string_view wallTag = "Wall";
inline constexpr std::string_view buildingTag = "Building";
inline constexpr std::string_view buildingSlotTag = "BuildingSlot";
/// The base area's tag, held by the battle core.
inline constexpr std::string_view baseTag = baseAreaTag;
inline constexpr std::string_view walkAreaTag = "WalkArea";

// --- Stage map and trees ---
inline constexpr std::string_view treeGeneratorDone = "[TreeGenerator] trees and flags laid out: ";  // then the tree count
inline constexpr std::string_view traceTreeFall = "tree.fall";

// --- Buildings ---
/// A slot's construction text: the logs poured (whole) and the cost.
inline constexpr std::string_view buildingLogProgressFormat = "{0}/{1}";
inline constexpr std::string_view buildingFell = "[BaseBuilding] fell: ";  // then the building type
inline constexpr std::string_view buildingDiscount = "[MapBuilding] home-damage discount: ";  // then slot, discount, cost
inline constexpr std::string_view homeHit = "[BuildingHome] hit; alive: ";  // then the alive flag and the damage
inline constexpr std::string_view homeNoController = "[BuildingHome] no battle running: no revive to offer or count down";
inline constexpr std::string_view traceSlotState = "slot.state";
/// The plain-shape slot's cover while locked, and the invitation to tap it.
inline constexpr std::string_view slotLockedLabel = "LOCKED";
inline constexpr std::string_view slotTapToUnlockLabel = "TAP TO UNLOCK";
/// The stump a felled tree leaves, pooled by the battle scene.
inline constexpr std::string_view treeRootTemplatePath = "Map/TreeRoot";
inline constexpr std::string_view traceSlotUnlock = "slot.unlock";
inline constexpr std::string_view traceBuildingFall = "building.fall";

// --- Fort ---
/// A fort projectile's model lies at [folder, owner, kind, name, fort grade].
inline constexpr std::string_view fortProjectileFolder = "Projectiles";
inline constexpr std::string_view fortProjectileOwner = "Buildings";
inline constexpr std::string_view fortProjectileKind = "Fort";
inline constexpr std::string_view fortProjectileName = "Bullet";
inline constexpr std::string_view fortOnHitCount = "[WeaponRangedFort] hit with an on-hit count card for forts";
/// Trace kind of a fort that stands (fields: slot, grade, listed in the ledger).
inline constexpr std::string_view traceFortBuilt = "fort.built";

// --- Bonfire and gold mine ---
/// Trace kinds of the bonfire's heal of the hero and the mine's pay (field: the amount).
inline constexpr std::string_view traceBonfireHeal = "bonfire.heal";
inline constexpr std::string_view traceMinePay = "mine.pay";

// --- Wall ring ---
/// A wall segment's look lies at [folder, kind, "Wall", the wall's preview id].
inline constexpr std::string_view wallLookFolder = "Models";
inline constexpr std::string_view wallLookKind = "WallLooks";
inline constexpr std::string_view wallHit = "[BuildingWall] hit: ";  // then the damage
inline constexpr std::string_view wallNoHome = "[BuildingWall] no home on the map: the ring stands round the wall itself";
/// Trace kinds of a ring made (field: segments made) and of the ring's fall.
inline constexpr std::string_view traceWallRing = "wall.ring";
inline constexpr std::string_view traceWallFall = "wall.fall";
// --- Hero ---
/// A hero's model lies at [hero model folder, hero model kind, hero id].
inline constexpr std::string_view heroModelFolder = "Models";
inline constexpr std::string_view heroModelKind = "Heroes";
/// The blade ring's holder, and the blades and the ranged projectiles by model tier (the tier is
/// the last part).
inline constexpr std::string_view heroBladeRingPath = "Weapons/Hero/Melee/Ring/BladeRing";
inline constexpr std::string_view heroBladePath = "Weapons/Hero/Melee/Blade";
inline constexpr std::string_view heroProjectilePath = "Projectiles/Hero/Ranged/Bullet";
/// The toast after a revive, filled with the invincibility's length in seconds.
inline constexpr std::string_view heroReviveToastFormat = "Invincible in {0} seconds";
/// Trace kind of a relic revive (field: the revive share).
inline constexpr std::string_view traceHeroFreeRevive = "hero.freeRevive";
inline constexpr std::string_view heroNoJoystick = "JoystickMainPlayer: no joystick was given; the hero stands still";

// --- Map pick-ups ---
/// Trace kind of a pick-up taken (fields: the item kind, x, y), and the item kinds it names.
inline constexpr std::string_view tracePickup = "pickup";
inline constexpr std::string_view pickupFlag = "flag";
inline constexpr std::string_view pickupTreasure = "treasure";
inline constexpr std::string_view pickupRelic = "relic";
/// Trace kind of a hidden relic taken (fields: relic id, saved).
inline constexpr std::string_view traceRelicFound = "relic.found";
/// How long a flag's buff text stays up, in seconds.
inline constexpr float flagToastSeconds = 1.5f;
/// Logged when a pick-up finds its configuration list empty; then the list's name.
inline constexpr std::string_view pickupEmptyList = "[ItemMap] nothing to give: the list is empty: ";
inline constexpr std::string_view flagListName = "listFlagAsset";
inline constexpr std::string_view treasureListName = "listTreasureAsset";
inline constexpr std::string_view quizListName = "listQuizAsset";
inline constexpr std::string_view pickupCaveQuiz = "cave";
/// Placeholder looks of the pick-ups until the stage art gives them.
inline constexpr std::string_view flagLookPath = "Images/Placeholders/Flag";
inline constexpr std::string_view treasureLookPath = "Images/Placeholders/Reward";
inline constexpr std::string_view caveQuizLookPath = "Images/Placeholders/Quiz";

// --- Cave quiz ---
/// The quiz screen's template.
inline constexpr std::string_view caveQuizResourceName = "Ui/CaveQuiz";
/// An answer button's text, filled with the answer.
inline constexpr std::string_view quizAnswerFormat = "{0}";
/// The result panel's text after a right answer.
inline constexpr std::string_view quizRewardText = "Well answered! The cave lets you pass unharmed.";
/// The hint that asks for a tap.
inline constexpr std::string_view quizTapHint = "Tap to continue";
/// Trace kinds of the quiz screen opening (field: the question) and closing (field: correct).
inline constexpr std::string_view traceQuizOpen = "quiz.open";
inline constexpr std::string_view traceQuizClose = "quiz.close";
/// Logged when a quiz holds fewer answers than the screen has buttons; then the counts.
inline constexpr std::string_view quizFewAnswers = "[CaveQuizGamePlay] fewer answers than buttons; the extra buttons stay hidden: ";
/// Logged when an answer's index names no feedback of its quiz; then the index.
inline constexpr std::string_view quizNoFeedback = "[CaveQuizGamePlay] no feedback at answer index ";

// --- Enemies ---
/// An enemy's model lies at [unit model folder, enemy tag, enemy id]; the bots' paths start alike.
inline constexpr std::string_view unitModelFolder = heroModelFolder;
inline constexpr std::string_view traceEnemyDie = "enemy.die";
inline constexpr std::string_view traceEnemyRaid = "enemy.raid";

// --- Bots and pets ---
/// A bot's model lies at [unit model folder, building tag, building type name, preview id], an
/// archer's arrow at [unit model folder, projectile folder, building tag, arrow kind, archer grade].
inline constexpr std::string_view botProjectileFolder = "Projectiles";
inline constexpr std::string_view botArrowKind = "Arrow";
/// A pet's model lies at [pet model folder, pet kind, pet level].
inline constexpr std::string_view petModelFolder = heroModelFolder;
inline constexpr std::string_view petModelKind = "Pets";
inline constexpr std::string_view traceBotRecruit = "bot.recruit";
inline constexpr std::string_view traceBotDie = "bot.die";
inline constexpr std::string_view tracePetDash = "pet.dash";
inline constexpr std::string_view botAttackLog = "[Bot] attacks ";  // then the bot and the target
inline constexpr std::string_view botNoBonfire = "[Bot] no bonfire on the map: the bot patrols around the origin";
inline constexpr std::string_view barracksNoBot = "[Barracks] the model holds no bot of its kind: ";  // then the building type

}  // namespace game::Texts
