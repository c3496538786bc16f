#pragma once
// LoadingScene: the controller of the first scene. It switches the scene's start-up objects on one
// every 0.1 s, fills the loading bar over the loading time (or until the early-end event has come),
// then routes the player: the very first session goes straight into a battle, every later one to
// the lobby. Its canvas is kept across the scene change and fades out over the new scene.
#include <vector>

#include "core/AppEvents.h"
#include "core/IEventListener.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class Scene;
class Slider;
}  // namespace engine

namespace game {

class LoadingScene : public engine::Behaviour, public IEventListener<EarlyLoadEndEvent> {
 public:
  /// The wait between two start-up objects, in seconds of scaled time.
  static constexpr float objectWait = 0.1f;
  /// How long the canvas takes to fade out.
  static constexpr float canvasFadeSeconds = 0.3f;

  /// The controller, set when it is created (empty once it is gone).
  static engine::Ref<LoadingScene> instance();
  /// The scene's builder: the start-up objects (InitScript, a SoundManager, the SDK entry
  /// object), the loading canvas with its bar, and the controller. Also loads the rating state,
  /// once per launch.
  static void buildScene(engine::Scene& scene);
  /// The start-up objects every first scene needs (InitScript, a SoundManager, the SDK entry
  /// object), made switched off, and the dungeon ticket refill; loads the rating state. The
  /// loading scene switches them on one by one, a developer scene all at once.
  static std::vector<engine::Ref<engine::SceneObject>> createStartupObjects();

  /// The loading canvas; kept across scene loads, faded at the end.
  engine::Ref<engine::CanvasGroup> rootCanvas;
  /// The progress bar, 0..1.
  engine::Ref<engine::Slider> loadingBar;
  /// Switched off in the scene, switched on one by one.
  std::vector<engine::Ref<engine::SceneObject>> objectsToLoad;
  /// Set when the early-end event has arrived; never reset.
  bool isEarlyEnd = false;

  /// The length of the bar phase: 10 s on iPhone, 5 s elsewhere.
  static float getLoadingTime();
  void onEvent(EarlyLoadEndEvent) override;
  /// Orients the screen and starts loading the next scene.
  void enterGame();
  /// The start-up routine: staged activation, then the bar phase, then enterGame.
  engine::Routine loadObjects();

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void onDestroy() override;

 private:
  void setBar(float value);
  void fadeCanvas(bool destroyAfter);
};

}  // namespace game
