#pragma once
// The JSON side of the content loader, included only by the loader's .cpp files. ContentReader
// walks a parsed document against the schema: it keeps the JSON pointer of the value being read
// and stops at the first value that does not fit, keeping that finding. Each record and asset
// class has a readFields overload (ContentFields*.cpp) that names its fields; the generic
// readValue overloads below cover numbers, texts, enumerations, lists, dictionaries, optional
// values, nested assets and resource references.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/SerializedDictionary.h"
#include "data/config/ContentFinding.h"
#include "data/config/ResourceRef.h"
#include "engine/text/EnumNames.h"
#include "engine/text/TypeName.h"

namespace engine {
struct Color;
}

namespace game {

class BigNumber;
class BuffValueFormation;
class MinMaxInt;
class StatBigNumber;
class StatFloat;
class StatInt;
class StringFormation;
class ValueFormation;
class ValueIncrement;
struct BuffValue;

using Json = nlohmann::json;

class ContentReader {
 public:
  /// Objects and arrays nested deeper than this are refused (recursive records stay bounded).
  static constexpr int maxDepth = 48;

  explicit ContentReader(std::string file) : file_(std::move(file)) {}

  bool failed() const { return error_.has_value(); }
  const std::optional<ContentFinding>& error() const { return error_; }
  /// Keeps the first failure, at the current pointer.
  void fail(std::string reason);
  /// Parses text; a parse failure is kept and gives null.
  std::optional<Json> parse(std::string_view text);

  /// The pointer steps into an object key or an array index for the life of the scope.
  class Scope {
   public:
    Scope(ContentReader& r, std::string_view key);
    Scope(ContentReader& r, std::size_t index);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ContentReader& r_;
    std::size_t length_;
  };

  /// True while a value of this kind may be read here; otherwise the failure is kept.
  bool expect(const Json& j, Json::value_t kind, std::string_view what);
  /// The same for an object or an array, also refusing nesting beyond maxDepth.
  bool enter(const Json& j, Json::value_t kind, std::string_view what);
  void leave() { --depth_; }

 private:
  std::string file_;
  std::string pointer_;
  int depth_ = 0;
  std::optional<ContentFinding> error_;
};

/// Reads the fields of one JSON object: each field() consumes a key; finish() refuses the keys
/// nobody consumed. A key that is absent leaves the field at its default.
class ObjectReader {
 public:
  ObjectReader(ContentReader& r, const Json& j);
  ~ObjectReader();
  ObjectReader(const ObjectReader&) = delete;
  ObjectReader& operator=(const ObjectReader&) = delete;

  bool ok() const { return ok_ && !r_.failed(); }
  ContentReader& reader() { return r_; }
  bool has(std::string_view key) const;

  template <class T>
  ObjectReader& field(std::string_view key, T& out);
  /// A field read through a setter (id properties): set(value) when the key is present.
  template <class T, class Set>
  ObjectReader& property(std::string_view key, Set&& set) {
    T value{};
    if (takeKey(key) && readKey(key, value)) set(value);
    return *this;
  }
  void finish();

 private:
  bool takeKey(std::string_view key);
  template <class T>
  bool readKey(std::string_view key, T& out);

  ContentReader& r_;
  const Json* j_;
  bool ok_;
  std::set<std::string, std::less<>> used_;
};

// ---- Values -------------------------------------------------------------------------------------

void readValue(ContentReader& r, const Json& j, bool& out);
void readValue(ContentReader& r, const Json& j, std::int32_t& out);
void readValue(ContentReader& r, const Json& j, float& out);
void readValue(ContentReader& r, const Json& j, std::string& out);
void readValue(ContentReader& r, const Json& j, engine::Color& out);
void readValue(ContentReader& r, const Json& j, BigNumber& out);
void readValue(ContentReader& r, const Json& j, StatInt& out);
void readValue(ContentReader& r, const Json& j, StatFloat& out);
void readValue(ContentReader& r, const Json& j, StatBigNumber& out);
/// A resource path; "" names nothing.
void readResourcePath(ContentReader& r, const Json& j, std::string& out);

template <class T>
void readValue(ContentReader& r, const Json& j, ResourceRef<T>& out) {
  readResourcePath(r, j, out.path);
}

/// An enumeration by its exact member name.
template <class E>
  requires std::is_enum_v<E>
void readValue(ContentReader& r, const Json& j, E& out) {
  if (!r.expect(j, Json::value_t::string, "a member name")) return;
  const auto& name = j.get_ref<const std::string&>();
  for (E v : engine::enumValues<E>())
    if (engine::enumName(v) == name) {
      out = v;
      return;
    }
  r.fail("\"" + name + "\" is not a member of " + std::string(engine::typeName<E>()));
}

template <class T>
void readValue(ContentReader& r, const Json& j, std::vector<T>& out) {
  if (!r.enter(j, Json::value_t::array, "a list")) return;
  out.clear();
  out.resize(j.size());
  for (std::size_t i = 0; i < j.size() && !r.failed(); ++i) {
    ContentReader::Scope at(r, i);
    readValue(r, j[i], out[i]);
  }
  r.leave();
}

template <class T>
void readValue(ContentReader& r, const Json& j, std::optional<T>& out) {
  if (j.is_null()) {
    out.reset();
    return;
  }
  out.emplace();
  readValue(r, j, *out);
}

/// A nested asset: an object, or null for none.
template <class T>
void readValue(ContentReader& r, const Json& j, std::shared_ptr<const T>& out) {
  if (j.is_null()) {
    out.reset();
    return;
  }
  auto asset = std::make_shared<T>();
  readValue(r, j, *asset);
  out = std::move(asset);
}

/// A dictionary: a list of {"Key": ..., "Value": ...} in stored order.
template <class K, class V>
void readValue(ContentReader& r, const Json& j, SerializedDictionary<K, V>& out) {
  using Pair = typename SerializedDictionary<K, V>::SerializedKeyValuePair;
  if (!r.enter(j, Json::value_t::array, "a list of key and value pairs")) return;
  out.serializedKvps.assign(j.size(), Pair{});
  for (std::size_t i = 0; i < j.size() && !r.failed(); ++i) {
    ContentReader::Scope at(r, i);
    ObjectReader o(r, j[i]);
    o.field("Key", out.serializedKvps[i].Key).field("Value", out.serializedKvps[i].Value).finish();
  }
  r.leave();
  out.onAfterDeserialize();
}

/// A record or asset: an object whose keys its readFields overload names.
template <class T>
  requires requires(ObjectReader& o, T& t) { readFields(o, t); }
void readValue(ContentReader& r, const Json& j, T& out) {
  ObjectReader o(r, j);
  if (!o.ok()) return;
  readFields(o, out);
  o.finish();
}

template <class T>
bool ObjectReader::readKey(std::string_view key, T& out) {
  auto it = j_->find(key);
  if (it == j_->end()) return false;
  ContentReader::Scope at(r_, key);
  readValue(r_, *it, out);
  return !r_.failed();
}

template <class T>
ObjectReader& ObjectReader::field(std::string_view key, T& out) {
  if (takeKey(key)) readKey(key, out);
  return *this;
}

}  // namespace game
