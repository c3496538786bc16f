/*
 * Decides whether a rating request may be made, from a rated flag and the day of the last request.
 * init() loads both from Prefs into a static slot; the setters write the slot and Prefs together,
 * and the queries read only the slot.
 */
#include "ui/RatingHelper.h"

#include "engine/core/DateTime.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/WallClock.h"
#include "engine/io/Prefs.h"
#include "ui/Texts.h"

namespace game::RatingHelper {

namespace {
struct State {
  int lastDayRequestRating = 0;
  bool alreadyRated = false;
};
engine::StaticSlot<State> state("RatingHelper");

int today() { return engine::WallClock::now().day(); }
}  // namespace

// Must run before the queries: until then the slot holds its defaults, not rated and day 0,
// whatever Prefs contains.
void init() {
  State& s = state.get();
  s.lastDayRequestRating = engine::Prefs::getInt(Texts::ratingLastDayKey, 0);
  s.alreadyRated = engine::Prefs::getInt(Texts::ratingRatedKey, 0) > 0;
}

bool canRequestRating() {
  const State& s = state.get();
  return !s.alreadyRated && today() != s.lastDayRequestRating;
}

void setRated() {
  state->alreadyRated = true;
  engine::Prefs::setInt(Texts::ratingRatedKey, 1);
  engine::Prefs::save();
}

void setDayRequestRating() {
  state->lastDayRequestRating = today();
  engine::Prefs::setInt(Texts::ratingLastDayKey, state->lastDayRequestRating);
}

int lastDayRequestRating() { return state->lastDayRequestRating; }
bool alreadyRated() { return state->alreadyRated; }

}  // namespace game::RatingHelper
