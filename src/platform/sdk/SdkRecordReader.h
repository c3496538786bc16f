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

/// The record of a text, telling none apart from unreadable: a null, empty or `null` text gives
/// a record of none; a text that is not valid JSON for the record gives nullopt, logged.
template <json::Record R>
std::optional<std::optional<R>> readRecordText(std::string_view text) {
  if (text.empty()) return std::optional<R>{};
  std::string why;
  std::optional<std::optional<R>> read = json::decode<std::optional<R>>(text, why);
  if (!read) logUnreadableRecord(engine::typeName<R>(), why);
  return read;
}

template <json::Record R>
std::optional<R> readRecord(std::string_view text) {
  std::optional<std::optional<R>> read = readRecordText<R>(text);
  return read ? std::move(*read) : std::nullopt;
}

/// The field value of a text field that starts as the stored default rather than null.
std::optional<std::string> defaultText();

}  // namespace game::sdk
