#pragma once
// The structured trace: one JSON line per event (frame, times, time scale, kind, fields) written to
// the file opened with --trace. With no file open, emit costs one branch.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine::trace {

struct Field {
  using Value = std::variant<std::string_view, std::int64_t, double, bool>;
  std::string_view key;
  Value value;
  Field(std::string_view k, std::string_view v) : key(k), value(v) {}
  Field(std::string_view k, const char* v) : key(k), value(std::string_view(v)) {}
  Field(std::string_view k, const std::string& v) : key(k), value(std::string_view(v)) {}
  Field(std::string_view k, int v) : key(k), value(static_cast<std::int64_t>(v)) {}
  Field(std::string_view k, std::int64_t v) : key(k), value(v) {}
  Field(std::string_view k, double v) : key(k), value(v) {}
  Field(std::string_view k, float v) : key(k), value(static_cast<double>(v)) {}
  Field(std::string_view k, bool v) : key(k), value(v) {}
};

bool enabled();
/// Opens (truncates) the trace file; empty path closes it. False when it cannot be opened.
bool open(const std::string& path);
void close();
void emitLine(std::string_view kind, std::initializer_list<Field> fields);
inline void emit(std::string_view kind, std::initializer_list<Field> fields) {
  if (enabled()) emitLine(kind, fields);
}

}  // namespace engine::trace
