#pragma once
// Typed JSON text of the records that list their fields (core/JsonFields.h) and of the plain kinds
// that table supports. A record that may be absent is read as std::optional<Record>: text that
// cannot be read then gives none, as a missing object would.
#include <string>
#include <string_view>

#include "core/JsonFields.h"
#include "engine/text/TypeName.h"

namespace game::JsonHelper {

namespace detail {
void logDecodeFailure(std::string_view typeName, std::string_view why);
}

template <class T>
std::string encode(const T& t) {
  return json::encode(t);
}

/// T read from raw; on text that cannot be read, one error line naming T and the failure, and T's
/// default value (zero, empty, none).
template <class T>
T decode(std::string_view raw) {
  std::string why;
  if (std::optional<T> value = json::decode<T>(raw, why)) return std::move(*value);
  detail::logDecodeFailure(engine::typeName<T>(), why);
  return T{};
}

}  // namespace game::JsonHelper
