#pragma once
// Fixed texts of the battle screen: counter and button labels, alert texts, trace kinds and the
// content names of the floating numbers and the drop flights.
#include <string_view>

namespace game::Texts {

// --- Counters and buttons ---
inline constexpr std::string_view hudLevelPrefix = "Lv.";
inline constexpr std::string_view hudSpeedPrefix = "x";
/// The speed node's texts: the negative one while the battle runs at double speed, the positive
/// one (over the prefixed factor) at normal speed.
inline constexpr std::string_view hudSpeedFast = "x2";
inline constexpr std::string_view hudSpeedNormal = "x1";
inline constexpr std::string_view hudPauseLabel = "II";
inline constexpr std::string_view hudSettingsLabel = "Set";
inline constexpr std::string_view hudLoadingBase = "Loading";
inline constexpr std::string_view hudLoadingDot = ".";
inline constexpr std::string_view hudBossToast = "A boss is coming!";
inline constexpr std::string_view hudCoinPrefix = "+";
inline constexpr std::string_view hudCoinSuffix = "";

// --- Popups of the battle screen ---
inline constexpr std::string_view gamePausedTitle = "Paused";
inline constexpr std::string_view gamePausedResume = "Resume";

// --- Trace kinds ---
inline constexpr std::string_view traceHudSpeed = "hud.speed";
inline constexpr std::string_view traceFlagItem = "flag.item";
inline constexpr std::string_view traceDropLand = "drop.land";

// --- Templates ---
/// The drop items, one per kind under its kind's name.
inline constexpr std::string_view hudDropItemFolder = "Battle/Hud/Drop";
inline constexpr std::string_view hudFlagItemPath = "Battle/Hud/FlagItem";

}  // namespace game::Texts
