#pragma once
// The fixture of the calendar tests: a frozen wall clock that a test moves by hand, and the
// online-time tracker in the scene, so that a frame after a move carries "today" along as the
// game does.
#include <string_view>

#include "data/DataFixture.h"
#include "data/DateTimeTracker.h"
#include "data/OnlineTimeTracker.h"
#include "engine/testing/ManualWallClock.h"

namespace game::testing {

class CalendarFixture : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    wallClock().freeze();
    OnlineTimeTracker::instance();
    DateTimeTracker::init();
  }
  /// Sets the local time, then runs one frame (or none: the first frame after it has not come yet).
  void at(std::string_view localTime, bool withFrame = true) {
    wallClock().set(localTime);
    if (withFrame) step();
  }
};

}  // namespace game::testing
