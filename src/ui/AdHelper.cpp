#include "ui/AdHelper.h"

#include "data/AdsFree.h"
#include "engine/core/Trace.h"
#include "ui/CanvasGlobal.h"
#include "ui/Texts.h"

namespace game::AdHelper {

// No ad network is wired into the game yet, so no ad is ever ready: the rewarded path ends in the
// not-ready toast and the interstitial path finishes at once.

namespace {
void traceAd(std::string_view format, std::string_view itemId, std::string_view outcome) {
  engine::trace::emit(Texts::traceAd, {{"format", format}, {"itemId", itemId}, {"outcome", outcome}});
}
}  // namespace

void showRewardedVideoValidated(std::string_view itemId, std::function<void()> onSuccess,
                                [[maybe_unused]] std::function<void()> onFailed) {
  if (isAdsFree()) {
    traceAd("rewarded", itemId, "adsFree");
    if (onSuccess) onSuccess();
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
