#pragma once
// The battle's way out to the lobby (the result's exits, the pause menu's quit): the covered
// switch, 0.5 s in, 0.5 s stay, 0.3 s out.
#include "core/SceneTransition.h"

namespace game::LobbySwitch {

inline constexpr float FADE_IN = 0.5f;
inline constexpr float STAY = 0.5f;
inline constexpr float FADE_OUT = 0.3f;

inline void start() {
  SceneTransition::performSceneTransition(SceneTransition::SCENE_LOBBY, engine::LoadMode::Single, true, FADE_IN, STAY,
                                          FADE_OUT);
}

}  // namespace game::LobbySwitch
