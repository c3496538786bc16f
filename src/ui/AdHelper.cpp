#include "ui/AdHelper.h"

#include <memory>
#include <string>

#include "data/AdsFree.h"
#include "data/QuestData.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Trace.h"
#include "ui/CanvasGlobal.h"
#include "ui/Texts.h"

namespace game::AdHelper {

// Until the ad network sets its rewarded source, no ad is ever ready: the rewarded path ends in
// the not-ready toast. No interstitial is ever ready: that path finishes at once.

namespace {
engine::StaticSlot<RewardedAdSource> rewardedSource("AdHelper.rewardedSource");

void traceAd(std::string_view format, std::string_view itemId, std::string_view outcome) {
  engine::trace::emit(Texts::traceAd, {{"format", format}, {"itemId", itemId}, {"outcome", outcome}});
}

// The show's result: the reward (onSuccess, then the quest step) or onFailed, once at most.
std::function<void(bool)> rewardedResult(std::string itemId, std::function<void()> onSuccess,
                                         std::function<void()> onFailed) {
  return [itemId = std::move(itemId), onSuccess = std::move(onSuccess), onFailed = std::move(onFailed),
          answered = std::make_shared<bool>(false)](bool rewarded) {
    if (*answered) return;
    *answered = true;
    traceAd("rewarded", itemId, rewarded ? "rewarded" : "failed");
    if (!rewarded) {
      if (onFailed) onFailed();
      return;
    }
    if (onSuccess) onSuccess();
    QuestData::countStepForQuest(TimedRewardId::QdWatchAds, 1);
  };
}
}  // namespace

void setRewardedAdSource(RewardedAdSource source) { rewardedSource.get() = std::move(source); }

void showRewardedVideoValidated(std::string_view itemId, std::function<void()> onSuccess,
                                std::function<void()> onFailed) {
  if (isAdsFree()) {
    traceAd("rewarded", itemId, "adsFree");
    if (onSuccess) onSuccess();
    return;
  }
  // A copy: the show may replace the source while it runs.
  const RewardedAdSource source = rewardedSource.get();
  if (source.isReady && source.show && source.isReady()) {
    traceAd("rewarded", itemId, "shown");
    source.show(rewardedResult(std::string(itemId), std::move(onSuccess), std::move(onFailed)));
    return;
  }
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    canvas->showToast(Texts::adNotReadyToast, Texts::adNotReadyToastLifetime);
  traceAd("rewarded", itemId, "notReady");
}

void showInterstitialAdValidated(std::function<void()> finishCallback) {
  traceAd("interstitial", {}, isAdsFree() ? "adsFree" : "notReady");
  if (finishCallback) finishCallback();
}

void checkForShowingPopupRemoveAd(std::function<void()> finishCallback) {
  if (finishCallback) finishCallback();
}

}  // namespace game::AdHelper
