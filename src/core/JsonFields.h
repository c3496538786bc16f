#pragma once
// Records read from and written to JSON by field name. A record lists its fields once, in order,
// in a table (each field's C++ name is its JSON key); reading matches keys to fields, ignores
// other keys and leaves a field without a key at its default; writing puts every field under its
// name, in table order.
//
//   struct Pair { std::optional<std::string> key; int count = 0;
//                 static std::span<const json::Field> jsonFields(); };
//   std::span<const json::Field> Pair::jsonFields() {          // in the .cpp
//     static const json::Field fields[] = {GAME_JSON_FIELD(Pair, key), GAME_JSON_FIELD(Pair, count)};
//     return fields;
//   }
//   std::string why;
//   std::optional<Pair> p = json::decode<Pair>(text, why);     // none, with the reason, on bad text
//   std::string out = json::encode(*p);
//
// Kinds: bool, int (JSON integers in range only), std::int64_t (exact), double (any number),
// std::string, JsonValue, JsonObject, TextMap, records, std::optional<T> (null is none) and
// std::vector<T> (a JSON array). A null for a field of a kind that has no null leaves the field
// at its default. Texts with a NUL byte or nested past MaxDepth are refused unparsed; texts are
// written with bad UTF-8 replaced.
#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonValue.h"

namespace game::json {

using Node = nlohmann::ordered_json;

/// How one C++ type is read from and written to a JSON node. read leaves `why` set on failure.
struct Codec {
  bool (*read)(const Node& in, void* out, std::string& why);
  void (*write)(Node& out, const void* in);
};

/// One field of a record: its JSON key, its codec and where it sits in the record.
struct Field {
  std::string_view name;
  const Codec* codec;
  void* (*at)(void* record);
};

/// Texts nested deeper than this are refused before they are parsed.
inline constexpr int MaxDepth = 64;

template <class T>
struct CodecOf;  // defined for each supported kind

#define GAME_JSON_PRIMITIVE(T)   \
  template <>                    \
  struct CodecOf<T> {            \
    static const Codec codec;    \
  }
GAME_JSON_PRIMITIVE(bool);
GAME_JSON_PRIMITIVE(int);
GAME_JSON_PRIMITIVE(std::int64_t);
GAME_JSON_PRIMITIVE(double);
GAME_JSON_PRIMITIVE(std::string);
GAME_JSON_PRIMITIVE(JsonValue);
GAME_JSON_PRIMITIVE(JsonObject);
GAME_JSON_PRIMITIVE(TextMap);
#undef GAME_JSON_PRIMITIVE

template <class T>
concept Record = requires {
  { T::jsonFields() } -> std::convertible_to<std::span<const Field>>;
};

namespace detail {
bool readRecord(const Node& in, std::span<const Field> fields, void* out, std::string& why);
void writeRecord(Node& out, std::span<const Field> fields, const void* in);
bool isNull(const Node& n);
void setNull(Node& n);
using ElementReader = bool (*)(const Node& element, void* vector, std::string& why);
bool readArray(const Node& in, void* vector, ElementReader each, std::string& why);
void setArray(Node& n);
Node& appendElement(Node& array);
bool decodeText(std::string_view text, const Codec& codec, void* out, std::string& why);
std::string encodeText(const Codec& codec, const void* in);

template <class M>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
  using Record = R;
  using Type = T;
};
template <auto Member>
void* memberAt(void* record) {
  return &(static_cast<typename MemberOf<decltype(Member)>::Record*>(record)->*Member);
}
}  // namespace detail

template <Record R>
struct CodecOf<R> {
  static bool read(const Node& in, void* out, std::string& why) {
    return detail::readRecord(in, R::jsonFields(), out, why);
  }
  static void write(Node& out, const void* in) { detail::writeRecord(out, R::jsonFields(), in); }
  static constexpr Codec codec{&read, &write};
};

template <class T>
struct CodecOf<std::optional<T>> {
  static bool read(const Node& in, void* out, std::string& why) {
    auto& o = *static_cast<std::optional<T>*>(out);
    if (detail::isNull(in)) {
      o.reset();
      return true;
    }
    T value{};
    if (!CodecOf<T>::codec.read(in, &value, why)) return false;
    o = std::move(value);
    return true;
  }
  static void write(Node& out, const void* in) {
    const auto& o = *static_cast<const std::optional<T>*>(in);
    if (o)
      CodecOf<T>::codec.write(out, &*o);
    else
      detail::setNull(out);
  }
  static constexpr Codec codec{&read, &write};
};

template <class T>
struct CodecOf<std::vector<T>> {
  static bool readOne(const Node& element, void* vector, std::string& why) {
    T value{};
    if (!CodecOf<T>::codec.read(element, &value, why)) return false;
    static_cast<std::vector<T>*>(vector)->push_back(std::move(value));
    return true;
  }
  static bool read(const Node& in, void* out, std::string& why) {
    static_cast<std::vector<T>*>(out)->clear();
    return detail::readArray(in, out, &readOne, why);
  }
  static void write(Node& out, const void* in) {
    detail::setArray(out);
    for (const T& e : *static_cast<const std::vector<T>*>(in)) CodecOf<T>::codec.write(detail::appendElement(out), &e);
  }
  static constexpr Codec codec{&read, &write};
};

/// The table entry of one member: json::field<&Record::member>("member").
template <auto Member>
constexpr Field field(std::string_view name) {
  return Field{name, &CodecOf<typename detail::MemberOf<decltype(Member)>::Type>::codec, &detail::memberAt<Member>};
}

/// Reads a T from JSON text; none, with the reason in `why` (never the text itself), when the text
/// is not JSON or a value has another kind than its field.
template <class T>
std::optional<T> decode(std::string_view text, std::string& why) {
  T value{};
  if (!detail::decodeText(text, CodecOf<T>::codec, &value, why)) return std::nullopt;
  return value;
}

/// Compact JSON text of a value.
template <class T>
std::string encode(const T& value) {
  return detail::encodeText(CodecOf<T>::codec, &value);
}

}  // namespace game::json

/// A table entry whose JSON key is the member's own name.
#define GAME_JSON_FIELD(Record, member) ::game::json::field<&Record::member>(#member)
