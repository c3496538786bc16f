#pragma once
// AdNetworkAdapter: the ad manager's view of one ad network. Every operation does nothing or
// answers false, so a network overrides only what it supports. The manager gives it one event
// handler per format; one adapter object may serve several formats.
#include "platform/AdTypes.h"

namespace game {

class AdNetworkAdapter {
 public:
  virtual ~AdNetworkAdapter() = default;

  virtual void loadAndShowBanner() {}
  virtual void loadInterstitial() {}
  virtual void showInterstitial() {}
  virtual void showRewarded() {}
  virtual void loadRewarded() {}
  virtual void showAppOpen(float timeout) { (void)timeout; }
  virtual bool isInterstitialReady() { return false; }
  /// Marks an app-open ad as showing without asking the network for one.
  virtual void showAppOpen() {}
  virtual void initAppOpen(AdEventHandler handler) { appOpenCallback = std::move(handler); }
  virtual void displayBanner() {}
  /// Clears all four handlers: the adapter forwards nothing from then on.
  virtual void destroy();
  virtual void initInterstitial(AdEventHandler handler) { interstitialCallback = std::move(handler); }
  virtual bool isAppOpenReady() { return false; }
  virtual void initRewarded(AdEventHandler handler) { rewardedCallback = std::move(handler); }
  virtual void initBanner(AdEventHandler handler) { bannerCallback = std::move(handler); }
  virtual void loadAppOpen() {}
  virtual bool isRewardedReady() { return false; }
  virtual void hideBanner() {}

  /// True while the format's handler is set.
  bool hasHandler(AdFormat format) const;

 protected:
  /// Calls the format's handler when it is set.
  void report(AdFormat format, AdEventType type, const std::string& message = {});

  AdEventHandler interstitialCallback;
  AdEventHandler rewardedCallback;
  AdEventHandler bannerCallback;
  AdEventHandler appOpenCallback;

 private:
  AdEventHandler& handler(AdFormat format);
};

}  // namespace game
