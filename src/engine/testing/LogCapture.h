#pragma once
// Captures every log line while installed. A test claims the error lines it expects; the fixture
// fails a test that leaves an error or exception line unclaimed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine::testing {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  /// Claims every line of that level containing the text; returns how many were claimed.
  int expect(LogLevel level, std::string_view substring);
  /// Lines of that level containing the text (claimed or not).
  int count(LogLevel level, std::string_view substring = {}) const;
  bool contains(std::string_view substring) const;
  /// Error and exception lines nobody claimed.
  std::vector<LogLine> unclaimed() const;
  void clear();

 private:
  std::vector<LogLine> lines_;
  std::vector<bool> claimed_;
  int id_;
};

}  // namespace engine::testing
