#pragma once
// Fixed texts of the battle core: trace event kinds.
#include <string_view>

namespace game::Texts {

inline constexpr std::string_view traceBattleStart = "battle.start";
inline constexpr std::string_view traceBattlePause = "battle.pause";
inline constexpr std::string_view traceBattleSpeed = "battle.speed";

}  // namespace game::Texts
