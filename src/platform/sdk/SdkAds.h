#pragma once
// The game-side facade of the SDK's ad operations: forwards each request to the bridge unchanged
// and holds one listener per ad kind, which the message receiver calls on ad events. Listeners
// are owned jointly, so one set here stays alive while the receiver calls it.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/ISdkBridge.h"

namespace game {

class KelvaneSDKRewardedVideoListener;
class KelvaneSDKInterstitialAdListener;
class KelvaneSDKBannerAdListener;
class KelvaneSDKAppOpenAdListener;
class KelvaneSDKWebAdListener;

class SdkAds {
 public:
  using ActiveListener = std::function<void(const std::optional<std::string>&)>;

  /// bridge may be null only for a facade that is never asked to show anything.
  explicit SdkAds(ISdkBridge* bridge) : bridge(bridge) {}
  virtual ~SdkAds() = default;

  virtual void SetKelvaneSDKRewardedVideoListener(std::shared_ptr<KelvaneSDKRewardedVideoListener> listener);
  virtual void SetKelvaneSDKInterstitialAdListener(std::shared_ptr<KelvaneSDKInterstitialAdListener> listener);
  virtual void SetKelvaneSDKBannerAdListener(std::shared_ptr<KelvaneSDKBannerAdListener> listener);
  /// The readiness checks with the stored default entry text.
  virtual SdkResult<bool> HasReward();
  virtual SdkDone ShowReward(SdkArgText adEntry);
  virtual SdkResult<bool> HasInterstitial();
  virtual SdkDone ShowInterstitial(SdkArgText adEntry);
  virtual SdkDone ShowOrReShowBanner(BannerPosition pos);
  virtual SdkDone HideBanner();
  virtual SdkDone RemoveBanner();
  virtual SdkResult<TextMap> GetLoadingStatusSummary();

  SdkResult<bool> HasReward(SdkArgText adEntry);
  SdkResult<bool> HasInterstitial(SdkArgText adEntry);
  /// Skipped (done) when the facade has no bridge.
  SdkDone ShowAppOpenWithTimeout(float timeout);
  SdkDone SetBannerBackgroundColor(float red, float green, float blue, float alpha);
  SdkResult<bool> IsWebAdReady();
  SdkDone ShowUrl();
  /// Stores the listener, then asks the native side to report web-ad events.
  SdkDone SetkelvaneSDKWebAdListener(std::shared_ptr<KelvaneSDKWebAdListener> listener);
  void SetKelvaneSDKAppOpenAdListener(std::shared_ptr<KelvaneSDKAppOpenAdListener> listener);
  void SetAdvertisingActiveListenter(ActiveListener action);

  std::shared_ptr<KelvaneSDKRewardedVideoListener> GetKelvaneSDKRewardedVideoListener() const { return rewardedVideoListener; }
  std::shared_ptr<KelvaneSDKInterstitialAdListener> GetKelvaneSDKInterstitialAdListener() const { return interstitialAdListener; }
  std::shared_ptr<KelvaneSDKBannerAdListener> GetKelvaneSDKBannerAdListener() const { return bannerAdListener; }
  std::shared_ptr<KelvaneSDKAppOpenAdListener> GetKelvaneSDKAppOpenAdListener() const { return appOpenAdListener; }
  std::shared_ptr<KelvaneSDKWebAdListener> getKelvaneSDKWebAdListener() const { return webAdListener; }
  const ActiveListener& GetAdvertisingActiveListener() const { return advertisingActiveListener; }

 private:
  ISdkBridge* bridge;
  std::shared_ptr<KelvaneSDKRewardedVideoListener> rewardedVideoListener;
  std::shared_ptr<KelvaneSDKInterstitialAdListener> interstitialAdListener;
  std::shared_ptr<KelvaneSDKBannerAdListener> bannerAdListener;
  std::shared_ptr<KelvaneSDKAppOpenAdListener> appOpenAdListener;
  std::shared_ptr<KelvaneSDKWebAdListener> webAdListener;
  ActiveListener advertisingActiveListener;
};

/// The one ads facade, made on first use with the bridge SdkBridgeProvider holds.
class SdkAdsProvider {
 public:
  static SdkAds& sdkAds();
};

}  // namespace game
