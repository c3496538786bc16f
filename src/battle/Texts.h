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

namespace game::Texts {

/// The tag of the base area's collider.
inline constexpr std::string_view baseAreaTag = "BaseArea";
/// The two names of the attack-hit marks in unit animations.
inline constexpr std::string_view animationEventAttackHit = "attack_hit";
inline constexpr std::string_view animationEventHit = "hit";

}  // namespace game::Texts
