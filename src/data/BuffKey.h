#pragma once
// Buff keys: the text every writer and reader of a buff table files a buff under. A key is the
// member names of its parts written one after another with no separator, in the order entity,
// stat, building type, condition type. An enumeration part always writes its name (None too); an
// absent part (an empty optional, nullptr) adds nothing. Build keys only here, so writers and
// readers agree.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "battle/BuffEntity.h"
#include "battle/StatType.h"
#include "engine/text/EnumNames.h"

namespace game::BuffTextFormatter {

namespace detail {
template <class Key, class E>
  requires std::is_enum_v<E>
void appendKeyPart(Key& key, E part) {
  if constexpr (engine::detail::HasEnumTable<E>) {
    for (const auto& e : engine::EnumTraits<E>::entries)
      if (e.value == part) {
        key += std::string_view(e.name);
        return;
      }
  }
  key += std::string_view(engine::enumName(part));  // a value no member has: its decimal number
}
template <class Key, class E>
void appendKeyPart(Key& key, const std::optional<E>& part) {
  if (part) appendKeyPart(key, *part);
}
template <class Key>
void appendKeyPart(Key&, std::nullptr_t) {}
}  // namespace detail

/// The key of the parts, each in its own new text (nested calls never share a buffer).
template <class... Parts>
std::string buildTargetKey(const Parts&... parts) {
  std::string key;
  (detail::appendKeyPart(key, parts), ...);
  return key;
}

/// A key built in place, for lookups on hot paths: the same text as buildTargetKey, without
/// allocating. Member names are short, so every key of four parts fits; a longer one (only a value
/// outside the enumerations could make it) is cut, and then matches no entry.
class KeyBuffer {
 public:
  template <class... Parts>
  std::string_view build(const Parts&... parts) {
    size_ = 0;
    (detail::appendKeyPart(*this, parts), ...);
    return {data_, size_};
  }
  KeyBuffer& operator+=(std::string_view text) {
    const std::size_t n = std::min(text.size(), capacity - size_);
    std::copy_n(text.data(), n, data_ + size_);
    size_ += n;
    return *this;
  }

 private:
  static constexpr std::size_t capacity = 96;
  char data_[capacity];
  std::size_t size_ = 0;
};

/// The entity-and-stat key from a table of every such key made once (no allocation); the empty
/// text for a value outside either enumeration.
std::string_view storedTargetKey(BuffEntity entity, StatType stat);

/// Calls f with the entity-and-stat key: the stored one, or for a value outside the enumerations
/// one built on the spot.
template <class F>
decltype(auto) withTargetKey(BuffEntity entity, StatType stat, F&& f) {
  if (const std::string_view key = storedTargetKey(entity, stat); !key.empty()) return f(key);
  const std::string built = buildTargetKey(entity, stat);
  return f(std::string_view(built));
}

}  // namespace game::BuffTextFormatter
