#pragma once
// The five listeners of the SDK's ad events, one per ad kind. The native side may send null for
// any text and leave the callback info out, so both arrive as optionals.
#include <optional>
#include <string>

#include "platform/sdk/SdkAdRecords.h"

namespace game {

using AdText = std::optional<std::string>;
using AdInfo = std::optional<CallbackInfo>;

class KelvaneSDKRewardedVideoListener {
 public:
  virtual ~KelvaneSDKRewardedVideoListener() = default;
  virtual void onRewardedVideoAdPlayStart(const AdText& unitId, const AdInfo& callbackInfo) = 0;
  /// The one failure whose code is a text.
  virtual void onRewardedVideoAdPlayFail(const AdText& unitId, const AdText& code, const AdText& message) = 0;
  virtual void onRewardedVideoAdPlayClosed(const AdText& unitId, const AdInfo& callbackInfo) = 0;
  virtual void onRewardedVideoAdPlayClicked(const AdText& unitId, const AdInfo& callbackInfo) = 0;
  virtual void onRewardedVideoAdLoaded(const AdText& unitId, const AdInfo& callbackInfo) = 0;
  virtual void onRewardedVideoAdLoadFailed(const AdText& unitId, int errorCode, const AdText& errorMsg) = 0;
  virtual void onReward(const AdText& unitId, const AdInfo& callbackInfo) = 0;
};

class KelvaneSDKInterstitialAdListener {
 public:
  virtual ~KelvaneSDKInterstitialAdListener() = default;
  virtual void onInterstitialAdShow(const AdText& unitId, const AdInfo& callbackInfo) = 0;
  virtual void onInterstitialAdClose(const AdText& unitId, const AdInfo& callbackInfo) = 0;
  virtual void onInterstitialAdClick(const AdText& unitId, const AdInfo& callbackInfo) = 0;
  virtual void onInterstitialAdLoaded(const AdText& unitId, const AdInfo& callbackInfo) = 0;
  virtual void onInterstitialAdLoadFailed(const AdText& unitId, int errorCode, const AdText& errorMsg) = 0;
  virtual void onInterstitialAdPlayFail(const AdText& unitId, int errorCode, const AdText& errorMsg) = 0;
};

class KelvaneSDKBannerAdListener {
 public:
  virtual ~KelvaneSDKBannerAdListener() = default;
  virtual void onAdImpress(const AdText& unitId, const AdInfo& callbackInfo) = 0;
  virtual void onAdClick(const AdText& unitId, const AdInfo& callbackInfo) = 0;
  virtual void onAdLoaded(const AdText& unitId, const AdInfo& callbackInfo) = 0;
  virtual void onAdLoadFailed(const AdText& unitId, int errorCode, const AdText& errorMsg) = 0;
};

/// App-open ads report no play failure, and their timeout only the unit id.
class KelvaneSDKAppOpenAdListener {
 public:
  virtual ~KelvaneSDKAppOpenAdListener() = default;
  virtual void onAppOpenAdTimeout(const AdText& unitId) = 0;
  virtual void onAppOpenAdShow(const AdText& unitId, const AdInfo& callbackInfo) = 0;
  virtual void onAppOpenAdClose(const AdText& unitId, const AdInfo& callbackInfo) = 0;
  virtual void onAppOpenAdClick(const AdText& unitId, const AdInfo& callbackInfo) = 0;
  virtual void onAppOpenAdLoaded(const AdText& unitId, const AdInfo& callbackInfo) = 0;
  virtual void onAppOpenAdLoadFailed(const AdText& unitId, int errorCode, const AdText& errorMsg) = 0;
};

/// Web ads carry no unit id.
class KelvaneSDKWebAdListener {
 public:
  virtual ~KelvaneSDKWebAdListener() = default;
  virtual void onWebAdLoaded() = 0;
  virtual void onWebAdLoadFailed(const AdText& errorMsg) = 0;
  virtual void onWebAdClose() = 0;
  virtual void onWebAdPlayStart() = 0;
  virtual void onWebAdPlayFailed(const AdText& errorMsg) = 0;
  virtual void onWebAdReward(const AdText& msg) = 0;
};

}  // namespace game
