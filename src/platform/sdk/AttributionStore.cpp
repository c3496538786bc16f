#include "platform/sdk/AttributionStore.h"

#include "engine/core/StaticRegistry.h"
#include "engine/io/Prefs.h"
#include "platform/Texts.h"
#include "platform/sdk/SdkResultReaders.h"

namespace game {

namespace {
engine::StaticSlot<AttributionStore> instance("AttributionStore");
}  // namespace

AttributionStore& AttributionStore::GetInstance() { return instance.get(); }

std::optional<AttributionInfo> AttributionStore::GetAttributionInfo() {
  if (attributionInfo) return attributionInfo;
  if (!engine::Prefs::hasKey(Texts::sdkAttributionPrefKey)) return std::nullopt;
  std::string saved = engine::Prefs::getString(Texts::sdkAttributionPrefKey);
  if (!sdk::isBlankText(saved)) attributionInfo = AttributionInfo::FromJson(saved);
  return attributionInfo;
}

void AttributionStore::SetAttributionInfo(std::optional<AttributionInfo> info) {
  attributionInfo = std::move(info);
  deliver();
}

void AttributionStore::SetAttributionInfoListener(Listener d) {
  attributionInfoDelegate = std::move(d);
  if (attributionInfo) deliver();
}

void AttributionStore::CallOnce() { deliver(); }

// Marked before the call, so a listener that sets a record again is not called a second time.
void AttributionStore::deliver() {
  if (!attributionInfoDelegate || delivered) return;
  delivered = true;
  Listener listener = attributionInfoDelegate;
  listener(attributionInfo);
}

void AttributionStore::saveAttributionText(std::string_view text) {
  if (sdk::isBlankText(text)) return;
  engine::Prefs::setString(Texts::sdkAttributionPrefKey, text);
  engine::Prefs::save();
}

}  // namespace game
