#pragma once
// Enumerations carried by event fields. AdFormat, EnemyTargetType, GameResult and FloatTextType
// belong to ads, units, battle and the battle display; they are defined here so that events can
// carry them without reaching into those parts, and those parts include this header.
#include <cstdint>

namespace game {

enum class AdFormat : std::int32_t { Interstitial = 0, Rewarded = 1, Banner = 2, AppOpen = 3 };
enum class TutorialAction : std::int32_t { Open = 0, Close = 1 };
enum class SpellUpdateType : std::int32_t { AddNew = 0, Upgrade = 1, Remove = 2 };
enum class SpellItemKind : std::int32_t { None = 0, Cruxcifix = 1, Trap = 2, Door = 3 };
enum class EnemyTargetType : std::int32_t { TargetBot = 0, TargetHero = 1, TargetBuilding = 2 };
enum class GameResult : std::int32_t { None = 0, Win = 1, Lose = 2 };

/// The kind of play the session last entered.
enum class PlayMode : std::int32_t { None = 0, Stage = 1, Dungeon = 2, MagicTower = 3, Difficulty = 4 };
enum class FloatTextType : std::int32_t { NormalDamage = 0, CritDamage = 1, Heal = 2, Gold = 3 };

}  // namespace game
