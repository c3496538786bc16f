/*
 * Shows a seven-day reward week and grants the current day's reward, doubled after a rewarded ad.
 * The scheduler decides whether a claim is open, and the signed-day count decides which day it is
 * for. A claim updates both before the reward goes to the reward list or, without a canvas, to
 * RewardService. Enabling the popup redraws the cells from the same two values.
 */
#include "meta/PopupDailyReward.h"

#include <memory>
#include <string>
#include <vector>

#include "core/AppEvents.h"
#include "data/DateTimeTracker.h"
#include "data/RewardService.h"
#include "data/TimedRewardScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/ui/Selectable.h"
#include "meta/ILvDailyReward.h"
#include "meta/Texts.h"
#include "ui/AdHelper.h"
#include "ui/CanvasGlobal.h"

namespace game {

namespace {
constexpr int kWeek = 7;

bool claimAvailable() { return TimedRewardScheduler::getRewardSnapshot(TimedRewardId::DailyLogin).availableCount > 0; }

// The signed-day count, never negative (a damaged saved value counts as none claimed).
int signedDay() {
  const int s = DateTimeTracker::getSignedDay();
  return s < 0 ? 0 : s;
}

void setInteractable(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.get()) b->setInteractable(on);
}
}  // namespace

const std::vector<PackageItem>& PopupDailyReward::listReward() {
  // Day 1 comes first and lookups use day - 1, so the table must keep kWeek entries.
  static const std::vector<PackageItem> table = {
      PackageItem(RewardType::Hammer, 5, 0),         PackageItem(RewardType::RelicFragment, 1, 1),
      PackageItem(RewardType::Hammer, 10, 0),        PackageItem(RewardType::RelicFragment, 1, 1),
      PackageItem(RewardType::Hammer, 10, 0),        PackageItem(RewardType::RelicFragment, 1, 2),
      PackageItem(RewardType::Hammer, 20, 0),
  };
  return table;
}

void PopupDailyReward::onEnable() { updateUi(); }

void PopupDailyReward::updateUi() {
  const bool ready = claimAvailable();
  const int s = signedDay();
  // The count rises only with a claim, so an open claim is for the day after the last signed one.
  // With s = 9 that is day 3; once claimed, s = 10 gives 3 again.
  const int currentDay = ready ? s % kWeek + 1 : s % kWeek;
  const std::vector<PackageItem>& table = listReward();
  for (int d = 1; d <= kWeek && d <= static_cast<int>(listItemDailyReward.size()); ++d) {
    ILvDailyReward* cell = listItemDailyReward[d - 1].get();
    if (!cell) continue;
    cell->setData(d, table[d - 1]);
    // With day 3 ready, days 1 and 2 show as claimed, 3 as ready and 4 to 7 as unclaimed.
    if (d < currentDay || (d == currentDay && !ready))
      cell->setClaimed();
    else if (d == currentDay)
      cell->setReadyClaim();
    else
      cell->setUnclaimed();
  }
  setInteractable(buttonGet, ready);
  setInteractable(buttonAdx2, ready);
}

void PopupDailyReward::onClickButtonGet() { claimTheReward(1); }

void PopupDailyReward::onClickButtonGetX2() {
  // Nothing is reserved while the ad runs. claimTheReward checks again afterwards, so a plain
  // claim made in the meantime blocks the doubled one.
  AdHelper::showRewardedVideoValidated(Texts::dailyRewardAdPlacement,
                                       [self = engine::Ref<PopupDailyReward>(*this)] {
                                         if (self) self->claimTheReward(2);
                                       },
                                       nullptr);
}

void PopupDailyReward::claimTheReward(int multiply) {
  if (!claimAvailable()) {
    engine::log::warning("PopupDailyReward: no daily login claim is left today");
    return;
  }
  // Counted before anything is granted, so a later call meets the check above with this claim
  // already used.
  TimedRewardScheduler::countToNextReward(TimedRewardId::DailyLogin, 1);
  const int s = signedDay();
  DateTimeTracker::setSignedDay(s + 1);
  // Uses the count from before the raise: s = 6 claims day 7, and s = 7 starts again at day 1.
  const int day = s % kWeek + 1;
  // The cell list may be shorter than the week; the reward is granted even when its day has no
  // cell.
  if (day <= static_cast<int>(listItemDailyReward.size()))
    if (ILvDailyReward* cell = listItemDailyReward[day - 1].get()) cell->setClaimed();
  setInteractable(buttonGet, false);
  setInteractable(buttonAdx2, false);

  // A copy, so the factor leaves the shared table alone: on day 3, 10 becomes 20 in this item
  // only.
  PackageItem item = listReward()[day - 1];
  item.amount *= multiply;
  engine::trace::emit(Texts::traceDailyClaim, {{"day", day}, {"factor", multiply}});
  std::vector<PackageItem> list = RewardService::validateListPackageItem({item}, 1.f);
  // Only one branch runs, because the reward list grants what it shows and saving as well would
  // grant it twice.
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    canvas->showPopupListPackageReward(std::make_shared<std::vector<PackageItem>>(list), Texts::dailyRewardListDescription,
                                       true);
  else
    RewardService::saveReward(list);
  // Triggered last, when the claim and the new day count are already recorded for listeners that
  // read them.
  CheckNotificationEvent::trigger();
}

}  // namespace game
