#pragma once
// A JSON value the game holds when the kind of a value is known only at run time: null, a flag,
// an integer (64 bits, exact), a number, a text, an array, or an object whose members keep their
// order. Also TextMap, an ordered map of text to text whose values may be null.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

struct JsonMember;

class JsonValue {
 public:
  using Array = std::vector<JsonValue>;
  using Object = std::vector<JsonMember>;

  JsonValue() = default;
  JsonValue(std::nullptr_t) {}                                    // NOLINT: implicit, like a literal
  JsonValue(bool b) : v_(b) {}                                    // NOLINT
  JsonValue(int i) : v_(std::int64_t{i}) {}                       // NOLINT
  JsonValue(std::int64_t i) : v_(i) {}                            // NOLINT
  JsonValue(double d) : v_(d) {}                                  // NOLINT
  JsonValue(std::string s) : v_(std::move(s)) {}                  // NOLINT
  JsonValue(const char* s) : v_(std::string(s ? s : "")) {}       // NOLINT
  JsonValue(Array a) : v_(std::move(a)) {}                        // NOLINT
  JsonValue(Object o) : v_(std::move(o)) {}                       // NOLINT

  bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
  const bool* flag() const { return std::get_if<bool>(&v_); }
  const std::int64_t* integer() const { return std::get_if<std::int64_t>(&v_); }
  const double* number() const { return std::get_if<double>(&v_); }
  const std::string* text() const { return std::get_if<std::string>(&v_); }
  const Array* array() const { return std::get_if<Array>(&v_); }
  const Object* object() const { return std::get_if<Object>(&v_); }

  bool operator==(const JsonValue& o) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> v_;
};

struct JsonMember {
  std::string key;
  JsonValue value;
  bool operator==(const JsonMember&) const = default;
};

/// Members in insertion order.
using JsonObject = JsonValue::Object;

inline bool JsonValue::operator==(const JsonValue& o) const { return v_ == o.v_; }

struct TextEntry {
  std::string key;
  std::optional<std::string> value;
  bool operator==(const TextEntry&) const = default;
};

/// Entries in insertion order.
using TextMap = std::vector<TextEntry>;

}  // namespace game
