/*
 * Decides whether an ad request is shown, skipped or refused, and traces the outcome. A rewarded
 * request hands the ad manager one callback that later splits into reward or failure, while the
 * ad-free path calls onSuccess directly. An interstitial has no reward, so its finish callback
 * runs on the skipped paths too.
 */
#include "ui/AdHelper.h"

#include <string>

#include "data/AdsFree.h"
#include "data/QuestData.h"
#include "engine/core/Trace.h"
#include "platform/AdManager.h"
#include "platform/AnalyticsLogger.h"
#include "ui/CanvasGlobal.h"
#include "ui/Texts.h"

namespace game::AdHelper {

namespace {
void traceAd(std::string_view format, std::string_view itemId, std::string_view outcome) {
  engine::trace::emit(Texts::traceAd, {{"format", format}, {"itemId", itemId}, {"outcome", outcome}});
}

// The show's result: the reward (onSuccess, the watched report, the quest step) or onFailed. The
// ad manager answers a show once, taking the callback out of its slot before it runs.
std::function<void(bool)> rewardedResult(std::string itemId, std::function<void()> onSuccess,
                                         std::function<void()> onFailed) {
  // The lambda owns its copy of itemId, because the caller's view may be gone when the ad ends.
  return [itemId = std::move(itemId), onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](bool rewarded) {
    traceAd("rewarded", itemId, rewarded ? "rewarded" : "failed");
    if (!rewarded) {
      if (onFailed) onFailed();
      return;
    }
    if (onSuccess) onSuccess();
    AnalyticsLogger::logEventWatchRewardedAdSuccess(itemId);
    QuestData::countStepForQuest(TimedRewardId::QdWatchAds, 1);
  };
}
}  // namespace

void showRewardedVideoValidated(std::string_view itemId, std::function<void()> onSuccess,
                                std::function<void()> onFailed) {
  // Returns before the request report, and the watched report and quest step are not reached
  // either: an ad-free player gets the reward alone.
  if (isAdsFree()) {
    traceAd("rewarded", itemId, "adsFree");
    if (onSuccess) onSuccess();
    return;
  }
  if (AdManager::isRewardedAdReady()) {
    traceAd("rewarded", itemId, "shown");
    AdManager::showRewardedVideo(rewardedResult(std::string(itemId), std::move(onSuccess), std::move(onFailed)));
  } else {
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
      canvas->showToast(Texts::adNotReadyToast, Texts::adNotReadyToastLifetime);
    traceAd("rewarded", itemId, "notReady");
  }
  // Reached both when an ad was shown and when none was ready, so the report counts requests, not
  // views.
  AnalyticsLogger::logEventRequestWatchRewardedAd(itemId);
}

void showInterstitialAdValidated(std::function<void()> finishCallback) {
  // Read once, so the branch, the trace and the load below agree even if finishCallback changes
  // the state.
  const bool adsFree = isAdsFree();
  if (!adsFree && AdManager::isInterstitialAdReady()) {
    traceAd("interstitial", {}, "shown");
    // The callback now belongs to the ad manager; the return keeps it from also being run below.
    AdManager::showInterstitialAd(std::move(finishCallback));
    return;
  }
  traceAd("interstitial", {}, adsFree ? "adsFree" : "notReady");
  if (finishCallback) finishCallback();
  // Asks for an ad for a later request, after the caller has been let go on.
  if (!adsFree) AdManager::loadInterstitialAd();
}

void checkForShowingPopupRemoveAd(std::function<void()> finishCallback) {
  if (finishCallback) finishCallback();
}

}  // namespace game::AdHelper
