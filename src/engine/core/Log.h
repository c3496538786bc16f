#pragma once
// Engine logging: four levels, each line stamped with the frame number. Sinks: stderr (default),
// a file, and captures (tests). Failures are answered with a line, never with a throw.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel : std::uint8_t { Info, Warning, Error, Exception };

std::string_view logLevelName(LogLevel);

struct LogLine {
  LogLevel level;
  std::int64_t frame;
  std::string text;
};

namespace log {
void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void exception(std::string_view text);
void write(LogLevel, std::string_view text);

/// Lines below this level are not written to stderr or the file (captures see every line).
void setThreshold(LogLevel);
LogLevel threshold();
/// Writes to this file instead of stderr; empty path returns to stderr. False when it cannot open.
bool setFile(const std::string& path);
/// Silences stderr (tests keep their output to captured lines).
void setStderrEnabled(bool);

/// A capture receives every line while it is installed. Returns an id for removeCapture.
using Sink = std::function<void(const LogLine&)>;
int addCapture(Sink);
void removeCapture(int id);

/// Count of error and exception lines written since start (for --fail-on-error).
std::int64_t errorCount();
}  // namespace log

}  // namespace engine
