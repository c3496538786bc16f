#pragma once
// Injects app events as the window would: each is delivered in phase 2 of the next frame.
namespace engine::testing {

class AppEvents {
 public:
  /// Leaving the app: focus(false), then pause(true).
  void pause();
  /// Returning: pause(false), then focus(true).
  void resume();
  void focus(bool focused);
};

}  // namespace engine::testing
