/*
 * Collects log lines through a registered callback and tracks which ones a test has claimed.
 * lines_ and claimed_ run in parallel, one flag per line, so they must grow and be cleared
 * together.
 */
#include "engine/testing/LogCapture.h"

namespace engine::testing {

LogCapture::LogCapture() {
  id_ = log::addCapture([this](const LogLine& l) {
    lines_.push_back(l);
    claimed_.push_back(false);
  });
}

// The callback holds this, so it must be unregistered before the object goes away.
LogCapture::~LogCapture() { log::removeCapture(id_); }

int LogCapture::expect(LogLevel level, std::string_view s) {
  int n = 0;
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].level == level && lines_[i].text.find(s) != std::string::npos) {
      // Lines claimed earlier match and count again, so repeating the same expect() returns the
      // same number or more.
      claimed_[i] = true;
      ++n;
    }
  return n;
}

int LogCapture::count(LogLevel level, std::string_view s) const {
  int n = 0;
  for (auto& l : lines_)
    if (l.level == level && l.text.find(s) != std::string::npos) ++n;
  return n;
}

bool LogCapture::contains(std::string_view s) const {
  for (auto& l : lines_)
    if (l.text.find(s) != std::string::npos) return true;
  return false;
}

std::vector<LogLine> LogCapture::unclaimed() const {
  std::vector<LogLine> out;
  // Claiming matters only from Error upwards; lower levels are never reported here.
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (!claimed_[i] && lines_[i].level >= LogLevel::Error) out.push_back(lines_[i]);
  return out;
}

void LogCapture::clear() {
  lines_.clear();
  claimed_.clear();
}

}  // namespace engine::testing
