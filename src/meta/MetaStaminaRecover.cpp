/*
 * Claims banked stamina steps on a focus or resume notice, then keeps two nested routines going
 * for the steps that fall due during play. Both paths meet in applySteps, where the stamina and
 * the scheduler row change together.
 */
#include "meta/MetaStaminaRecover.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "data/StaminaStore.h"
#include "data/TimedRewardScheduler.h"
#include "engine/core/Trace.h"
#include "meta/Texts.h"
#include "ui/ResourceCounters.h"

namespace game {

void MetaStaminaRecover::attachTo(engine::SceneObject& holder) {
  if (!holder.getComponent<MetaStaminaRecover>()) holder.addComponent<MetaStaminaRecover>();
}

void MetaStaminaRecover::onApplicationFocus(bool focused) {
  if (focused) restartRecovery();
}

void MetaStaminaRecover::onApplicationPause(bool paused) {
  if (!paused) restartRecovery();
}

void MetaStaminaRecover::restartRecovery() {
  if (!StaminaStore::isFullStamina()) applyAvailableSteps();
  // The old loop is stopped first, so repeated notices leave one loop running instead of adding
  // another each time.
  stopAllRoutines();
  startRoutine(checkToRecoverEnergy());
}

void MetaStaminaRecover::applyAvailableSteps() {
  const TimedRewardSnapshot snapshot = TimedRewardScheduler::getRewardSnapshot(TimedRewardId::Stamina, false);
  if (snapshot.availableCount > 0) applySteps(snapshot.availableCount);
}

void MetaStaminaRecover::applySteps(int n) {
  if (n <= 0) return;
  // Summed in 64 bits so that a large n cannot overflow before the cap: 22 stamina and 2 steps
  // make 32, stored as 30.
  const std::int64_t raised =
      static_cast<std::int64_t>(StaminaStore::stamina()) + static_cast<std::int64_t>(n) * staminaPerStep;
  const int value = static_cast<int>(std::min<std::int64_t>(raised, StaminaStore::hudLimit));
  // The step and the stamina go in one commit: a kill finds both or neither.
  StaminaStore::setStaminaWith(value, [n] { TimedRewardScheduler::countToNextReward(TimedRewardId::Stamina, n); });
  UiResourceStamina::refreshAll();
  engine::trace::emit(Texts::traceStaminaRecover, {{"steps", n}, {"value", value}});
}

engine::Routine MetaStaminaRecover::checkToRecoverEnergy() {
  while (true) {
    co_await engine::seconds(1);
    if (!StaminaStore::isFullStamina()) {
      engine::Routine fill = coroutineRecoverTilFull();
      // Waiting on the fill suspends this once-a-second check until stamina is full.
      co_await std::move(fill);
    }
  }
}

engine::Routine MetaStaminaRecover::coroutineRecoverTilFull() {
  while (!StaminaStore::isFullStamina()) {
    co_await engine::seconds(1);
    const TimedRewardSnapshot snapshot = TimedRewardScheduler::getRewardSnapshot(TimedRewardId::Stamina, false);
    if (snapshot.availableCount > 0)
      applySteps(snapshot.availableCount);
    else
      co_await engine::seconds(static_cast<float>(snapshot.secondsToNext));
  }
}

}  // namespace game
