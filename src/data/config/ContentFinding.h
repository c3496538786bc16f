#pragma once
// One finding about the content: the file (relative to the resources root), the JSON pointer of
// the value inside it ("" for the whole document), the reason, and whether it is an error (the
// content is wrong) or a warning (a placeholder value, playable but not final).
#include <string>

namespace game {

struct ContentFinding {
  enum class Level { Error, Warning };

  std::string file;
  std::string pointer;
  std::string reason;
  Level level = Level::Error;

  /// "file pointer: reason", the pointer shown as "(document)" when empty.
  std::string toString() const;
  friend bool operator==(const ContentFinding&, const ContentFinding&) = default;
};

}  // namespace game
