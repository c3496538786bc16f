#pragma once
// Fixed texts of the battle core: trace event kinds, resource folders.
#include <string_view>

namespace game::Texts {

inline constexpr std::string_view traceBattleStart = "battle.start";
inline constexpr std::string_view traceBattlePause = "battle.pause";
inline constexpr std::string_view traceBattleSpeed = "battle.speed";
inline constexpr std::string_view traceBattleFall = "battle.fall";
inline constexpr std::string_view traceBattleRevive = "battle.revive";
inline constexpr std::string_view traceBattleSlowMotion = "battle.slowmotion";
inline constexpr std::string_view traceBattleEnd = "battle.end";
inline constexpr std::string_view traceBattleResult = "battle.result";
/// A popup step the in-battle queue dropped because the battle is ending.
inline constexpr std::string_view traceQueueDropped = "battle.queue.dropped";
/// Who fell or came back, in the fall and revive traces.
inline constexpr std::string_view fallHero = "hero";
inline constexpr std::string_view fallHome = "home";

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
