/*
 * Passes popup steps on to a RunnerQueue, at once or after a delay.
 */
#include "ui/MetaQueue.h"

#include "core/SceneObjectExtensions.h"

namespace game {

void MetaQueue::enqueue(std::shared_ptr<AsyncRunner> runner) { queue_.enqueue(std::move(runner)); }

void MetaQueue::enqueue(float delay, std::shared_ptr<AsyncRunner> runner) {
  // Until the delay ends the step is not in queue_, so hasAnyRunner does not count it.
  SceneObjectExtensions::invokeDelayed(*this, delay, [this, runner = std::move(runner)]() mutable {
    queue_.enqueue(std::move(runner));
  });
}

void MetaQueue::setOnComplete(std::function<void()> onComplete) { queue_.setOnComplete(std::move(onComplete), true); }

}  // namespace game
