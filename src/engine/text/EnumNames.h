#pragma once
// Names of enum members. A table comes from ENGINE_ENUM_NAMES(Type, A, B, ...) at global scope,
// or from an EnumTraits<Type> specialisation listing explicit values:
//   template <> struct engine::EnumTraits<Kind> {
//     static constexpr engine::EnumEntry<Kind> entries[] = {{Kind::A, "A"}, {Kind::B, "B"}};
//   };
// Keys and resource paths are built from these names, so a member's name must never change.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/Parse.h"

namespace engine {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

/// Primary template: no table (enumName gives decimal numbers, enumParse reads only them).
template <class E>
struct EnumTraits {};

namespace detail {
template <class E>
concept HasEnumTable = requires { EnumTraits<E>::entries; };

template <class E>
constexpr std::size_t enumCount() {
  if constexpr (HasEnumTable<E>) {
    return std::size(EnumTraits<E>::entries);
  } else {
    return 0;
  }
}

template <class E>
struct EnumValueList {
  static constexpr auto values = [] {
    std::array<E, enumCount<E>()> out{};
    if constexpr (HasEnumTable<E>)
      for (std::size_t i = 0; i < out.size(); ++i) out[i] = EnumTraits<E>::entries[i].value;
    return out;
  }();
};

// Splits "A, B,C" into N names.
template <class E, std::size_t N>
constexpr std::array<EnumEntry<E>, N> makeEnumEntries(const std::array<E, N>& values, std::string_view names) {
  std::array<EnumEntry<E>, N> out{};
  std::size_t pos = 0;
  for (std::size_t i = 0; i < N; ++i) {
    while (pos < names.size() && (names[pos] == ' ' || names[pos] == ',' || names[pos] == '\n')) ++pos;
    std::size_t end = pos;
    while (end < names.size() && names[end] != ',' && names[end] != ' ' && names[end] != '\n') ++end;
    out[i] = {values[i], names.substr(pos, end - pos)};
    pos = end;
  }
  return out;
}

template <class E>
std::string enumNumber(E v) {
  return std::to_string(static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(v)));
}
}  // namespace detail

/// The member's name, or its decimal number when no member has that value.
template <class E>
std::string enumName(E v) {
  if constexpr (detail::HasEnumTable<E>) {
    for (const auto& e : EnumTraits<E>::entries)
      if (e.value == v) return std::string(e.name);
  }
  return detail::enumNumber(v);
}

/// Exact, case-sensitive member name, or a decimal number that fits the enum's underlying type.
template <class E>
std::optional<E> enumParse(std::string_view text) {
  if constexpr (detail::HasEnumTable<E>) {
    for (const auto& e : EnumTraits<E>::entries)
      if (e.name == text) return e.value;
  }
  using U = std::underlying_type_t<E>;
  if constexpr (std::is_unsigned_v<U> && sizeof(U) == 8) {
    auto n = parseInt64(text);
    if (!n || *n < 0) return std::nullopt;
    return static_cast<E>(static_cast<U>(*n));
  } else {
    auto n = parseInt64(text);
    if (!n || *n < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
        *n > static_cast<std::int64_t>(std::numeric_limits<U>::max()))
      return std::nullopt;
    return static_cast<E>(static_cast<U>(*n));
  }
}

/// Members in declaration order (empty without a table).
template <class E>
std::span<const E> enumValues() {
  return detail::EnumValueList<E>::values;
}

}  // namespace engine

#define ENGINE_ENUM_NAMES(Type, ...)                                                              \
  template <>                                                                                     \
  struct engine::EnumTraits<Type> {                                                               \
    static constexpr auto entries = ::engine::detail::makeEnumEntries<Type>(                      \
        [] {                                                                                      \
          using enum Type;                                                                        \
          return std::array<Type, std::initializer_list<Type>{__VA_ARGS__}.size()>{__VA_ARGS__}; \
        }(),                                                                                      \
        #__VA_ARGS__);                                                                            \
  }
