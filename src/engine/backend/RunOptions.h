#pragma once
// Launcher options of the game executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Application.h"

namespace engine {

struct RunOptions {
  bool headless = false;
  bool hidden = false;
  std::optional<std::int64_t> frames;
  std::optional<double> seconds;
  std::optional<float> dt;
  std::string dataDir;
  std::string assetsDir;
  std::string inputScript;
  /// A PNG of frame `frame` (none: the last frame). Sdl only.
  struct Screenshot {
    std::string path;
    std::optional<std::int64_t> frame;
  };
  std::vector<Screenshot> screenshots;
  /// Object tree at exit (to dumpTreeFile, or stdout when it is empty).
  bool dumpTree = false;
  std::string dumpTreeFile;
  /// Object tree after these frames (to dumpTreeFile, or stdout).
  std::vector<std::int64_t> dumpTreeAt;
  std::optional<std::uint32_t> seed;
  std::optional<DateTime> wallClock;
  struct ScreenSize {
    int width = 0, height = 0;
  };
  std::optional<ScreenSize> screen;
  std::optional<Rect> safeArea;
  std::optional<float> dpi;
  std::optional<Platform> platform;
  bool offline = false;
  std::string logFile;
  std::optional<LogLevel> logLevel;
  bool failOnError = false;
  std::string traceFile;
  /// The first scene; empty: the app's default.
  std::string scene;
  bool help = false;
};

/// Parses argv; nullopt with a message in error for bad options.
std::optional<RunOptions> parseRunOptions(int argc, char** argv, std::string& error);
/// The text `game --help` prints.
std::string runOptionsHelp();
/// Makes sure the --data-dir folder exists (created when missing); false with a message when the
/// name is taken by a file or the folder cannot be created.
bool prepareDataDir(const std::string& dir, std::string& error);

}  // namespace engine
