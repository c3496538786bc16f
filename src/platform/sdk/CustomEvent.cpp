#include "platform/sdk/CustomEvent.h"

#include <algorithm>

#include "core/CommonUtils.h"
#include "core/JsonFields.h"
#include "engine/core/Log.h"
#include "platform/Texts.h"
#include "platform/sdk/SdkResultReaders.h"

namespace game {

namespace {
bool carriesNumber(const std::optional<std::string>& tag) {
  if (!tag) return false;
  return std::find(std::begin(Texts::customEventNumberTags), std::end(Texts::customEventNumberTags), *tag) !=
         std::end(Texts::customEventNumberTags);
}

JsonObject withNumbers(const JsonObject& logs, const std::string& tag) {
  JsonObject out;
  out.reserve(logs.size());
  for (const JsonMember& m : logs) {
    const std::string* text = m.value.text();
    if (m.key != Texts::customEventNumberKey || !text) {
      out.push_back(m);
      continue;
    }
    if (std::optional<double> number = sdk::readEventNumber(*text))
      out.push_back({m.key, *number});
    else
      engine::log::error(CommonUtils::FormatString(Texts::customEventBadNumberFormat, tag, *text));
  }
  return out;
}
}  // namespace

JsonObject CustomEvent::ToDictionary() const {
  JsonObject map;
  auto addText = [&](std::string_view key, const std::optional<std::string>& value) {
    if (value && !sdk::isBlankText(*value)) map.push_back({std::string(key), *value});
  };
  auto addMap = [&](std::string_view key, const std::optional<JsonObject>& value) {
    if (value) map.push_back({std::string(key), *value});
  };
  addText(Texts::sdkEventNameKey, eventName);
  addText(Texts::customEventTagKey, eventTag);
  addText(Texts::customEventCallbackIdKey, callbackId);
  addMap(Texts::customEventPartnerParameterKey, partnerParameter);
  addMap(Texts::customEventCallbackParameterKey, callbackParameter);
  addMap(Texts::customEventRevenueKey, revenue);
  if (!logs) return map;
  map.push_back({std::string(Texts::customEventLogsKey), carriesNumber(eventTag) ? withNumbers(*logs, *eventTag) : *logs});
  return map;
}

std::string CustomEvent::ToJson() const { return json::encode(ToDictionary()); }

}  // namespace game
