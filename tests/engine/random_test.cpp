// The engine's random streams: golden sequence, forced values, int ranges, the internal stream.
#include <climits>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/ForceRandom.h"

namespace engine {
namespace {

using testing::Fixture;
using testing::forceRandom;

class RandomTest : public Fixture {};

// Seed 1 (the fixture's): the first raw outputs and their 24-bit grid points.
constexpr std::uint32_t GoldenRaw[] = {0x650941ba, 0x54d30301, 0x25d2f321, 0x3fabdca9, 0x2ab8e0a6};
// Each is the raw output without its low eight bits: 0x650941ba >> 8 = 0x650941 = 6621505.
constexpr std::uint32_t GoldenGrid[] = {6621505, 5559043, 2478835, 4172764, 2799840};

// The divisor is 2^24 - 1, so the grid includes both 0 and 1, and a float holds each n up to it
// exactly.
float gridValue(std::uint32_t n) { return static_cast<float>(n) / 16777215.f; }

TEST_F(RandomTest, GoldenSequenceForSeedOne) {
  EXPECT_EQ(Random::seed(), 1u);
  // A stream of its own, so checking the raw outputs leaves the engine's sequence at its start for
  // the next loop.
  RandomStream raw(1);
  for (std::uint32_t want : GoldenRaw) EXPECT_EQ(raw.nextUInt(), want);
  for (std::uint32_t n : GoldenGrid) EXPECT_EQ(Random::value(), gridValue(n));
  EXPECT_NE(RandomStream(2).nextUInt(), GoldenRaw[0]);
}

TEST_F(RandomTest, ValuesLieOnTheGridWithinBothEnds) {
  for (int i = 0; i < 2000; ++i) {
    float v = Random::value();
    ASSERT_GE(v, 0.f);
    ASSERT_LE(v, 1.f);
    float scaled = v * 16777215.f;
    ASSERT_EQ(scaled, std::round(scaled));
  }
  EXPECT_EQ(gridValue(0), 0.f);
  EXPECT_EQ(gridValue(16777215), 1.f);
}

TEST_F(RandomTest, ForcedValuesGiveExactEndsThenTheGeneratorResumes) {
  struct Case {
    float a, b;
  };
  const Case cases[] = {{2.5f, 7.1f}, {0.1f, 0.7f}, {-3.3f, 1e6f}, {5.f, -5.f}};
  for (const Case& c : cases) {
    // Each forced value serves one draw: 0 must give exactly a and 1 exactly b, without rounding
    // error, even when b is below a as in the last row.
    forceRandom({0.f, 1.f});
    EXPECT_EQ(Random::range(c.a, c.b), c.a);
    EXPECT_EQ(Random::range(c.a, c.b), c.b);
  }
  // The span is 6: 0.5 gives 3 + 3 = 6, 0.999 * 6 = 5.99 gives 3 + 5 = 8, and 1 is held at 8
  // because 9 is excluded.
  forceRandom({0.f, 1.f, 0.5f, 0.999f});
  EXPECT_EQ(Random::range(3, 9), 3);
  EXPECT_EQ(Random::range(3, 9), 8);
  EXPECT_EQ(Random::range(3, 9), 6);
  EXPECT_EQ(Random::range(3, 9), 8);
  // The first value is the angle, a quarter turn, and the second puts the point on the rim, giving
  // (0, 1).
  forceRandom({0.25f, 1.f});
  Vector2 p = Random::insideUnitCircle();
  EXPECT_NEAR(p.x, 0.f, 1e-6f);
  EXPECT_NEAR(p.y, 1.f, 1e-6f);
  // Forced values did not consume the generator.
  EXPECT_EQ(Random::value(), gridValue(GoldenGrid[0]));
}

TEST_F(RandomTest, IntRangeNeverGivesTheUpperEnd) {
  int seen[3] = {};
  for (int i = 0; i < 3000; ++i) {
    int v = Random::range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    ++seen[v];
  }
  // About 1000 hits are expected for each of the three numbers. The seed is fixed, so the margin
  // cannot fail by chance.
  for (int n : seen) EXPECT_GT(n, 900);
  for (int i = 0; i < 200; ++i) {
    // The width of this range does not fit in an int, so computing it as one would overflow.
    int v = Random::range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    ASSERT_EQ(Random::range(-4, -3), -4);
  }
  // An empty or reversed int range gives its first argument.
  EXPECT_EQ(Random::range(5, 5), 5);
  EXPECT_EQ(Random::range(5, 2), 5);
}

TEST_F(RandomTest, InternalStreamLeavesTheGameDrawsUnchanged) {
  for (int i = 0; i < 500; ++i) {
    // If these draws shared the game's generator, the golden values below would be shifted.
    Random::internal().value();
    Random::internal().insideUnitCircle();
  }
  for (std::uint32_t n : GoldenGrid) EXPECT_EQ(Random::value(), gridValue(n));
  EXPECT_NE(Random::internal().nextUInt(), RandomStream(1).nextUInt());
}

TEST_F(RandomTest, ShapesStayInside) {
  for (int i = 0; i < 500; ++i) {
    ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.f + 1e-6f);
    Vector3 s = Random::onUnitSphere();
    ASSERT_NEAR(s.x * s.x + s.y * s.y + s.z * s.z, 1.f, 1e-5f);
    Vector3 b = Random::insideUnitSphere();
    ASSERT_LE(b.x * b.x + b.y * b.y + b.z * b.z, 1.f + 1e-5f);
  }
}

class UnseededRandomTest : public Fixture {
  EngineConfig config() const override {
    EngineConfig c = Fixture::config();
    // Without a configured seed the engine has to pick one itself.
    c.seed.reset();
    return c;
  }
};

TEST_F(UnseededRandomTest, DrawsItsSeedFromTheSystem) {
  float v = Random::value();
  EXPECT_GE(v, 0.f);
  EXPECT_LE(v, 1.f);
  // The reported seed must reproduce the value already drawn, so that an unseeded run can be
  // replayed.
  RandomStream again(Random::seed());
  EXPECT_EQ(gridValue(again.nextUInt() >> 8), v);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Without an engine the facades answer with a default and one error line each.
TEST(RandomWithoutEngine, AnswersWithDefaults) {
  ASSERT_EQ(Engine::currentOrNull(), nullptr);
  log::setStderrEnabled(false);
  testing::LogCapture capture;
  EXPECT_EQ(Random::value(), 0.f);
  EXPECT_EQ(Random::range(3, 9), 3);
  EXPECT_EQ(WallClock::now(), DateTime());
  EXPECT_EQ(capture.expect(LogLevel::Error, "used without an engine"), 3);
  EXPECT_TRUE(capture.unclaimed().empty());
  log::setStderrEnabled(true);
}

}  // namespace
}  // namespace engine
