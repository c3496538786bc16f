#pragma once
// Fixed texts of the battle core: trace event kinds, resource folders.
#include <string_view>

namespace game::Texts {

inline constexpr std::string_view traceBattleStart = "battle.start";
inline constexpr std::string_view traceBattlePause = "battle.pause";
inline constexpr std::string_view traceBattleSpeed = "battle.speed";

/// The folder of the effect markers; a marker's template is named after its effect type's member.
inline constexpr std::string_view effectMarkerFolder = "EffectMarkers";

}  // namespace game::Texts
