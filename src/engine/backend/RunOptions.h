#pragma once
// Launcher options of the game executable.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct RunOptions {
  bool headless = false;
  bool hidden = false;
  std::optional<std::int64_t> frames;
  std::optional<double> seconds;
  std::optional<float> dt;
  std::string dataDir;
  std::string assetsDir;
  std::optional<std::uint32_t> seed;
  std::string logFile;
  std::string traceFile;
  bool failOnError = false;
  bool help = false;
};

/// Parses argv; nullopt with a message in error for bad options.
std::optional<RunOptions> parseRunOptions(int argc, char** argv, std::string& error);
/// The text `game --help` prints.
std::string runOptionsHelp();

}  // namespace engine
