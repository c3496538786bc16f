/*
 * Enabling starts a routine that reads callback only after the wait.
 */
#include "core/DelayedInvoker.h"

namespace game {

void DelayedInvoker::onEnable() { startRoutine(waitAndCall()); }

engine::Routine DelayedInvoker::waitAndCall() {
  co_await engine::seconds(delay);
  if (callback) callback();
}

}  // namespace game
