/*
 * Passes ad requests on to the native bridge and stores the listeners that ad events are delivered
 * to. Nearly all requests go through one helper that checks for a missing bridge, so each method
 * only names itself and supplies the bridge call. Setting a listener just replaces the stored
 * pointer, except for web ads, where the native side is also told. The shared facade is created on
 * first use and lives in a static slot.
 */
#include "platform/sdk/SdkAds.h"

#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "platform/Texts.h"
#include "platform/sdk/SdkAdListeners.h"
#include "platform/sdk/SdkBridgeProvider.h"

namespace game {

namespace {
struct Holder {
  std::unique_ptr<SdkAds> ads;
};
engine::StaticSlot<Holder> holder("SdkAdsProvider");

// A facade made without a bridge answers every request as a failed native call instead of
// crashing; the provider's facade always has one.
template <class T, class Call>
SdkResult<T> forward(ISdkBridge* bridge, const char* what, Call call) {
  // For example, HasReward on a facade without a bridge logs "SdkAds.HasReward: no SDK bridge" and
  // returns a NativeFailure rather than false, so a caller can tell "no ad ready" from "could not
  // ask".
  if (!bridge) {
    engine::log::error(std::string("SdkAds.") + what + ": no SDK bridge");
    return SdkResult<T>::failure(engine::native::ErrorKind::NativeFailure, "no SDK bridge");
  }
  // The call runs before forward returns, which is why the lambdas below may capture their
  // arguments by reference.
  return call(*bridge);
}
}  // namespace

SdkAds& SdkAdsProvider::sdkAds() {
  Holder& h = holder.get();
  // Passes the bridge's address, so the bridge has to outlive the facade; SdkBridgeProvider keeps
  // its bridge in a function-local static.
  if (!h.ads) h.ads = std::make_unique<SdkAds>(&SdkBridgeProvider::bridge());
  return *h.ads;
}

// Replaces the earlier listener, and a null pointer removes it. Whoever already holds a copy from
// the getter keeps the old listener alive until that copy is gone.
void SdkAds::SetKelvaneSDKRewardedVideoListener(std::shared_ptr<KelvaneSDKRewardedVideoListener> l) {
  rewardedVideoListener = std::move(l);
}
void SdkAds::SetKelvaneSDKInterstitialAdListener(std::shared_ptr<KelvaneSDKInterstitialAdListener> l) {
  interstitialAdListener = std::move(l);
}
void SdkAds::SetKelvaneSDKBannerAdListener(std::shared_ptr<KelvaneSDKBannerAdListener> l) {
  bannerAdListener = std::move(l);
}
void SdkAds::SetKelvaneSDKAppOpenAdListener(std::shared_ptr<KelvaneSDKAppOpenAdListener> l) {
  appOpenAdListener = std::move(l);
}
// An empty function is stored as it is, so code that calls the stored action has to check it
// first.
void SdkAds::SetAdvertisingActiveListenter(ActiveListener action) { advertisingActiveListener = std::move(action); }

SdkDone SdkAds::SetkelvaneSDKWebAdListener(std::shared_ptr<KelvaneSDKWebAdListener> l) {
  // Stored before the native side is asked, so an event that arrives at once finds its listener.
  // It stays stored even when the request below fails.
  webAdListener = std::move(l);
  return forward<std::monostate>(bridge, "SetkelvaneSDKWebAdListener", [](ISdkBridge& b) { return b.SetWebAdListener(); });
}

// Delegates to the overload that takes an entry. Only this form is virtual, so a subclass that
// overrides it does not change the other one.
SdkResult<bool> SdkAds::HasReward() { return HasReward(Texts::sdkDefaultAdEntry); }
SdkResult<bool> SdkAds::HasReward(SdkArgText adEntry) {
  return forward<bool>(bridge, "HasReward", [&](ISdkBridge& b) { return b.HasReward(adEntry); });
}
SdkDone SdkAds::ShowReward(SdkArgText adEntry) {
  // std::monostate is the value type of a request that has nothing to return, so the result tells
  // only success or failure.
  return forward<std::monostate>(bridge, "ShowReward", [&](ISdkBridge& b) { return b.ShowReward(adEntry); });
}
SdkResult<bool> SdkAds::HasInterstitial() { return HasInterstitial(Texts::sdkDefaultAdEntry); }
SdkResult<bool> SdkAds::HasInterstitial(SdkArgText adEntry) {
  return forward<bool>(bridge, "HasInterstitial", [&](ISdkBridge& b) { return b.HasInterstitial(adEntry); });
}
SdkDone SdkAds::ShowInterstitial(SdkArgText adEntry) {
  return forward<std::monostate>(bridge, "ShowInterstitial", [&](ISdkBridge& b) { return b.ShowInterstitial(adEntry); });
}
SdkDone SdkAds::ShowOrReShowBanner(BannerPosition pos) {
  return forward<std::monostate>(bridge, "ShowOrReShowBanner", [&](ISdkBridge& b) { return b.ShowOrReShowBanner(pos); });
}
SdkDone SdkAds::HideBanner() {
  return forward<std::monostate>(bridge, "HideBanner", [](ISdkBridge& b) { return b.HideBanner(); });
}
SdkDone SdkAds::RemoveBanner() {
  return forward<std::monostate>(bridge, "RemoveBanner", [](ISdkBridge& b) { return b.RemoveBanner(); });
}
SdkResult<TextMap> SdkAds::GetLoadingStatusSummary() {
  return forward<TextMap>(bridge, "GetLoadingStatusSummary", [](ISdkBridge& b) { return b.GetLoadingStatusSummary(); });
}

SdkDone SdkAds::ShowAppOpenWithTimeout(float timeout) {
  // Does not use forward: without a bridge this reports success and logs nothing, so a success
  // here does not prove that an ad was requested.
  if (!bridge) return std::monostate{};
  return bridge->ShowAppOpenWithTimeout(timeout);
}
SdkDone SdkAds::SetBannerBackgroundColor(float red, float green, float blue, float alpha) {
  return forward<std::monostate>(bridge, "SetBannerBackgroundColor",
                                 [&](ISdkBridge& b) { return b.SetBannerBackgroundColor(red, green, blue, alpha); });
}
SdkResult<bool> SdkAds::IsWebAdReady() {
  return forward<bool>(bridge, "IsWebAdReady", [](ISdkBridge& b) { return b.IsWebAdReady(); });
}
SdkDone SdkAds::ShowUrl() {
  return forward<std::monostate>(bridge, "ShowUrl", [](ISdkBridge& b) { return b.ShowUrl(); });
}

}  // namespace game
