#pragma once
// The install's attribution: the record held in memory, its raw text saved across runs, and one
// listener that hears of it at most once per run.
#include <functional>
#include <optional>
#include <string_view>

#include "platform/sdk/SdkRecords.h"

namespace game {

class AttributionStore {
 public:
  using Listener = std::function<void(const std::optional<AttributionInfo>&)>;

  static AttributionStore& GetInstance();

  /// The held record; without one, the record read from the saved text (then held).
  std::optional<AttributionInfo> GetAttributionInfo();
  /// Holds info (none clears it) and hands it to a listener that has not heard yet.
  void SetAttributionInfo(std::optional<AttributionInfo> info);
  /// Replaces the listener; a record already held in memory reaches it at once if nobody heard
  /// yet. The saved text is not read here.
  void SetAttributionInfoListener(Listener attributionInfoDelegate);
  /// Hands the held record, or none, to a listener that has not heard yet.
  void CallOnce();

  /// Saves the raw text of an attribution message and writes the store to disk, unless blank.
  static void saveAttributionText(std::string_view text);

 private:
  void deliver();

  std::optional<AttributionInfo> attributionInfo;
  Listener attributionInfoDelegate;
  bool delivered = false;
};

}  // namespace game
