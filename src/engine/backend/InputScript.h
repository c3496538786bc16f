#pragma once
// Scripted input for automated runs: one command per line, applied before phase 2 of the frame it
// names. Coordinates are virtual-screen pixels from the top-left, as a person reads a screenshot.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ScriptCommand {
  enum class Kind : std::uint8_t {
    Tap, Down, Move, Up, Drag, Click, Key, Text, Pause, Resume, Focus, DumpTree, Screenshot, Quit
  };
  Kind kind = Kind::Tap;
  Vector2 from;         // tap, down, move, drag start (top-left origin)
  Vector2 to;           // drag end
  float seconds = 0;    // drag duration
  int key = 0;          // key: a KeyCode value
  bool on = true;       // focus on|off
  std::string text;     // text, click path, dump-tree / screenshot file
};

struct ScriptLine {
  /// `at S`: the first frame whose unscaled time is >= seconds; otherwise `frame N`.
  bool atTime = false;
  double seconds = 0;
  std::int64_t frame = 0;
  ScriptCommand command;
  int line = 0;  // 1-based line in the file
};

struct InputScript {
  std::vector<ScriptLine> lines;  // in file order
  /// Parses a script; nullopt with "line N: ..." in error for the first malformed line.
  static std::optional<InputScript> parse(std::string_view text, std::string& error);
  /// Reads and parses a file; the error names the file.
  static std::optional<InputScript> load(const std::string& path, std::string& error);
};

/// The key code a script names ("escape", "return", "a", "7", "space", "up" ...); 0 when unknown.
int keyCodeFromName(std::string_view name);

}  // namespace engine
