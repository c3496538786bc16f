#pragma once
// The vocabulary of the ad manager and its network adapters: what an adapter reports, the network
// ids, and the override a caller may pass to force a show's outcome. AdFormat itself is carried by
// AdActionEvent and lives with the events.
#include <cstdint>
#include <functional>
#include <string>

#include "core/EventEnums.h"
#include "engine/text/EnumNames.h"

namespace game {

/// A network id is one decimal digit of a format's network list.
enum class AdNetwork : std::int32_t { None = 0, Amb = 1, Unt = 2, Rsn = 3, Mx = 4, Kto = 5 };

/// What an adapter reports to a format's handler, with a message text (empty for none).
enum class AdEventType : std::int32_t {
  LoadFailed = 0,
  LoadSucceeded = 1,
  ShowFailed = 2,
  ShowSucceeded = 3,
  Closed = 4,
  Rewarded = 5,
};

/// Forces a show's outcome: the format's handler runs with `result` as if the adapter had reported it.
struct AdResultOverride {
  AdEventType result = AdEventType::Closed;
};

/// A format's event handler, as the manager hands it to an adapter.
using AdEventHandler = std::function<void(AdEventType, const std::string&)>;

}  // namespace game

ENGINE_ENUM_NAMES(game::AdFormat, Interstitial, Rewarded, Banner, AppOpen);
ENGINE_ENUM_NAMES(game::AdNetwork, None, Amb, Unt, Rsn, Mx, Kto);
ENGINE_ENUM_NAMES(game::AdEventType, LoadFailed, LoadSucceeded, ShowFailed, ShowSucceeded, Closed, Rewarded);
