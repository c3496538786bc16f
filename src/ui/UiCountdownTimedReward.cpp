/*
 * Writes a timer text from a scheduler snapshot that is read once per countdown. Binding, enabling
 * and the app's return all go through updateCountdownStatus, which stops the running routine
 * before it starts another, so two countdowns never write to the same text.
 */
#include "ui/UiCountdownTimedReward.h"

#include <cstdint>

#include "core/CommonUtils.h"
#include "data/ITimedResource.h"
#include "data/TimedRewardScheduler.h"
#include "ui/GameConstants.h"
#include "ui/ItemText.h"
#include "ui/Texts.h"

namespace game {

void UiCountdownTimedReward::init(ITimedResource& timedResource) {
  timedResourceHelper = &timedResource;
  updateCountdownStatus();
}

void UiCountdownTimedReward::updateCountdownStatus() {
  if (!timedResourceHelper) return;
  stopAllRoutines();
  if (!timedResourceHelper->isFullTimedValue()) {
    if (ItemText* group = groupUi.get()) group->setActive(true);
    // A resource can be bound while this object is not live; no count starts then, and onEnable
    // starts it later.
    if (isLive()) startRoutine(countdown());
  } else if (autoHide) {
    if (ItemText* group = groupUi.get()) group->setActive(false);
  }
}

void UiCountdownTimedReward::onEnable() { updateCountdownStatus(); }

void UiCountdownTimedReward::onApplicationPause(bool paused) {
  if (!paused) updateCountdownStatus();
}

void UiCountdownTimedReward::onApplicationFocus(bool focused) {
  if (focused) updateCountdownStatus();
}

engine::Routine UiCountdownTimedReward::countdown() {
  std::int64_t seconds = TimedRewardScheduler::getRewardSnapshot(timedResourceHelper->timedId()).secondsToNext;
  while (true) {
    if (ItemText* group = groupUi.get()) group->setText(CommonUtils::formatTimerHours(seconds, Texts::countdownTimerFormat));
    // Tested after the text is written, so zero is shown too: from 2 the loop shows 2, 1, 0 and
    // ends. Counting towards a further step takes another updateCountdownStatus.
    if (seconds <= 0) co_return;
    co_await engine::seconds(GameConstants::waitOneSecond);
    --seconds;
  }
}

}  // namespace game
