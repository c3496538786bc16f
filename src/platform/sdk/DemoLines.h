#pragma once
// How the SDK test panel writes what it is handed: records as JSON through their field tables
// (secrets shortened), none as the absence text, and callbacks that write one line to a panel
// only while it lives.
#include <optional>
#include <string>
#include <string_view>

#include "core/JsonFields.h"
#include "engine/core/Ref.h"
#include "platform/sdk/DemoFormat.h"
#include "platform/sdk/DemoTexts.h"
#include "platform/sdk/KelvaneSDKDemo.h"
#include "platform/sdk/SdkAccount.h"
#include "platform/sdk/SdkAccountRecords.h"

namespace game::demo {

/// Records that carry a secret get it shortened; the others pass as they are.
template <class R>
R masked(R r) {
  return r;
}
inline LoginResult masked(LoginResult r) {
  if (r.sessionToken) r.sessionToken = maskSecret(*r.sessionToken);
  return r;
}
inline GenerateTransferCodeResult masked(GenerateTransferCodeResult r) {
  if (r.transferCode) r.transferCode = maskSecret(*r.transferCode);
  return r;
}

template <class R>
std::string jsonOf(const std::optional<R>& r) {
  return r ? json::encode(masked(*r)) : std::string(DemoTexts::absent);
}

/// A callback of the SDK layer that logs prefix and the record on the panel while it lives.
template <class R>
SdkCallback<R> logs(KelvaneSDKDemo& d, std::string_view prefix) {
  return engine::bindWeak(engine::refOf(d), [prefix](KelvaneSDKDemo& p, const std::optional<R>& r) {
    p.log(std::string(prefix) + jsonOf(r));
  });
}

}  // namespace game::demo
