#include "engine/core/Trace.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace engine::trace {
namespace {
std::FILE* file = nullptr;

// Whole numbers print without a fraction, others in their shortest round-trip form; non-finite
// ones as null. nlohmann never reads the process locale.
nlohmann::ordered_json number(double v) {
  if (!std::isfinite(v)) return nullptr;
  if (v == std::trunc(v) && std::fabs(v) < 9.0e15) return static_cast<std::int64_t>(v);
  return v;
}
}  // namespace

bool enabled() { return file != nullptr; }

bool open(const std::string& path) {
  close();
  if (path.empty()) return true;
  file = std::fopen(path.c_str(), "w");
  return file != nullptr;
}

void close() {
  if (file) std::fclose(file);
  file = nullptr;
}

void emitLine(std::string_view kind, std::initializer_list<Field> fields) {
  if (!file) return;
  Engine* e = Engine::currentOrNull();
  TimeState t = e ? e->timeState() : TimeState{};
  nlohmann::ordered_json line;
  line["frame"] = t.frameCount;
  line["time"] = number(t.time);
  line["unscaledTime"] = number(t.unscaledTime);
  line["timeScale"] = number(t.timeScale);
  line["kind"] = std::string(kind);
  for (const Field& f : fields) {
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          auto& slot = line[std::string(f.key)];
          if constexpr (std::is_same_v<V, std::string_view>)
            slot = std::string(v);
          else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, std::int64_t>)
            slot = v;
          else
            slot = number(v);
        },
        f.value);
  }
  // Invalid UTF-8 in a text becomes U+FFFD, so every line stays valid JSON.
  std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  text += '\n';
  std::fputs(text.c_str(), file);
  std::fflush(file);
}

}  // namespace engine::trace
