/*
 * Turns each message into a line stamped with the current frame and passes it to one output stream
 * and to the installed captures. The level helpers all end in write(), which counts, prints and
 * copies the capture list under the mutex of one process-wide state, then calls the sinks after
 * releasing it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

std::string_view logLevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  // Reached only by a value cast from outside the enum. The names are string literals, so write()
  // can print their data() as a terminated string.
  return "?";
}

namespace {
struct LogState {
  std::mutex mutex;  // lines may come from worker threads (web, native side)
  LogLevel threshold = LogLevel::Info;
  bool stderrEnabled = true;
  std::FILE* file = nullptr;
  std::vector<std::pair<int, log::Sink>> captures;
  int nextId = 1;
  std::int64_t errors = 0;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

namespace log {

void write(LogLevel level, std::string_view text) {
  Engine* e = Engine::currentOrNull();
  LogLine line{level, e ? e->frameCountAnyThread() : 0, std::string(text)};
  auto& s = state();
  std::vector<std::pair<int, Sink>> captures;
  {
    std::lock_guard lock(s.mutex);
    // Counted before the threshold test: with the threshold at Exception, an Error line is not
    // printed but still raises errorCount().
    if (level >= LogLevel::Error) ++s.errors;
    if (level >= s.threshold) {
      // An open file wins even when stderr is silenced.
      std::FILE* out = s.file ? s.file : (s.stderrEnabled ? stderr : nullptr);
      if (out) {
        std::fprintf(out, "[frame %lld] %s: %.*s\n", static_cast<long long>(line.frame),
                     logLevelName(level).data(), static_cast<int>(text.size()), text.data());
        std::fflush(out);
      }
    }
    captures = s.captures;
  }
  // Sinks run on a copy and without the lock, so one may log or remove itself without deadlock. A
  // sink removed meanwhile can still receive this line.
  for (auto& [id, sink] : captures) sink(line);
}

void info(std::string_view t) { write(LogLevel::Info, t); }
void warning(std::string_view t) { write(LogLevel::Warning, t); }
void error(std::string_view t) { write(LogLevel::Error, t); }
void exception(std::string_view t) { write(LogLevel::Exception, t); }

void setThreshold(LogLevel l) {
  std::lock_guard lock(state().mutex);
  state().threshold = l;
}
LogLevel threshold() { return state().threshold; }

bool setFile(const std::string& path) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  if (path.empty()) return true;
  // Appends to existing content. If opening fails, the old file is already closed and lines go to
  // stderr, if enabled.
  s.file = std::fopen(path.c_str(), "a");
  return s.file != nullptr;
}

void setStderrEnabled(bool on) {
  std::lock_guard lock(state().mutex);
  state().stderrEnabled = on;
}

int addCapture(Sink sink) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.captures.emplace_back(id, std::move(sink));
  return id;
}

void removeCapture(int id) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.captures, [id](const auto& c) { return c.first == id; });
}

std::int64_t errorCount() {
  std::lock_guard lock(state().mutex);
  return state().errors;
}

}  // namespace log
}  // namespace engine
