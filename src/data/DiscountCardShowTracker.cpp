/*
 * Remembers the first popup reported as showing the discount card; from then on the check passes
 * for that name alone. The state lasts as long as the process, and nothing here clears it.
 */
#include "data/DiscountCardShowTracker.h"

#include "engine/core/StaticRegistry.h"

namespace game::DiscountCardShowTracker {

namespace {
struct State {
  bool hasShowed = false;
  std::string shownSource;
};
engine::StaticSlot<State> state("DiscountCardShowTracker");
}  // namespace

void setShowed(std::string_view namePopup) {
  State& s = state.get();
  if (s.hasShowed) return;
  s.hasShowed = true;
  s.shownSource = namePopup;
}

bool canShowDiscoundCard(std::string_view namePopup) { return !state->hasShowed || state->shownSource == namePopup; }
bool hasShowed() { return state->hasShowed; }
const std::string& getShownDiscountSource() { return state->shownSource; }

}  // namespace game::DiscountCardShowTracker
