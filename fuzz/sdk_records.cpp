// Every SDK record reader over one native text. Whatever reads must write back to a text that
// reads again to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/JsonFields.h"
#include "engine/core/Log.h"
#include "platform/sdk/SdkAccountRecords.h"
#include "platform/sdk/SdkAdRecords.h"
#include "platform/sdk/SdkRecords.h"

namespace {
// Only the two encodings are compared, not the input with the first one, so a text whose spacing
// or layout differs from what encode writes still passes. A text that R's reader rejects is no
// finding and ends the check early.
template <class R>
void readAndRewrite(std::string_view text) {
  std::optional<R> read = game::sdk::readRecord<R>(text);
  if (!read) return;
  const std::string written = game::json::encode(*read);
  std::optional<R> again = game::sdk::readRecord<R>(written);
  if (!again || game::json::encode(*again) != written) std::abort();
}

// The fold over the comma operator runs the readers from left to right on the same text; one that
// rejects it does not keep the later ones from their turn.
template <class... R>
void readAll(std::string_view text) {
  (readAndRewrite<R>(text), ...);
}
}  // namespace

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  engine::log::setStderrEnabled(false);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  readAll<game::InitSuccessResult, game::State, game::SignOutResult, game::AttributionInfo, game::StaticInfo,
          game::CallbackInfo, game::SimpleAdCallbackInfo, game::SimpleAdCallbackFailInfo, game::KelvaneAdFailedInfo,
          game::AutoLoginResult, game::CheckLoginResult, game::LoginResult, game::UserInfoResult,
          game::PlatformAccountInfo, game::GetBindTransferCodeResult, game::GenerateTransferCodeResult,
          game::BindTransferCodeResult>(text);
  return 0;
}
