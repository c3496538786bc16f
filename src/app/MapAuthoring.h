#pragma once
// `game --generate-map STAGE`: the authoring run of a stage map's tree field.
namespace engine {
class Engine;
}

namespace app {

/// Lays out the map's trees and flags afresh on an empty scene and rewrites the map file under
/// the resources root. 0 on success, 2 (with a line) when the file cannot be read, built or written.
int generateMap(engine::Engine& engine, int stageId);

}  // namespace app
