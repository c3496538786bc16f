#pragma once
// MetaRecoverResourceOverTime<T>: refills one currency T (an IntResource<T> and ITimedResource) from
// the steps its scheduler row banks. Every focus or resume notice claims all banked steps at once,
// so time spent away is credited, and restarts a loop that looks once a second and, while the
// currency is below its limit, waits out each next step and claims it. A claim consumes exactly the
// claimed steps and adds recoveryAmountPerStep per step, never beyond the limit.
//
// A notice that comes while start-up is still running waits for its end: the rows of the tickets
// come from the configuration, which the scheduler takes in at its late step. Without a row the
// recoverer logs one line and leaves the value alone. Its routines run on its own object and end
// with it.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/InitScript.h"
#include "core/SingletonBehaviour.h"
#include "data/TimedRewardScheduler.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/text/TypeName.h"

namespace game {

namespace detail {
/// The one warning of a recoverer whose currency has no scheduler row.
void reportMissingRecoveryRow(std::string_view recoverer, TimedRewardId row);
}  // namespace detail

template <class T>
class MetaRecoverResourceOverTime : public SingletonBehaviour<MetaRecoverResourceOverTime<T>> {
  using Base = SingletonBehaviour<MetaRecoverResourceOverTime<T>>;

 public:
  /// The currency refilled; set by initOnce.
  T* resourceHelper = nullptr;

  /// Claims what is banked (when not full) and restarts the looking loop.
  void catchUp() {
    if (InitScript* init = InitScript::existing(); init && !init->isInitializationComplete()) {
      init->waitForInitializationComplete([self = engine::Ref<MetaRecoverResourceOverTime>(*this)] {
        if (self && self->object().activeInHierarchy()) self->catchUp();
      });
      return;
    }
    if (!resourceHelper->isFullTimedValue()) recoverAvailableSteps();
    this->stopAllRoutines();
    this->startRoutine(checkToRecover());
  }
  void recoverAvailableSteps() {
    if (!hasRow()) return;
    const TimedRewardSnapshot snapshot = TimedRewardScheduler::getRewardSnapshot(resourceHelper->timedId(), false);
    if (snapshot.availableCount > 0) recoverSteps(snapshot.availableCount);
  }
  /// Consumes n steps of the row and adds them to the value, up to its limit (saved, counters
  /// refreshed). Nothing for n <= 0.
  void recoverSteps(int n) {
    if (n <= 0) return;
    TimedRewardScheduler::countToNextReward(resourceHelper->timedId(), n);
    const std::int64_t raised = static_cast<std::int64_t>(resourceHelper->instanceValue()) +
                                static_cast<std::int64_t>(n) * resourceHelper->recoveryAmountPerStep();
    const std::int64_t limit = resourceHelper->getTimedValueLimit();
    resourceHelper->instanceSetValue(static_cast<int>(std::min(raised, limit)), true);
    resourceHelper->refreshDisplay();
  }

 protected:
  void initOnce() override {
    Base::initOnce();
    resourceHelper = &getResource();
  }
  /// The currency singleton.
  virtual T& getResource() = 0;

  void onApplicationFocus(bool focused) override {
    if (focused) catchUp();
  }
  void onApplicationPause(bool paused) override {
    if (!paused) catchUp();
  }

 private:
  engine::Routine checkToRecover() {
    while (true) {
      co_await engine::seconds(1);
      if (!resourceHelper->isFullTimedValue()) {
        engine::Routine fill = recoverTilFull();
        co_await std::move(fill);
      }
    }
  }
  engine::Routine recoverTilFull() {
    while (!resourceHelper->isFullTimedValue()) {
      co_await engine::seconds(1);
      if (!hasRow()) co_return;
      const TimedRewardSnapshot snapshot = TimedRewardScheduler::getRewardSnapshot(resourceHelper->timedId(), false);
      if (snapshot.availableCount > 0) {
        recoverSteps(snapshot.availableCount);
      } else {
        co_await engine::seconds(static_cast<float>(snapshot.secondsToNext));
      }
    }
  }
  bool hasRow() {
    if (TimedRewardScheduler::getRewardInfo(resourceHelper->timedId())) return true;
    if (!rowMissingReported_) detail::reportMissingRecoveryRow(engine::typeName<T>(), resourceHelper->timedId());
    rowMissingReported_ = true;
    return false;
  }

  bool rowMissingReported_ = false;
};

}  // namespace game
