#pragma once
// The UI tests' scene: the framework's templates, a back-key handler, a scene canvas with its
// CanvasLocal and raycast blocker, and an event log stamped with frame numbers.
#include <string>
#include <vector>

#include "core/BackPressHandler.h"
#include "engine/core/Time.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/CanvasGlobal.h"
#include "ui/CanvasLocal.h"
#include "ui/Popup.h"
#include "ui/PopupTemplate.h"
#include "ui/Register.h"

namespace uitest {

inline std::vector<std::string>& events() {
  static std::vector<std::string> log;
  return log;
}
inline int frame() { return static_cast<int>(engine::Time::frameCount()); }
inline void record(const std::string& what) { events().push_back(what + "@" + std::to_string(frame())); }
inline std::string stateText(game::PopupState s) { return std::string(game::popupStateName(s)); }

/// Records its own state hook as "A:<state>".
class RecordingPopup : public game::Popup {
 protected:
  void onPopupAction(game::PopupState s) override { record("A:" + stateText(s)); }
};

/// Test popup classes (each its own template, under its class name).
class Animated : public RecordingPopup {};
class Plain : public RecordingPopup {};
class Other : public RecordingPopup {};

/// Takes the animator out of a template: the popup runs the plain timed path.
inline void withoutAnimation(game::Popup& p) { p.getComponent<engine::Animator>()->setController(nullptr); }

class UiFixture : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    events().clear();
    game::registerUi();
    game::PopupTemplate::registerPopup<Animated>({});
    game::PopupTemplate::registerPopup<Plain>({}, [](Plain& p) { withoutAnimation(p); });
    game::PopupTemplate::registerPopup<Other>({});
    engine::SceneObject::create("BackPressHandler")->addComponent<game::BackPressHandler>();
    engine::RectTransform& sceneCanvas = engine::ui::canvas("SceneCanvas");
    auto& local = sceneCanvas.object().addComponent<game::CanvasLocal>();
    blocker = engine::Ref<engine::SceneObject>(engine::ui::fill(sceneCanvas, "RaycastBlocker").object());
    local.raycastBlocker = blocker;
    step();  // the scene starts: the blocker is switched off
    canvas = game::CanvasGlobal::instance();
  }
  void TearDown() override {
    events().clear();
    Fixture::TearDown();
  }

  /// Frames are counted from here: "X@N" in events() means N frames after the mark.
  void mark() { base = frame(); }
  std::vector<std::string> relative() const {
    std::vector<std::string> out;
    for (const std::string& e : events()) {
      auto at = e.rfind('@');
      out.push_back(e.substr(0, at + 1) + std::to_string(std::stoi(e.substr(at + 1)) - base));
    }
    return out;
  }
  /// Records every state the popup listener hears, as "L:<state>".
  static void listen(game::Popup& p) {
    p.setPopupListener([](game::PopupState s) { record("L:" + stateText(s)); });
  }
  bool blockerOn() const { return blocker && blocker->activeSelf(); }

  game::CanvasGlobal* canvas = nullptr;
  engine::Ref<engine::SceneObject> blocker;
  int base = 0;
};

}  // namespace uitest
