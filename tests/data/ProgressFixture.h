#pragma once
// The fixture of the stage, building and dungeon progress tests: the game's start-up, and a
// relaunch that finds only what was saved (the preferences committed and opened again from
// storage, every process-wide static started afresh, start-up run once more).
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "core/InitScript.h"
#include "data/DataFixture.h"
#include "engine/core/Object.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Trace.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"

namespace game::testing {

class ProgressFixture : public DataFixture {
 protected:
  void startUp() {
    InitScript::instance();
    stepFrames(3);
    ASSERT_TRUE(InitScript::instance()->isInitializationComplete());
  }
  void relaunch() {
    if (InitScript* script = InitScript::existing()) engine::destroyImmediate(script->object());
    engine::Prefs::reopen();
    engine::StaticRegistry::resetAll();
    startUp();
  }
  /// The trace lines written while run runs.
  template <class F>
  std::string traced(F run) {
    const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_progress_trace.jsonl";
    EXPECT_TRUE(engine::trace::open(path));
    run();
    engine::trace::close();
    return engine::Files::readAllText(path).value_or("");
  }
};

}  // namespace game::testing
