#include "ui/AdHelper.h"

#include <memory>
#include <string>

#include "data/AdsFree.h"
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
}  // namespace

void showRewardedVideoValidated(std::string_view itemId, std::function<void()> onSuccess,
                                std::function<void()> onFailed) {
  if (isAdsFree()) {
    traceAd("rewarded", itemId, "adsFree");
    if (onSuccess) onSuccess();
    return;
  }
  if (AdManager::isRewardedAdReady()) {
    traceAd("rewarded", itemId, "shown");
    // The manager answers once; the item text outlives this call in the result callback.
    AdManager::showRewardedVideo([id = std::string(itemId), onSuccess = std::move(onSuccess),
                                  onFailed = std::move(onFailed)](bool isSuccess) {
      traceAd("rewarded", id, isSuccess ? "rewarded" : "failed");
      if (!isSuccess) {
        if (onFailed) onFailed();
        return;
      }
      if (onSuccess) onSuccess();
      AnalyticsLogger::logEventWatchRewardedAdSuccess(id);
    });
  } else {
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
      canvas->showToast(Texts::adNotReadyToast, Texts::adNotReadyToastLifetime);
    traceAd("rewarded", itemId, "notReady");
  }
  AnalyticsLogger::logEventRequestWatchRewardedAd(itemId);
}

void showInterstitialAdValidated(std::function<void()> finishCallback) {
  const bool adsFree = isAdsFree();
  if (!adsFree && AdManager::isInterstitialAdReady()) {
    traceAd("interstitial", {}, "shown");
    AdManager::showInterstitialAd(std::move(finishCallback));
    return;
  }
  traceAd("interstitial", {}, adsFree ? "adsFree" : "notReady");
  if (finishCallback) finishCallback();
  if (!adsFree) AdManager::loadInterstitialAd();
}

void checkForShowingPopupRemoveAd(std::function<void()> finishCallback) {
  if (finishCallback) finishCallback();
}

}  // namespace game::AdHelper
