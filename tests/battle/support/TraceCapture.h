#pragma once
// Reads back the trace written while the guard lived, from a file of this process's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Trace.h"

namespace game::testing {

struct TraceCapture {
  std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_battle.trace";
  TraceCapture() { EXPECT_TRUE(engine::trace::open(path)); }
  /// Closes the trace and gives its text.
  std::string close() {
    engine::trace::close();
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    std::remove(path.c_str());
    return all.str();
  }
};

}  // namespace game::testing
