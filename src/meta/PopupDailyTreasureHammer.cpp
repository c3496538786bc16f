/*
 * Pays a fixed number of hammers for a claim of the scheduler's DailyHammer reward, taken free or
 * after a rewarded ad. Both click handlers lead to claimHammers, which uses the claim, has the
 * reward list popup grant the hammers and then redraws the button. The popup keeps no count of its
 * own; it asks the scheduler afresh at each step.
 */
#include "meta/PopupDailyTreasureHammer.h"

#include "core/AppEvents.h"
#include "core/LobbyEvents.h"
#include "data/TimedRewardScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "meta/Texts.h"
#include "ui/AdHelper.h"
#include "ui/CanvasGlobal.h"
#include "ui/ItemNode.h"

namespace game {

namespace {
int claimsLeft() { return TimedRewardScheduler::getRewardSnapshot(TimedRewardId::DailyHammer).availableCount; }
}  // namespace

void PopupDailyTreasureHammer::onEnable() { refreshButton(); }

void PopupDailyTreasureHammer::refreshButton() {
  ItemNode3* node = nodeButton.get();
  if (!node) return;
  switch (claimsLeft()) {
    case 2: node->setState(TriState::State1); break;
    case 1: node->setState(TriState::State2); break;
    case 0: node->setState(TriState::State3); break;
    default: break;
  }
}

void PopupDailyTreasureHammer::onClickButtonDaily() {
  // The free claim is the day's first: with one left, only the ad claims it.
  if (claimsLeft() < 2) return;
  claimHammers();
}

void PopupDailyTreasureHammer::onClickButtonAds() {
  AdHelper::showRewardedVideoValidated(Texts::dailyHammerAdPlacement,
                                       [self = engine::Ref<PopupDailyTreasureHammer>(*this)] {
                                         // The ad may end after the popup is gone, so the callback
                                         // tests its Ref first.
                                         if (self) self->claimHammers();
                                       },
                                       nullptr);
}

void PopupDailyTreasureHammer::claimHammers() {
  if (claimsLeft() <= 0) {
    engine::log::warning("PopupDailyTreasureHammer: both hammer claims are used today");
    return;
  }
  // The claim is used before the hammers are granted. left is the count after it, so the day's
  // first claim emits 1.
  const int left = TimedRewardScheduler::countToNextReward(TimedRewardId::DailyHammer, 1).availableCount;
  engine::trace::emit(Texts::traceHammerClaim, {{"left", left}});
  // The final true makes the list popup save the reward, so nothing is added here.
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    canvas->showPopupListPackageReward(RewardType::Hammer, hammersPerClaim, Texts::dailyHammerListDescription, true);
  OnUpdateHammer::trigger();
  CheckNotificationEvent::trigger();
  refreshButton();
}

}  // namespace game
