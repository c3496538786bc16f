#pragma once
// Reads an SDK record from a native text: a null or empty text (or JSON null) gives none quietly;
// a text that is not valid JSON for its record gives none with one error line naming the record
// and the reason, never the text, which may carry a token.
#include <optional>
#include <string>
#include <string_view>

#include "core/JsonFields.h"
#include "engine/text/TypeName.h"

namespace game::sdk {

void logUnreadableRecord(std::string_view record, std::string_view why);

template <json::Record R>
std::optional<R> readRecord(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string why;
  std::optional<std::optional<R>> read = json::decode<std::optional<R>>(text, why);
  if (!read) {
    logUnreadableRecord(engine::typeName<R>(), why);
    return std::nullopt;
  }
  return std::move(*read);
}

/// The field value of a text field that starts as the stored default rather than null.
std::optional<std::string> defaultText();

}  // namespace game::sdk
