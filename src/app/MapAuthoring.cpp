/*
 * Rewrites a stage's map file in place by running the engine just long enough to lay it out, and
 * prints the path on success.
 */
#include "app/MapAuthoring.h"

#include <cstdio>
#include <string>

#include "battle/units/StageMapContent.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"

namespace app {

int generateMap(engine::Engine& engine, int stageId) {
  const std::string path = engine::Files::combine(engine.config().assetsPath, game::StageMapContent::fileOf(stageId));
  const std::optional<std::string> text = engine::Files::readAllText(path);
  if (!text) {
    std::fprintf(stderr, "game: --generate-map: cannot read %s\n", path.c_str());
    return 2;
  }
  // The "Empty" scene must already be registered, as main does before calling.
  engine.start("Empty");
  engine.step(0);
  const std::optional<std::string> laidOut = game::StageMapContent::regenerate(stageId, *text);
  engine.shutdown();
  // The write is tried only after a successful layout, so a failed one leaves the file untouched.
  if (!laidOut || !engine::Files::writeAllText(path, *laidOut)) {
    std::fprintf(stderr, "game: --generate-map: cannot lay out %s\n", path.c_str());
    return 2;
  }
  std::printf("%s\n", path.c_str());
  return 0;
}

}  // namespace app
