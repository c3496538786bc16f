#pragma once
// An analytics event for the native side, sent through its map form.
#include <optional>
#include <string>

#include "core/JsonValue.h"
#include "platform/sdk/SdkRecordReader.h"

namespace game {

struct CustomEvent {
  std::optional<std::string> eventName = sdk::defaultText();
  std::optional<std::string> eventTag = sdk::defaultText();
  std::optional<JsonObject> partnerParameter;
  std::optional<JsonObject> callbackParameter;
  std::optional<JsonObject> revenue;
  std::optional<std::string> callbackId;
  std::optional<JsonObject> logs;

  /// Names, tag and callback id when not blank; the parameter maps when set, empty ones too;
  /// then the logs, whose number texts become numbers under the number-carrying tags (read in the
  /// fixed culture, thousands separators allowed; an unreadable one is logged and left out).
  JsonObject ToDictionary() const;
  /// The JSON text of ToDictionary().
  std::string ToJson() const;
};

}  // namespace game
