#pragma once
// The one way screens ask for an ad: it honours the player's ad-free state, tells the player when
// no ad is ready, and reports the request.
#include <functional>
#include <string_view>

namespace game::AdHelper {

/// A rewarded ad for itemId (the text naming what the ad pays for). An ad-free player gets
/// onSuccess at once. With no ad ready the player sees a toast and neither callback runs, so a
/// screen must not wait for one. At most one of the callbacks runs, at most once.
void showRewardedVideoValidated(std::string_view itemId, std::function<void()> onSuccess,
                                std::function<void()> onFailed);
/// An interstitial ad when one is ready and the player is not ad-free; otherwise finishCallback
/// runs at once.
void showInterstitialAdValidated(std::function<void()> finishCallback);
/// Runs finishCallback at once; nothing else.
void checkForShowingPopupRemoveAd(std::function<void()> finishCallback);

}  // namespace game::AdHelper
