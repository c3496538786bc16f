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

  // Every constructor is defined below, once JsonMember is complete: an object's member list holds
  // values of this class, and clang's library needs the complete type wherever the variant is built.
  JsonValue();
  JsonValue(const JsonValue&);
  JsonValue(JsonValue&&) noexcept;
  JsonValue& operator=(const JsonValue&);
  JsonValue& operator=(JsonValue&&) noexcept;
  ~JsonValue();
  JsonValue(std::nullptr_t);  // NOLINT: implicit, like a literal
  JsonValue(bool b);  // NOLINT
  JsonValue(int i);  // NOLINT
  JsonValue(std::int64_t i);  // NOLINT
  JsonValue(double d);  // NOLINT
  JsonValue(std::string s);  // NOLINT
  JsonValue(const char* s);  // NOLINT
  JsonValue(Array a);  // NOLINT
  JsonValue(Object o);  // NOLINT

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

inline JsonValue::JsonValue() = default;
inline JsonValue::JsonValue(const JsonValue&) = default;
inline JsonValue::JsonValue(JsonValue&&) noexcept = default;
inline JsonValue& JsonValue::operator=(const JsonValue&) = default;
inline JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
inline JsonValue::~JsonValue() = default;
inline JsonValue::JsonValue(Object o) : v_(std::move(o)) {}
inline JsonValue::JsonValue(std::nullptr_t) {}
inline JsonValue::JsonValue(bool b) : v_(b) {}
inline JsonValue::JsonValue(int i) : v_(std::int64_t{i}) {}
inline JsonValue::JsonValue(std::int64_t i) : v_(i) {}
inline JsonValue::JsonValue(double d) : v_(d) {}
inline JsonValue::JsonValue(std::string s) : v_(std::move(s)) {}
inline JsonValue::JsonValue(const char* s) : v_(std::string(s ? s : "")) {}
inline JsonValue::JsonValue(Array a) : v_(std::move(a)) {}
inline bool JsonValue::operator==(const JsonValue& o) const { return v_ == o.v_; }

struct TextEntry {
  std::string key;
  std::optional<std::string> value;
  bool operator==(const TextEntry&) const = default;
};

/// Entries in insertion order.
using TextMap = std::vector<TextEntry>;

}  // namespace game
