/*
 * Runs one routine from start that waits out the delay and then enables the listed components;
 * empty references are skipped in both directions.
 */
#include "ui/SetEnableDelay.h"

namespace game {

namespace {
void setAllEnabled(const std::vector<engine::Ref<engine::Behaviour>>& list, bool on) {
  for (const auto& b : list)
    if (b) b->setEnabled(on);
}
}  // namespace

void SetEnableDelay::wireDefaults() { setAllEnabled(listBehaviour, false); }

void SetEnableDelay::start() { startRoutine(enableDelayed()); }

engine::Routine SetEnableDelay::enableDelayed() {
  co_await engine::seconds(delay);
  setAllEnabled(listBehaviour, true);
}

}  // namespace game
