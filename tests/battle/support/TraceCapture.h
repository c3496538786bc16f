#pragma once
// Opens the structured trace into a per-process temporary file while it lives; close() returns
// what was written.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Trace.h"

namespace game::testing {

struct TraceCapture {
  explicit TraceCapture(std::string_view name = "battle")
      : path(::testing::TempDir() + std::to_string(::getpid()) + "_" + std::string(name) + ".trace") {
    EXPECT_TRUE(engine::trace::open(path));
  }
  ~TraceCapture() {
    engine::trace::close();
    std::remove(path.c_str());
  }
  /// Closes the trace and gives its text.
  std::string close() {
    engine::trace::close();
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  /// Lines of text that contain every one of parts.
  static int count(const std::string& text, std::initializer_list<std::string_view> parts) {
    int found = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      bool all = true;
      for (std::string_view part : parts) all = all && line.find(part) != std::string::npos;
      found += all ? 1 : 0;
    }
    return found;
  }
  std::string path;
};

}  // namespace game::testing
