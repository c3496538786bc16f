#pragma once
// The stage map templates, read from StageMaps/StageMap_NNN.json under the resources root: the
// tree generator's fields, the trees and flags it laid out, the building slots in slot order
// (type, position, size), the home, the bonfire, the walk area and the base zone. Each file is
// checked at start-up (a fault names the file and JSON pointer) and registered under the
// stage map's ResourceLoader path. Regenerating runs the tree generator on the map with a fixed
// seed per stage and writes the trees and flags back.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::StageMapContent {

/// The seed the authoring run draws stage 1's tree grid with; stage n draws with this + n - 1.
inline constexpr unsigned generatorSeed = 20240611;

/// The stage ids with a shipped map file: every stage the lobby lists.
std::vector<int> shippedStages();
/// The map file of a stage, relative to the resources root.
std::string fileOf(int stageId);
/// Reads one map file and registers its template; the first fault as "file /pointer: reason".
std::optional<std::string> registerMap(int stageId, std::string_view text);
/// Reads and registers every shipped map from the resources root; the first fault, logged.
std::optional<std::string> registerShipped(const std::string& assetsRoot);
/// The file's text with its trees and flags laid out afresh by the tree generator (seeded with
/// generatorSeed), on the engine that is running; empty with a log line when the map cannot be
/// built.
std::optional<std::string> regenerate(int stageId, std::string_view text);

}  // namespace game::StageMapContent
