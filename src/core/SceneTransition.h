#pragma once
// SceneTransition: every scene change goes through here. A switch is immediate, or covered: a
// full-screen cover of the global canvas fades in, the scene is loaded under it, the cover stays a
// moment and fades out over the new scene. The waits run as routines on InitScript, which is kept
// across loads, so a switch outlives the scene that asked for it. Several switches may run at once.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"

namespace game::SceneTransition {

inline constexpr std::string_view SCENE_LOBBY = "Lobby";
inline constexpr std::string_view SCENE_TUTORIAL = "Tutorial";
inline constexpr std::string_view SCENE_GAMEPLAY = "GamePlay";
/// Switches into this scene are covered by the battle cover; every other by the plain one.
inline constexpr std::string_view SCENE_BATTLE = "SceneBattle";
inline constexpr std::string_view SCENE_CAVE = "SceneCave";

/// Starts the switch and returns. With fade, onSwitch runs and the load is requested once the
/// cover is fully opaque; without, both happen inside this call, onSwitch first. The fades and the
/// stay run on scaled time.
void performSceneTransition(std::string_view scene, engine::LoadMode loadSceneMode, bool withFade,
                            float fadeInDuration, float stayDuration, float fadeOutDuration,
                            std::function<void()> onSwitch = {});
/// The same without fade.
void performSceneTransition2(std::string_view scene, engine::LoadMode loadSceneMode,
                             std::function<void()> onSwitch = {});
/// A covered switch between two loaded scenes (0.5 s in, 0.5 s stay, 0.3 s out): at full cover
/// sceneClear starts unloading, sceneActive's kept top-level objects are switched back on and
/// sceneActive becomes the active scene, then onSwitch runs.
void backActiveToScene(std::string_view sceneActive, std::string_view sceneClear, std::function<void()> onSwitch = {});

/// Switches the top-level objects of the loaded scene of that name on or off: all of them when
/// rootNames is missing or empty, else those whose name is listed. Nothing (logged) when no such
/// scene is loaded.
void activateRootObjectsScene(std::string_view scene, bool isActive,
                              const std::optional<std::vector<std::string>>& rootNames = std::nullopt);
void activateRootObjectsScene(engine::Scene& scene, bool isActive);
/// Makes the loaded scene of that name the active one (logged when none is loaded).
void changedActiveScene(std::string_view sceneName);

}  // namespace game::SceneTransition
