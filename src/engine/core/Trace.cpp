#include "engine/core/Trace.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"

namespace engine::trace {
namespace {
std::FILE* file = nullptr;

void appendEscaped(std::string& out, std::string_view s) {
  out += '"';
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

void appendNumber(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  // As %.17g would print it, but never in the process locale's decimal comma.
  char buf[64];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17).ptr);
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
  std::string line = "{\"frame\":" + std::to_string(t.frameCount) + ",\"time\":";
  appendNumber(line, t.time);
  line += ",\"unscaledTime\":";
  appendNumber(line, t.unscaledTime);
  line += ",\"timeScale\":";
  appendNumber(line, t.timeScale);
  line += ",\"kind\":";
  appendEscaped(line, kind);
  for (const Field& f : fields) {
    line += ',';
    appendEscaped(line, f.key);
    line += ':';
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::string_view>)
            appendEscaped(line, v);
          else if constexpr (std::is_same_v<V, bool>)
            line += v ? "true" : "false";
          else if constexpr (std::is_same_v<V, std::int64_t>)
            line += std::to_string(v);
          else
            appendNumber(line, v);
        },
        f.value);
  }
  line += "}\n";
  std::fputs(line.c_str(), file);
  std::fflush(file);
}

}  // namespace engine::trace
