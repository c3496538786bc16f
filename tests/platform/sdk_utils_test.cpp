/*
 * Checks the conversion of local times to 32-bit timestamps, the switchable log and the delay
 * routine. The cases set the fixture's wall clock and time scale themselves and advance frames by
 * hand, so results don't depend on the machine's time or speed. The log and delay tests read their
 * outcome from the captured log and the frame counter.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/ManualWallClock.h"
#include "platform/Texts.h"
#include "platform/sdk/SdkUtils.h"

namespace {
using namespace game;
using engine::DateTime;
using engine::LogLevel;
using SdkUtilsTest = engine::testing::Fixture;

// An empty component, needed because routines are started and stopped on a behaviour.
struct Host : engine::Behaviour {};

TEST_F(SdkUtilsTest, TimestampsCountFromTheLocalEpoch) {
  struct Case {
    int offsetSeconds;
    DateTime value;
    int timestamp;
  } cases[] = {
      {0, DateTime(1970, 1, 1), 0},
      {0, DateTime(2030, 1, 7, 9, 0, 0), 1894006800},
      {3600, DateTime(1970, 1, 1, 1, 0, 0), 0},                    // local epoch at one hour ahead
      {3600, DateTime(1970, 1, 1), -3600},
      {0, DateTime(1969, 12, 31, 23, 59, 59, 500), 0},             // fractions drop toward zero
      {0, DateTime(1970, 1, 1, 0, 0, 1, 999), 1},
      {0, DateTime(2038, 1, 19, 3, 14, 7), 2147483647},            // the last second that fits
      {0, DateTime(2100, 1, 1), std::numeric_limits<int>::max()},  // clamped to the int range
      {0, DateTime(1, 1, 1), std::numeric_limits<int>::min()},
  };
  for (const Case& c : cases) {
    // Set before converting, because the result depends on it: midnight of 1 January 1970 gives 0
    // at offset 0 but -3600 at offset 3600.
    wallClock().setOffsetSeconds(c.offsetSeconds);
    EXPECT_EQ(SdkUtils::ToTimestamp(c.value), c.timestamp) << c.value.toText() << " at " << c.offsetSeconds;
  }
}

TEST_F(SdkUtilsTest, NowIsTheUnixTimeWhereTheOffsetDoesNotChange) {
  wallClock().setOffsetSeconds(7200);
  // 11:00 two hours ahead of UTC is 09:00 UTC, the same instant as the 2030 row of the timestamp
  // test, hence the same 1894006800.
  wallClock().set("2030-01-07 11:00:00");
  EXPECT_EQ(SdkUtils::NowTimestamp(), wallClock().utcNow().toUnixSeconds(0));
  EXPECT_EQ(SdkUtils::NowTimestamp(), 1894006800);
}

TEST_F(SdkUtilsTest, TheLogWritesOnlyWhenSwitchedOn) {
  SdkUtils::Log("quiet");
  SdkUtils::Log("quiet", std::runtime_error("boom"));
  EXPECT_TRUE(log().lines().empty());

  SdkUtils::logEnabled() = true;
  SdkUtils::Log("hello");
  // An exception produces two entries: the prefixed message at Info and the exception's own text
  // at Error.
  SdkUtils::Log("failed", std::runtime_error("boom"));
  EXPECT_EQ(log().count(LogLevel::Info, std::string(Texts::sdkUtilsLogPrefix) + "hello"), 1);
  EXPECT_EQ(log().count(LogLevel::Info, std::string(Texts::sdkUtilsLogPrefix) + "failed"), 1);
  EXPECT_EQ(log().expect(LogLevel::Error, "boom"), 1);
}

TEST_F(SdkUtilsTest, DelayRoutineCallsBackOnItsFrame) {
  struct Case {
    const char* why;
    double time;
    bool ignoreTimeScale;
    float timeScale;
    float dt;
    int frame;  // -1: not called within 200 frames
  } cases[] = {
      {"no time waits one frame", 0, false, 1, 1.f / 60, 1},
      {"below zero waits one frame", -1, false, 1, 1.f / 60, 1},
      {"just under 0.01 is one frame, not nine", 0.009, false, 1, 0.001f, 1},
      {"exactly 0.01 waits 0.01 s", 0.01, false, 1, 0.001f, 10},
      {"scaled time", 10.0 / 60, false, 1, 1.f / 60, 10},
      {"scaled time at half speed", 10.0 / 60, false, 0.5f, 1.f / 60, 20},
      {"scaled time stands still at scale 0", 10.0 / 60, false, 0, 1.f / 60, -1},
      {"real time at scale 0", 10.0 / 60, true, 0, 1.f / 60, 10},
      {"real time at half speed", 10.0 / 60, true, 0.5f, 1.f / 60, 10},
  };
  Host& host = engine::SceneObject::create("host")->addComponent<Host>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    engine::Time::setTimeScale(c.timeScale);
    step(c.dt);
    // Read after the step above, so that frame isn't counted and a routine finishing on the next
    // step reports 1. At half speed each 1/60 s frame adds 1/120 s, so 10/60 s takes 20 frames.
    const std::int64_t start = engine::Time::frameCount();
    int called = -1;
    host.startRoutine(SdkUtils::DelayRoutine(c.time, [&] { called = int(engine::Time::frameCount() - start); },
                                             c.ignoreTimeScale));
    for (int i = 0; i < 200 && called < 0; ++i) step(c.dt);
    EXPECT_EQ(called, c.frame);
    // The callback holds references to this iteration's locals, so a routine still waiting, as at
    // scale 0, must end before they go out of scope.
    host.stopAllRoutines();
  }
  engine::Time::setTimeScale(1);
  // No callback: the routine just ends.
  auto handle = host.startRoutine(SdkUtils::DelayRoutine(0, nullptr, false));
  step();
  EXPECT_FALSE(handle.running());
}

}  // namespace
