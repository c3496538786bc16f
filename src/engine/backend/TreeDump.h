#pragma once
// A deterministic text picture of the object tree, for scripted runs and end-to-end tests.
// Per loaded scene (load order, then the kept scene) a "[Scene]" line, then one line per object
// active in the hierarchy, two spaces per depth:
//   Name {Component,...} "displayed text" @X,Y WxH interactable|disabled
// Components by short type name (transforms left out); the screen rect from the top-left for UI
// objects; the selectable state when there is a selectable.
#include <string>

namespace engine {

std::string dumpTree();
/// Writes the dump to path, or to stdout for an empty path; false (with a log line) on failure.
bool writeTreeDump(const std::string& path);

}  // namespace engine
