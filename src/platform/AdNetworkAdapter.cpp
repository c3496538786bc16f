/*
 * Keeps one event handler per ad format and passes a network's events to it; after destroy, events
 * are dropped until a handler is set again.
 */
#include "platform/AdNetworkAdapter.h"

namespace game {

void AdNetworkAdapter::destroy() {
  interstitialCallback = nullptr;
  rewardedCallback = nullptr;
  bannerCallback = nullptr;
  appOpenCallback = nullptr;
}

AdEventHandler& AdNetworkAdapter::handler(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return interstitialCallback;
    case AdFormat::Rewarded: return rewardedCallback;
    case AdFormat::Banner: return bannerCallback;
    case AdFormat::AppOpen: break;
  }
  return appOpenCallback;
}

// The cast only lets this share the non-const lookup; nothing is changed through it.
bool AdNetworkAdapter::hasHandler(AdFormat format) const {
  return static_cast<bool>(const_cast<AdNetworkAdapter*>(this)->handler(format));
}

void AdNetworkAdapter::report(AdFormat format, AdEventType type, const std::string& message) {
  // A copy: the handler may replace itself (a fallback destroys this adapter's handlers).
  AdEventHandler h = handler(format);
  if (h) h(type, message);
}

}  // namespace game
