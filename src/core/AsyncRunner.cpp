/*
 * Decides who reports a step's end: the delegate, the delayed call, or start() itself when the
 * predicate refuses.
 */
#include "core/AsyncRunner.h"

#include "core/InitScript.h"
#include "core/SceneObjectExtensions.h"

namespace game {

void AsyncRunner::start(std::function<void()> onComplete) {
  if (validatePredicate()) {
    run_(std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
}

void TimedRunner::start(std::function<void()> onComplete) {
  if (!validatePredicate()) {
    if (onComplete) onComplete();
    return;
  }
  // The delegate gets an empty callback, because the delayed call reports the end.
  if (run_) run_(nullptr);
  if (InitScript* host = InitScript::instance())
    SceneObjectExtensions::invokeDelayed(*host, duration_, std::move(onComplete));
}

}  // namespace game
