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
/// A step of the in-battle queue: started, done, or dropped (a popup step while the battle ends).
inline constexpr std::string_view traceQueueStep = "queue.step";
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

namespace game::Texts {

// ---- the battle scene ----
inline constexpr std::string_view battleCanvasName = "BattleScreen";
/// The stick's touch area (a script or a test finds it by name).
inline constexpr std::string_view battleJoystickName = "Joystick";
inline constexpr std::string_view battleNoStage = "Battle scene: no stage was chosen; playing stage 1";
/// Trace kind of the hero's place, twice per second (fields: x, y).
inline constexpr std::string_view traceHeroPosition = "hero.position";

// ---- the BattleRules developer scene ----
inline constexpr std::string_view devBattleRulesScene = "BattleRules";
/// Its content folder under the resources root.
inline constexpr std::string_view devContentFolder = "config/Dev/BattleRules";
/// The developer key made the hero fall.
inline constexpr std::string_view traceDevFall = "dev.fall";
inline constexpr std::string_view traceWaveCountdown = "wave.countdown";
inline constexpr std::string_view traceRoundSpawn = "round.spawn";
inline constexpr std::string_view traceRoundClear = "round.clear";
inline constexpr std::string_view traceWaveEnrage = "wave.enrage";

/// The wave bar's best-wave line: {0} the best wave reached, {1} the stage's rounds.
inline constexpr std::string_view bestWaveFormat = "Best wave: {0}/{1}";
/// The next-round button's label.
inline constexpr std::string_view nextRoundButton = "Next round";
/// The dialog shown at the first skip of a countdown: title, message ({0} rounds spawned so far,
/// {1} the round about to come) and button label.
inline constexpr std::string_view nextRoundDialogTitle = "Next round";
inline constexpr std::string_view nextRoundDialogMessage =
    "You have faced {0} rounds. Skipping the countdown brings round {1} at once.";
inline constexpr std::string_view nextRoundDialogButton = "Got it";
/// The popup opened when the gameplay tutorial's fourth step is hidden.
inline constexpr std::string_view tutorialGameplayPopupId = "PopupTutorialBuilding";

}  // namespace game::Texts

namespace game::Texts {

/// The wave bar's marker template (ItemIngameWave).
inline constexpr std::string_view waveItemTemplatePath = "Battle/ItemIngameWave";

}  // namespace game::Texts

namespace game::Texts {

/// The gameplay tutorial's panels, in step order (placeholders until the written tutorial exists).
inline constexpr std::string_view tutorialGameplaySteps[] = {
    "Drag anywhere on the screen to move your hero.",
    "Zombies come in rounds. Your hero strikes the ones nearby by itself.",
    "Walk into the trees to chop logs.",
    "Logs build. Stand on a building slot to put up a building.",
    "Keep the home standing until the boss falls!",
};
/// The skip button of every panel.
inline constexpr std::string_view tutorialSkipButton = "Skip";
/// The popup opened after the building step: its text and its button.
inline constexpr std::string_view tutorialGameplayPopupText =
    "Buildings cost logs. Each one helps: walls hold zombies back, towers shoot, barracks send soldiers.";
inline constexpr std::string_view tutorialGameplayPopupButton = "OK";

}  // namespace game::Texts
