#pragma once
// The window backend: an SDL window showing the virtual screen letterboxed, real input, the real
// clock, pacing to the target frame rate, drawing of the world and UI draw lists, screenshots.
#include <memory>
#include <string>

#include "engine/backend/Backend.h"

namespace engine {

class SdlBackend final : public Backend {
 public:
  struct Options {
    /// No display: SDL's offscreen video and dummy audio drivers, the software renderer.
    bool hidden = false;
    /// Fixed-step run (--dt): a hidden window then runs as fast as it can, and draws only the
    /// frames that are captured (drawThisFrame): nobody sees the others.
    bool fixedStep = false;
    int windowWidth = 540, windowHeight = 960;
  };
  explicit SdlBackend(Options options);
  ~SdlBackend() override;

  const char* name() const override { return options_.hidden ? "sdl-hidden" : "sdl"; }
  bool open(Engine&) override;
  bool pollEvents(Engine&) override;
  double clockSeconds() override;
  void render(Engine&) override;
  void drawThisFrame() override { drawWanted_ = true; }
  void pace(Engine&) override;
  bool screenshot(const std::string& path) override;
  void close() override;

 private:
  void openAudio();
  struct Impl;
  Options options_;
  std::unique_ptr<Impl> impl_;
  bool drawWanted_ = false;
};

}  // namespace engine
