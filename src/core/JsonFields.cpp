/*
 * Converts JSON text to C++ values and back through type-erased pairs of read and write functions,
 * one pair per kind. decodeText screens the text, parses it and passes the tree to the wanted
 * type's codec; a record's codec looks up its table fields and calls their codecs, so nested data
 * is followed by recursion. encodeText takes the same path the other way. A failing reader fills
 * `why`, and the enclosing records and arrays put their position in front of it.
 */
#include "core/JsonFields.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace game::json {

namespace {

const char* kindName(const Node& n) {
  switch (n.type()) {
    case Node::value_t::null: return "null";
    case Node::value_t::boolean: return "a flag";
    case Node::value_t::number_integer:
    case Node::value_t::number_unsigned: return "an integer";
    case Node::value_t::number_float: return "a number";
    case Node::value_t::string: return "a text";
    case Node::value_t::array: return "an array";
    case Node::value_t::object: return "an object";
    default: return "another kind";
  }
}

// Returns false every time so a reader can fail in one statement. The message names kinds, not
// values: 3000000000 for an int gives "expected an integer in the int range, found an integer".
bool refuse(const Node& in, const char* wanted, std::string& why) {
  why = std::string("expected ") + wanted + ", found " + kindName(in);
  return false;
}

// Unchecked cast: p must point at exactly a T. field() keeps to this by taking codec and accessor
// from the same member.
template <class T>
T& as(void* p) {
  return *static_cast<T*>(p);
}
template <class T>
const T& as(const void* p) {
  return *static_cast<const T*>(p);
}

// The exact value of a JSON integer when it lies in [lo, hi].
std::optional<std::int64_t> integerIn(const Node& in, std::int64_t lo, std::int64_t hi) {
  // Tested first because is_number_integer() is true for unsigned values too, and reading one
  // above the signed 64-bit maximum as signed would wrap. lo needs no check here, being negative
  // for the types used.
  if (in.is_number_unsigned()) {
    auto u = in.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(hi)) return std::nullopt;
    return static_cast<std::int64_t>(u);
  }
  if (!in.is_number_integer()) return std::nullopt;
  auto v = in.get<std::int64_t>();
  if (v < lo || v > hi) return std::nullopt;
  return v;
}

template <class I>
bool readInteger(const Node& in, void* out, std::string& why, const char* wanted) {
  if (in.is_null()) return true;
  auto v = integerIn(in, std::numeric_limits<I>::min(), std::numeric_limits<I>::max());
  if (!v) return refuse(in, wanted, why);
  as<I>(out) = static_cast<I>(*v);
  return true;
}

// A value of one JSON kind; null leaves the default.
template <std::size_t N>
struct Wanted {
  // A string literal cannot itself be a template argument, so its characters are copied in; N
  // counts the closing NUL.
  constexpr Wanted(const char (&s)[N]) { std::copy_n(s, N, text); }  // NOLINT: a literal names the kind
  char text[N];
};

template <class T, bool (Node::*isKind)() const noexcept, Wanted wanted>
bool readPlain(const Node& in, void* out, std::string& why) {
  if (in.is_null()) return true;
  if (!(in.*isKind)()) return refuse(in, wanted.text, why);
  as<T>(out) = in.get<T>();
  return true;
}

template <class T>
void writePlain(Node& out, const void* in) {
  out = as<T>(in);
}

JsonValue toValue(const Node& n) {
  switch (n.type()) {
    case Node::value_t::boolean: return n.get<bool>();
    case Node::value_t::number_integer: return n.get<std::int64_t>();
    // The parser stores non-negative integers as unsigned, so ordinary counts come this way. From
    // 2^63 up they no longer fit and become a double, which can lose exactness.
    case Node::value_t::number_unsigned: {
      auto u = n.get<std::uint64_t>();
      if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return static_cast<std::int64_t>(u);
      return static_cast<double>(u);
    }
    case Node::value_t::number_float: return n.get<double>();
    case Node::value_t::string: return n.get<std::string>();
    case Node::value_t::array: {
      JsonValue::Array a;
      a.reserve(n.size());
      for (const Node& e : n) a.push_back(toValue(e));
      return a;
    }
    case Node::value_t::object: {
      JsonObject o;
      o.reserve(n.size());
      for (auto it = n.begin(); it != n.end(); ++it) o.push_back({it.key(), toValue(it.value())});
      return o;
    }
    default: return nullptr;
  }
}

void fromObject(Node& out, const JsonObject& o);

void fromValue(Node& out, const JsonValue& v) {
  if (auto* b = v.flag())
    out = *b;
  else if (auto* i = v.integer())
    out = *i;
  else if (auto* d = v.number())
    out = *d;
  else if (auto* s = v.text())
    out = *s;
  else if (auto* a = v.array()) {
    out = Node::array();
    for (const JsonValue& e : *a) fromValue(out.emplace_back(), e);
  } else if (auto* o = v.object())
    fromObject(out, *o);
  else
    out = nullptr;
}

void fromObject(Node& out, const JsonObject& o) {
  out = Node::object();
  // A repeated key reuses its slot: members a=1, b=2, a=3 are written as a=3, b=2.
  for (const JsonMember& m : o) fromValue(out[m.key], m.value);
}

// Deepest nesting of arrays and objects, counted outside strings; stops counting past the limit.
bool nestedWithin(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Skips the escaped character, so an escaped quote does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      // Stray closers can take depth below zero, but the parser refuses such text at the first of
      // them.
      --depth;
    }
  }
  return true;
}

}  // namespace

