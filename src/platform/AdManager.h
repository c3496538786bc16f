#pragma once
// AdManager: the game's single entry to advertising. Runs the four ad formats, each over an
// ad-network adapter picked from the format's network list (moving on to the next network when a
// load fails), turns the adapter's events into results for the caller one frame later, marks the
// in-game pausing source while a full-screen ad is up, and publishes AdActionEvent on Show and
// Hide. A scene singleton kept across scene loads; the start-up sequence starts it once.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/SingletonBehaviour.h"
#include "engine/core/Routine.h"
#include "platform/AdTypes.h"

namespace game {

class AdNetworkAdapter;

class AdManager : public SingletonBehaviour<AdManager> {
 public:
  using FinishCallback = std::function<void()>;
  using ResultCallback = std::function<void(bool)>;

  /// The network list each format gets at the start: digits are network ids, lowest tried first.
  static constexpr int DEFAULT_INTERSTITIAL_PRIORITY = 5;
  static constexpr int DEFAULT_REWARDED_PRIORITY = 5;
  static constexpr int DEFAULT_BANNER_PRIORITY = 5;
  static constexpr int DEFAULT_APP_OPEN_PRIORITY = 5;

  AdManager() = default;

  /// Schedules the start 0.1 s later on the start-up host; the ads start once.
  void startupInit();

  static bool isInterstitialAdReady();
  /// Also true with the developer switch skipAllAds on, or inside the engine's editor.
  static bool isRewardedAdReady();
  static bool isAppOpenAdReady();
  static bool isBannerAdLoaded();
  static void loadInterstitialAd();
  static void loadRewarded();
  /// Without a ready ad the finish callback runs at once, before this returns.
  static void showInterstitialAd(FinishCallback finishCallback, std::optional<AdResultOverride> extension = std::nullopt);
  /// true one frame after the reward; false when the ad fails or closes without one. Without a
  /// ready ad nothing happens and the callback is never called: check isRewardedAdReady first.
  static void showRewardedVideo(ResultCallback callback, std::optional<AdResultOverride> extension = std::nullopt);
  static void showAppOpenAd(float timeout, FinishCallback finishCallback);
  static void showAppOpenAd(FinishCallback finishCallback);
  static void loadAndShowBannerAd(FinishCallback onShow);
  static void displayBanner();
  static void hideBanner();
  /// Game time of the last interstitial show; 0 until the first.
  static float lastTimeShowInterstitial();

  // Inspection, and the lists of the next start (tests).
  const std::shared_ptr<AdNetworkAdapter>& adapter(AdFormat format) const { return slot(format).adapter; }
  const std::string& networkName(AdFormat format) const { return slot(format).networkName; }
  int priorityCursor(AdFormat format) const { return slot(format).cursor; }
  bool isInterstitialLoading() const { return isInterstitialLoading_; }
  /// The network lists the start gives the four formats, in AdFormat order (the DEFAULT_ values).
  std::array<int, 4> startPriorities{DEFAULT_INTERSTITIAL_PRIORITY, DEFAULT_REWARDED_PRIORITY, DEFAULT_BANNER_PRIORITY,
                                     DEFAULT_APP_OPEN_PRIORITY};

 protected:
  void initOnce() override;

 private:
  struct FormatSlot {
    int priority = 0;  // the network list, 0 until the start
    int cursor = 1;    // a power of ten
    std::shared_ptr<AdNetworkAdapter> adapter;
    std::string networkName;
  };
  FormatSlot& slot(AdFormat format) { return formats_[static_cast<std::size_t>(format)]; }
  const FormatSlot& slot(AdFormat format) const { return formats_[static_cast<std::size_t>(format)]; }

  void startStep();
  void setUpAdapter(AdFormat format);
  AdEventHandler handlerFor(AdFormat format);
  void onAdEvent(AdFormat format, AdEventType type, const std::string& message);
  void onInterstitialEvent(AdEventType type);
  void onRewardedEvent(AdEventType type);
  void onBannerEvent(AdEventType type);
  void onAppOpenEvent(AdEventType type);
  void logShow(AdFormat format);
  void startPausingReset(float delay);
  /// Hands the pending rewarded callback its result (taken out of its slot first), then Hide.
  void deliverRewardedResult(bool isSuccess);

  engine::Routine initAdDelayed();
  engine::Routine loadRewardedAdDelayed();
  engine::Routine loadInterstitialDelayed();
  engine::Routine loadFailed(AdFormat format, std::string message);
  engine::Routine finishCallbackAsync(AdFormat format);
  engine::Routine rewardedAdCallbackAsync(bool isSuccess);
  engine::Routine checkIsGivenReward();
  engine::Routine onBannerAdShowSucceeded();
  engine::Routine waitOneFrame();
  engine::Routine pausingResetDelayed(float delay);

  std::array<FormatSlot, 4> formats_;
  FinishCallback interstitialFinishCallback_;
  ResultCallback rewardedResultCallback_;
  FinishCallback bannerShowCallback_;
  FinishCallback appOpenFinishCallback_;
  bool isInterstitialLoading_ = false;
  bool isRewardGiven_ = false;
  bool isBannerLoading_ = false;
  bool isBannerLoaded_ = false;
  bool isAdStarted_ = false;
};

}  // namespace game
