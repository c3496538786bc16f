#pragma once
// One problem found in the content: the file (relative to the resources root), the JSON pointer
// of the value inside it ("" for the whole document) and the reason.
#include <string>

namespace game {

struct ContentFinding {
  std::string file;
  std::string pointer;
  std::string reason;

  /// "file pointer: reason", the pointer shown as "(document)" when empty.
  std::string toString() const;
  friend bool operator==(const ContentFinding&, const ContentFinding&) = default;
};

}  // namespace game
