#pragma once
// SdkAdAdapter: network 5, the publishing SDK's ad mediation. Forwards to the SDK ads facade,
// sets itself as the facade's ad listeners on its first init call, and turns the SDK's callbacks
// into the manager's events. Made only as a std::shared_ptr: the facade holds it jointly with the
// manager, so a dropped adapter stays safe to call and, its handlers cleared, forwards nothing.
#include <memory>

#include "platform/AdNetworkAdapter.h"
#include "platform/sdk/SdkAdListeners.h"

namespace game {

class SdkAdAdapter final : public AdNetworkAdapter,
                           public KelvaneSDKAppOpenAdListener,
                           public KelvaneSDKRewardedVideoListener,
                           public KelvaneSDKInterstitialAdListener,
                           public KelvaneSDKBannerAdListener,
                           public std::enable_shared_from_this<SdkAdAdapter> {
 public:
  static std::shared_ptr<SdkAdAdapter> create();

  /// True from any show asked of the SDK until an app-open ad closes (0.5 s real time later) or
  /// times out. Shared by every SdkAdAdapter.
  static bool isAdShowing();
  bool listenersRegistered() const { return listenersRegistered_; }

  void loadAndShowBanner() override;
  void showInterstitial() override;
  void showRewarded() override;
  void loadRewarded() override;
  void showAppOpen(float timeout) override;
  bool isInterstitialReady() override;
  void showAppOpen() override;
  void initAppOpen(AdEventHandler handler) override;
  void displayBanner() override;
  void initInterstitial(AdEventHandler handler) override;
  bool isAppOpenReady() override;
  void initRewarded(AdEventHandler handler) override;
  void initBanner(AdEventHandler handler) override;
  bool isRewardedReady() override;
  void hideBanner() override;

  // Interstitial.
  void onInterstitialAdShow(const AdText& unitId, const AdInfo& callbackInfo) override;
  void onInterstitialAdClose(const AdText& unitId, const AdInfo& callbackInfo) override;
  void onInterstitialAdClick(const AdText& unitId, const AdInfo& callbackInfo) override;
  void onInterstitialAdLoaded(const AdText& unitId, const AdInfo& callbackInfo) override;
  void onInterstitialAdLoadFailed(const AdText& unitId, int errorCode, const AdText& errorMsg) override;
  void onInterstitialAdPlayFail(const AdText& unitId, int errorCode, const AdText& errorMsg) override;
  // Rewarded.
  void onRewardedVideoAdPlayStart(const AdText& unitId, const AdInfo& callbackInfo) override;
  void onRewardedVideoAdPlayFail(const AdText& unitId, const AdText& code, const AdText& message) override;
  void onRewardedVideoAdPlayClosed(const AdText& unitId, const AdInfo& callbackInfo) override;
  void onRewardedVideoAdPlayClicked(const AdText& unitId, const AdInfo& callbackInfo) override;
  void onRewardedVideoAdLoaded(const AdText& unitId, const AdInfo& callbackInfo) override;
  void onRewardedVideoAdLoadFailed(const AdText& unitId, int errorCode, const AdText& errorMsg) override;
  void onReward(const AdText& unitId, const AdInfo& callbackInfo) override;
  // Banner.
  void onAdImpress(const AdText& unitId, const AdInfo& callbackInfo) override;
  void onAdClick(const AdText& unitId, const AdInfo& callbackInfo) override;
  void onAdLoaded(const AdText& unitId, const AdInfo& callbackInfo) override;
  void onAdLoadFailed(const AdText& unitId, int errorCode, const AdText& errorMsg) override;
  // App-open.
  void onAppOpenAdTimeout(const AdText& unitId) override;
  void onAppOpenAdShow(const AdText& unitId, const AdInfo& callbackInfo) override;
  void onAppOpenAdClose(const AdText& unitId, const AdInfo& callbackInfo) override;
  void onAppOpenAdClick(const AdText& unitId, const AdInfo& callbackInfo) override;
  void onAppOpenAdLoaded(const AdText& unitId, const AdInfo& callbackInfo) override;
  void onAppOpenAdLoadFailed(const AdText& unitId, int errorCode, const AdText& errorMsg) override;

 private:
  SdkAdAdapter() = default;
  void registerListeners();
  bool listenersRegistered_ = false;
};

}  // namespace game
