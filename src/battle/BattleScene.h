#pragma once
// The battle scene (SceneTransition::SCENE_BATTLE): the main camera over the hero, the scene's
// holder with its containers and pools, the battle core's objects and the battle canvas. The
// stage is the session's; a scene entered without one plays stage 1.
namespace engine {
class Joystick;
class RectTransform;
class Scene;
}  // namespace engine

namespace game {

class UiHiddenRelic;

/// What the battle canvas holds, for whoever adds to it.
struct BattleCanvas {
  engine::RectTransform& root;
  engine::Joystick& joystick;
  UiHiddenRelic& relicRow;
};

/// The battle canvas: the floating joystick over the lower two-thirds of the screen (handed to
/// JoystickMainPlayer), the hidden-relic row and the HUD line. The battle core adds its wave bar
/// to it; the scene moves the bar to the top.
BattleCanvas buildBattleCanvas();

void buildBattleScene(engine::Scene& scene);

}  // namespace game