const Codec CodecOf<bool>::codec{&readPlain<bool, &Node::is_boolean, "a flag">, &writePlain<bool>};

const Codec CodecOf<int>::codec{
    [](const Node& in, void* out, std::string& why) { return readInteger<int>(in, out, why, "an integer in the int range"); },
    &writePlain<int>};

const Codec CodecOf<std::int64_t>::codec{
    [](const Node& in, void* out, std::string& why) {
      return readInteger<std::int64_t>(in, out, why, "an integer in the 64-bit range");
    },
    &writePlain<std::int64_t>};

const Codec CodecOf<double>::codec{&readPlain<double, &Node::is_number, "a number">, &writePlain<double>};

const Codec CodecOf<std::string>::codec{&readPlain<std::string, &Node::is_string, "a text">, &writePlain<std::string>};

const Codec CodecOf<JsonValue>::codec{
    [](const Node& in, void* out, std::string&) {
      // Null is a value of this kind, so it overwrites the default, and no input is refused.
      as<JsonValue>(out) = toValue(in);
      return true;
    },
    [](Node& out, const void* in) { fromValue(out, as<JsonValue>(in)); }};

const Codec CodecOf<JsonObject>::codec{
    [](const Node& in, void* out, std::string& why) {
      if (in.is_null()) return true;
      if (!in.is_object()) return refuse(in, "an object", why);
      // object() points into a temporary that lives until this statement ends, so the members are
      // copied in time; the kind check above rules out a null pointer.
      as<JsonObject>(out) = *toValue(in).object();
      return true;
    },
    [](Node& out, const void* in) { fromObject(out, as<JsonObject>(in)); }};

const Codec CodecOf<TextMap>::codec{
    [](const Node& in, void* out, std::string& why) {
      if (in.is_null()) return true;
      if (!in.is_object()) return refuse(in, "an object", why);
      // Filled aside, so a refused entry leaves the target unchanged.
      TextMap map;
      map.reserve(in.size());
      for (auto it = in.begin(); it != in.end(); ++it) {
        const Node& v = it.value();
        if (v.is_null())
          map.push_back({it.key(), std::nullopt});
        else if (v.is_string())
          map.push_back({it.key(), v.get<std::string>()});
        else
          return refuse(v, "a text or null", why);
      }
      as<TextMap>(out) = std::move(map);
      return true;
    },
    [](Node& out, const void* in) {
      out = Node::object();
      for (const TextEntry& e : as<TextMap>(in)) {
        Node& slot = out[e.key];
        if (e.value)
          slot = *e.value;
        else
          slot = nullptr;
      }
    }};

namespace detail {

// Walks the table and not the JSON, so unknown keys are never looked at. Fields read before a
// failure stay changed; decode then drops the whole value.
bool readRecord(const Node& in, std::span<const Field> fields, void* out, std::string& why) {
  if (!in.is_object()) return refuse(in, "an object", why);
  for (const Field& f : fields) {
    auto it = in.find(f.name);
    if (it == in.end()) continue;
    if (!f.codec->read(*it, f.at(out), why)) {
      // Prefixes build up from the inside out, as in "field 'a': element 2: expected a text, found
      // a flag".
      why = "field '" + std::string(f.name) + "': " + why;
      return false;
    }
  }
  return true;
}

void writeRecord(Node& out, std::span<const Field> fields, const void* in) {
  out = Node::object();
  void* record = const_cast<void*>(in);  // at() only locates the member; writing reads it
  for (const Field& f : fields) f.codec->write(out[f.name], f.at(record));
}

// The header only forward-declares Node, so its templates reach node operations through these
// functions.
bool isNull(const Node& n) { return n.is_null(); }
void setNull(Node& n) { n = nullptr; }

// The vector codec clears its vector before calling this, so null ends as an empty list.
bool readArray(const Node& in, void* vector, ElementReader each, std::string& why) {
  if (in.is_null()) return true;
  if (!in.is_array()) return refuse(in, "an array", why);
  for (std::size_t i = 0; i < in.size(); ++i)
    if (!each(in[i], vector, why)) {
      why = "element " + std::to_string(i) + ": " + why;
      return false;
    }
  return true;
}

void setArray(Node& n) { n = Node::array(); }
// The reference holds until the next append, which may move the elements, so each one is written
// before another is added.
Node& appendElement(Node& array) { return array.emplace_back(); }

bool decodeText(std::string_view text, const Codec& codec, void* out, std::string& why) {
  // The parser takes a NUL byte for the end of the text, which would hide what follows it.
  if (text.find('\0') != std::string_view::npos) {
    why = "a NUL byte in the text";
    return false;
  }
  // Must come before reading: toValue calls itself once per level, so the limit bounds its stack
  // use.
  if (!nestedWithin(text, MaxDepth)) {
    why = "nested deeper than " + std::to_string(MaxDepth);
    return false;
  }
  Node node = Node::parse(text, nullptr, /*allow_exceptions=*/false);
  if (node.is_discarded()) {
    why = "not JSON";
    return false;
  }
  return codec.read(node, out, why);
}

std::string encodeText(const Codec& codec, const void* in) {
  Node node;
  codec.write(node, in);
  // Indent -1 gives one line without spaces, and false keeps non-ASCII text as UTF-8. The replace
  // handler matters because the default one throws on bad UTF-8. NaN and infinity come out as
  // null.
  return node.dump(-1, ' ', false, Node::error_handler_t::replace);
}

}  // namespace detail

}  // namespace game::json
