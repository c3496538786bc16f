#pragma once
// Engine-internal: the per-engine state behind Screen, Application, SystemInfo and Haptics, and the
// delivery of app events in phase 2.
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "engine/core/Module.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Screen.h"

namespace engine {
class Engine;
class Behaviour;
class Scene;
}  // namespace engine

namespace engine::detail {

class DeviceState final : public Module {
 public:
  explicit DeviceState(Engine& engine);
  ~DeviceState() override;
  void phase(Phase p) override;
  void shutdown() override;

  struct ScreenValues {
    int width = 1080, height = 1920;  // portrait
    std::optional<Rect> safeArea;
    float dpi = 440;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
  };
  const ScreenValues& screen() const { return screen_; }
  /// Changes go to the pending values, applied at the next phase 1 (at once before frame 1).
  ScreenValues& pendingScreen();
  /// Before the first frame a change is start-up configuration: applied at once.
  void applyScreenIfStarting();
  int sleepTimeout = Screen::SystemSetting;

  Platform platform = Platform::Desktop;
  int targetFrameRate = 60;
  std::string productName = "Game";
  std::string identifier = "com.example.game";
  std::string version = "1.0";
  std::string streamingAssetsPath;

  // App events.
  void queueFocus(bool focused);
  void queuePause(bool paused);
  bool focused() const { return focused_; }
  bool paused() const { return paused_; }

  // URLs.
  bool openUrl(std::string_view url);
  Application::UrlSpawner spawner;
  std::vector<std::string> openedUrls;

  // Haptics.
  std::vector<HapticCall> haptics;
  bool hapticsEnabled = true;

  // SystemInfo, read once.
  int processorCount();
  int processorFrequencyMHz();
  const std::string& deviceModel();

 private:
  struct AppEvent {
    bool focus;  // else pause
    bool value;
  };
  void deliver();
  void sceneLoaded(Scene& s);
  void reapChildren(bool wait);
  void readSystemInfo();

  Engine& engine_;
  ScreenValues screen_;
  ScreenValues pending_;
  bool screenDirty_ = false;
  std::vector<AppEvent> queue_;
  bool focused_ = true, paused_ = false;
  bool queuedFocused_ = true, queuedPaused_ = false;
  bool startupFocus_ = true;
  std::vector<Ref<Behaviour>> sceneFocus_;
  Signal<Scene&>::Id sceneLoadedId_ = 0;
  std::vector<pid_t> children_;
  bool systemRead_ = false;
  int processorCount_ = 0, processorMHz_ = 0;
  std::string deviceModel_;
};

/// The state of the current engine; nullptr (with an error line naming the caller) without one.
DeviceState* deviceState(const char* caller);

}  // namespace engine::detail
