// The game executable: parses launcher options, builds the engine and runs the first scene.
#include <cstdio>
#include <string>

#include "engine/backend/RunOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "ui/Register.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = engine::parseRunOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "game: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(engine::runOptionsHelp().c_str(), stdout);
    return 0;
  }
  if (!options->logFile.empty() && !engine::log::setFile(options->logFile)) {
    std::fprintf(stderr, "game: cannot open log file %s\n", options->logFile.c_str());
    return 2;
  }
  if (!options->traceFile.empty() && !engine::trace::open(options->traceFile)) {
    std::fprintf(stderr, "game: cannot open trace file %s\n", options->traceFile.c_str());
    return 2;
  }
  if (!options->headless) {
    options->headless = true;
    if (!options->frames && !options->seconds) options->frames = 600;
    std::fprintf(stderr, "game: the window backend is not built yet; running headless for %lld frames\n",
                 static_cast<long long>(options->frames.value_or(0)));
  }

  engine::EngineConfig config;
  config.seed = options->seed;
  config.persistentDataPath = options->dataDir;
  config.assetsPath = options->assetsDir;
  engine::Engine e(config);
  game::registerUi();
  engine::SceneManager::registerScene("Empty", [](engine::Scene&) {});
  e.start("Empty");
  return e.run(*options);
}
