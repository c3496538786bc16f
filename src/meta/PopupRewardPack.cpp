/*
 * Shows the daily pack and decides when the popup closes. Opening it starts a countdown that
 * rewrites the time left about once a second, and the claim button asks for a rewarded ad whose
 * success runs the claim. The ad's events and the countdown share a few flags, so a time that runs
 * out during the ad waits for the ad's answer. A claim and an expired time both close through one
 * guarded step.
 */
#include "meta/PopupRewardPack.h"

#include <memory>
#include <string>
#include <vector>

#include "core/CommonUtils.h"
#include "core/EventListenerExtensions.h"
#include "data/DateTimeTracker.h"
#include "data/RewardPackPeriod.h"
#include "data/SaturatingSum.h"
#include "engine/core/Trace.h"
#include "engine/ui/Text.h"
#include "meta/IlvRewardPack.h"
#include "meta/Texts.h"
#include "ui/AdHelper.h"
#include "ui/CanvasGlobal.h"
#include "ui/GameConstants.h"

namespace game {

const std::vector<PackageItem>& PopupRewardPack::listReward() {
  static const std::vector<PackageItem> pack = {PackageItem(RewardType::Gold, 2000), PackageItem(RewardType::Diamond, 100),
                                                PackageItem(RewardType::Hammer, 10)};
  return pack;
}

void PopupRewardPack::onEnable() {
  startEventListener<AdActionEvent>(*this);
  // A popup shown again must not inherit an old ad or an expired time; a closing flag left set
  // would make closeOnce do nothing.
  askingAd_ = adPending_ = timeUp_ = closing_ = false;
  initUi();
  writeTimeLeft();
}

void PopupRewardPack::Open() {
  Popup::Open();
  // Started after the base's open, which would otherwise end this countdown along with the old
  // routines.
  startRoutine(coroutineCountDownClaimReward());
}

void PopupRewardPack::onDisable() { stopEventListener<AdActionEvent>(*this); }

void PopupRewardPack::initUi() {
  const std::vector<PackageItem>& pack = listReward();
  for (std::size_t i = 0; i < listRewardPack.size() && i < pack.size(); ++i)
    if (IlvRewardPack* cell = listRewardPack[i].get()) cell->setData(pack[i]);
}

void PopupRewardPack::onClickClaimAds() {
  // A show publishes its Show event inside this call: that is how the popup knows its ad is up.
  askingAd_ = true;
  AdHelper::showRewardedVideoValidated(Texts::rewardPackAdPlacement,
                                       [self = engine::Ref<PopupRewardPack>(*this)] {
                                         if (self) self->claimPack();
                                       },
                                       nullptr);
  askingAd_ = false;
}

void PopupRewardPack::claimPack() {
  if (!beginAction()) return;
  RewardPackPeriod::setClaimedToday();
  engine::trace::emit(Texts::tracePackClaim, {});
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    canvas->showPopupListPackageReward(std::make_shared<std::vector<PackageItem>>(listReward()), Texts::rewardPackListDescription, true);
  // Triggered after the day is marked, so a listener that checks the mark finds today's pack
  // already claimed.
  CheckNotificationEvent::trigger();
  closeOnce();
}

void PopupRewardPack::onEvent(AdActionEvent event) {
  if (event.adFormat != AdFormat::Rewarded) return;
  if (event.adAction == AdActionEvent::AdAction::Show) {
    // Rewarded ads of other screens publish here too; a show counts only while this popup's own
    // request is running.
    if (askingAd_) adPending_ = true;
    return;
  }
  if (!adPending_) return;
  // The ad has answered (its success, if any, has already claimed): a time already up closes now.
  adPending_ = false;
  if (timeUp_) closeOnce();
}

int PopupRewardPack::writeTimeLeft() {
  // With 20000 seconds online, 1600 are left; with 21700 the result is -100 and is raised to 0.
  int left = saturatingCut(static_cast<double>(windowSeconds) - DateTimeTracker::todayOnlineTime());
  if (left < 0) left = 0;
  if (engine::Text* text = textTimeRemaining.get())
    text->setText(CommonUtils::formatTimerHours(left, Texts::rewardPackTimerFormat));
  return left;
}

engine::Routine PopupRewardPack::coroutineCountDownClaimReward() {
  writeTimeLeft();
  while (true) {
    co_await engine::seconds(GameConstants::waitOneSecond);
    if (writeTimeLeft() > 0) continue;
    // With an ad pending the routine still ends here; onEvent reads this flag and closes when the
    // answer comes.
    timeUp_ = true;
    if (!adPending_) closeOnce();
    co_return;
  }
}

void PopupRewardPack::closeOnce() {
  if (closing_) return;
  closing_ = true;
  Close();
}

}  // namespace game
