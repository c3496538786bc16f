/*
 * Gives fuzz targets their shared support: a failed check prints its reason and aborts, which ends
 * the run as a crash, and one engine is built on first request and then reused.
 */
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "support/FuzzEngine.h"
#include "support/FuzzTarget.h"

namespace fuzzing {

void violated(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

engine::Engine& fuzzEngine() {
  static std::unique_ptr<engine::Engine> e = [] {
    engine::log::setStderrEnabled(false);
    engine::EngineConfig c;
    c.testing = true;
    c.seed = 1;
    return std::make_unique<engine::Engine>(c);
  }();
  engine::Prefs::deleteAll();
  return *e;
}

}  // namespace fuzzing
