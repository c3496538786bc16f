#include "core/RunnerQueue.h"

#include <algorithm>

#include "core/InitScript.h"
#include "core/SceneObjectExtensions.h"
#include "engine/core/ObjectWorld.h"

namespace game {

void RunnerQueue::enqueue(std::shared_ptr<AsyncRunner> runner) {
  runners_.insert(runners_.begin(), std::move(runner));
  if (runners_.size() == 1) startOldest();
}

void RunnerQueue::startOldest() {
  std::weak_ptr<RunnerQueue*> weak = self_;
  auto step = runners_.back();
  // A step that throws stays in place as the one in progress; the caller (often the previous
  // step's popup, closing) goes on with its own work.
  engine::detail::guardCall("runner step", nullptr, [&] {
    step->start([weak] {
      if (auto q = weak.lock()) (*q)->onRunnerComplete();
    });
  });
}

void RunnerQueue::remove(const std::shared_ptr<AsyncRunner>& action) {
  auto it = std::find(runners_.begin(), runners_.end(), action);
  if (it != runners_.end()) runners_.erase(it);
}

void RunnerQueue::setOnComplete(std::function<void()> onComplete, bool isOneTimeCallback) {
  onComplete_ = std::move(onComplete);
  isOneTimeCallback_ = isOneTimeCallback;
}

void RunnerQueue::onRunnerComplete() {
  if (!runners_.empty()) runners_.pop_back();
  if (gap_ <= 0) {
    startNext();
    return;
  }
  if (InitScript* host = InitScript::instance()) {
    std::weak_ptr<RunnerQueue*> weak = self_;
    SceneObjectExtensions::invokeDelayed(*host, gap_, [weak] {
      if (auto q = weak.lock()) (*q)->startNext();
    });
  }
}

void RunnerQueue::startNext() {
  if (!runners_.empty()) {
    startOldest();
    return;
  }
  if (onComplete_) {
    auto callback = onComplete_;  // the call may replace the stored callback
    engine::detail::guardCall("runner queue on-empty callback", nullptr, [&] { callback(); });
    if (isOneTimeCallback_) onComplete_ = nullptr;
  }
}

}  // namespace game
