#pragma once
// Game-wide constants. Numeric constants sit with the code that relies on them, each stated there.
#include <string_view>

#include "ui/Texts.h"

namespace game::GameConstants {

/// The game's fixed culture: every text is formatted and parsed with engine::format's fixed rules
/// ('.' decimal point, ',' groups of three), never with the process locale. This is its name.
inline constexpr std::string_view culture = Texts::gameCultureName;

/// Markup put around an amount: one the player cannot afford, and two looks of one they can.
inline constexpr std::string_view colorNotEnough = Texts::markupCannotAfford;
inline constexpr std::string_view colorEnough = Texts::markupCanAfford;
inline constexpr std::string_view colorEnoughAlt = Texts::markupCanAffordAlt;
inline constexpr std::string_view colorSpare = Texts::markupSpare;

/// The shared waits, in seconds of scaled time, for engine::seconds(); a countdown that ticks once
/// a second waits the first.
inline constexpr float waitOneSecond = 1.f;
inline constexpr float waitHalfSecond = 0.5f;
inline constexpr float waitQuarterSecond = 0.25f;

inline constexpr std::string_view WALL = "Wall";
inline constexpr std::string_view LINE_PERFECT = "LinePerfect";
inline constexpr std::string_view ENEMY = "Enemy";
inline constexpr std::string_view HERO = "Hero";
inline constexpr std::string_view SC = "SC";
inline constexpr std::string_view FINISH = "Finish";
inline constexpr std::string_view TREE = "Tree";
inline constexpr std::string_view BUILDING = "Building";
inline constexpr std::string_view BOT = "Bot";
inline constexpr std::string_view BASE = "Base";

}  // namespace game::GameConstants
