#pragma once
// What the frame loop needs from the platform: a clock, events and drawing. Headless (tests,
// scripted runs) and Sdl (the window) implement it; no game logic branches on the backend.
#include <memory>
#include <string>

namespace engine {

class Engine;

class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* name() const = 0;
  /// Opens the window or whatever the backend needs; false (with a log line) on failure.
  virtual bool open(Engine&) { return true; }
  /// Called before each frame: feeds queued input and app events. False when the user closed the app.
  virtual bool pollEvents(Engine&) { return true; }
  /// Seconds since the backend opened, from a real clock; a manual backend returns a negative value.
  virtual double clockSeconds() { return -1.0; }
  /// After phase 14's engine work: draws the frame (Headless: nothing).
  virtual void render(Engine&) {}
  /// This frame is captured at its end: a backend that skips frames nobody sees draws it.
  virtual void drawThisFrame() {}
  /// Sleeps until the next frame is due (Sdl pacing; Headless: no wait).
  virtual void pace(Engine&) {}
  /// Writes a PNG of the last rendered frame. False when the backend cannot.
  virtual bool screenshot(const std::string& /*path*/) { return false; }
  virtual void close() {}
};

class HeadlessBackend final : public Backend {
 public:
  const char* name() const override { return "headless"; }
};

}  // namespace engine
