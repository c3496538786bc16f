/*
 * Checks the numeric helpers: smoothing and springs, angles and geometry, rounding, buffed values
 * and random ranges. Tables of inputs with hand-derived results make up most of it. Smoothing
 * takes its time step as an argument, but Spring also reads the engine's frame time, so those
 * tests step the engine first. Random results are checked in two ways: forceRandom queues exact
 * draws to hit range ends, and repeated draws from the generator check range and coverage.
 */
#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "core/BigNumber.h"
#include "core/MinMax.h"
#include "core/MinMaxInt.h"
#include "core/RMaths.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/ForceRandom.h"

namespace {
using namespace game;
using engine::Color32;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::testing::forceRandom;

using Maths = engine::testing::Fixture;

// Holds the two members that getFinalValue is tested with; percent is a fraction, so 0.2 adds 20%.
struct Buff {
  float value;
  float percent;
};
struct BigBuff {
  BigNumber value;
  float percent;
};

constexpr float kTol = 1e-4f;

// Compares per component, so a failure shows which axis is off.
void expectNear(Vector3 a, Vector3 b, float tol = kTol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(Maths, LerpKeepsTheSameDecayPerSecondAtAnyFrameRate) {
  struct Case {
    float value, target, rate, dt, expected;
  };
  // The distance to the target shrinks by (1 - rate) to the power of dt x 60. For 10 to 0 at rate
  // 0.5, dt 1/30 counts as two 60 Hz frames, so 10 x 0.5 x 0.5 = 2.5 remains.
  const Case cases[] = {
      {10, 0, 0.5f, 0, 10},        // no time passes
      {10, 0, 1, 1.f / 60, 0},     // rate 1 jumps to the target
      {10, 0, 0, 1.f / 60, 10},    // rate 0 stays
      {10, 0, -2, 1.f / 60, 10},   // a negative rate stays
      {10, 0, 5, 1.f / 60, 0},     // rates above 1 act as 1
      {10, 0, 0.5f, 1.f / 60, 5},  // one 60 Hz frame keeps 1 - rate
      {10, 0, 0.5f, 1.f / 30, 2.5f},
      {-4, 6, 0.5f, 1.f / 60, 1},
      {10, 0, NAN, 1.f / 60, 10},  // a broken rate leaves the value alone
  };
  for (const Case& k : cases)
    EXPECT_NEAR(RMaths::Lerp(k.value, k.target, k.rate, k.dt), k.expected, 1e-5f) << k.rate << " " << k.dt;

  // One second at 30, 60 and 144 frames per second ends at the same place: 100 x 0.9^60.
  const float expected = 100.f * std::pow(0.9f, 60.f);
  // The tolerance is relative because the expected value is small, about 0.18, and rounding builds
  // up over as many as 144 steps.
  for (int fps : {30, 60, 144}) {
    float v = 100;
    for (int i = 0; i < fps; ++i) v = RMaths::Lerp(v, 0.f, 0.1f, 1.f / static_cast<float>(fps));
    EXPECT_NEAR(v, expected, expected * 1e-3f) << fps;
  }

  const Vector3 v3 = RMaths::Lerp(Vector3{10, -10, 2}, Vector3{0, 0, 2}, 0.5f, 1.f / 60);
  expectNear(v3, {5, -5, 2});
  // Byte channels truncate toward zero: a quarter of the way gives 63.75 -> 63 and 191.25 -> 191.
  EXPECT_EQ(RMaths::Lerp(Color32{255, 0, 100, 255}, Color32{0, 255, 100, 55}, 0.5f, 1.f / 30),
            (Color32{63, 191, 100, 105}));

  // Rotations blend halfway, also toward the negated (same) rotation.
  const Quaternion q90 = Quaternion::angleAxis(90, Vector3::forward());
  const Quaternion neg{-q90.x, -q90.y, -q90.z, -q90.w};
  // Both quaternions describe the same 90 degree turn, so both must end at 45. Blending raw
  // components from the negated one would take the long way round. The angle is compared, since
  // the result's sign may differ as well.
  for (const Quaternion& from : {q90, neg}) {
    const Quaternion q = RMaths::Lerp(from, Quaternion::identity(), 0.5f, 1.f / 60);
    EXPECT_LT(Quaternion::angle(q, Quaternion::angleAxis(45, Vector3::forward())), 0.05f);
  }
  // The factor is the share of the old distance that is kept. With no time it is 1 even at rate 1,
  // and after one 60 Hz frame at rate 1 it is 0.
  EXPECT_EQ(RMaths::blendFactor(1, 0), 1.f);
  EXPECT_EQ(RMaths::blendFactor(1, 1.f / 60), 0.f);
}

TEST_F(Maths, SpringStepsTable) {
  // The pull is computed with the dt argument, but the share of it taken through speed follows the
  // engine's frame time. Without this step the expected velocities would not hold.
  step(1.f / 60);  // the engine's frame time is now 1/60
  struct Case {
    float current, target, velocity, damping, frequency, speed, dt;
    float expectedVelocity, expectedCurrent;
  };
  // The value moves with the new velocity, not the old one: in the first row 0.657974 / 60 =
  // 0.0109662. In the last row the pull is limited to a step of 0.02, yet the value moves by the
  // full dt of 0.1, so 19.739209 x 0.1.
  const Case cases[] = {
      // speed 1: the pull is taken whole. (2 pi)^2 / 60 = 0.657974.
      {0, 1, 0, 0.5f, 1, 1, 1.f / 60, 0.657974f, 0.0109662f},
      // speed 0.5 keeps half of the old velocity.
      {0, 1, 0, 0.5f, 1, 0.5f, 1.f / 60, 0.328987f, 0.00548311f},
      // speed 0 keeps the old velocity.
      {0, 1, 3, 0.5f, 1, 0, 1.f / 60, 3, 0.05f},
      // At the target, damping slows: 2 - 2 x 2 pi / 60 x 0.5 x 2.
      {1, 1, 2, 0.5f, 1, 1, 1.f / 60, 1.790560f, 1.0298427f},
      // The pull's step is at most 1 / (frequency x 10): (10 pi)^2 x 0.02.
      {0, 1, 0, 0, 5, 1, 0.1f, 19.739209f, 1.9739209f},
  };
  for (const Case& k : cases) {
    // Spring updates both by reference, so it gets copies and the table stays constant.
    float current = k.current, velocity = k.velocity;
    RMaths::Spring(current, k.target, velocity, k.damping, k.frequency, k.speed, k.dt);
    EXPECT_NEAR(velocity, k.expectedVelocity, 1e-4f) << k.speed << " " << k.dt;
    EXPECT_NEAR(current, k.expectedCurrent, 1e-5f) << k.speed << " " << k.dt;
  }
  // Gives the velocity before speed blends it with the old one, hence no speed argument.
  EXPECT_NEAR(RMaths::nextSpringVelocity(0, 1, 0, 0.5f, 1, 1.f / 60), 0.657974f, 1e-5f);

  // Components are independent springs.
  Vector2 current{0, 1}, velocity{0, 2};
  // x repeats the table's first row and y the row that starts at the target, so mixing the axes
  // would show in either result.
  RMaths::Spring(current, Vector2{1, 1}, velocity, 0.5f, 1, 1, 1.f / 60);
  EXPECT_NEAR(velocity.x, 0.657974f, 1e-4f);
  EXPECT_NEAR(velocity.y, 1.790560f, 1e-4f);

  // A critically damped spring settles on its target.
  float x = 0, v = 0;
  for (int i = 0; i < 120; ++i) {
    // Keeps the engine's frame time equal to the dt passed to the spring; the loop covers two
    // seconds.
    step(1.f / 60);
    RMaths::Spring(x, 1.f, v, 1, 2, 1, 1.f / 60);
  }
  EXPECT_NEAR(x, 1.f, 1e-4f);

  // A frame of no time (time scale 0) keeps the velocity; the value still moves by deltaTime.
  engine::Time::setTimeScale(0);
  step(1.f / 60);
  float c = 0, vel = 2;
  RMaths::Spring(c, 1.f, vel, 0.5f, 1, 1, 1.f / 60);
  EXPECT_EQ(vel, 2.f);
  EXPECT_NEAR(c, 2.f / 60, 1e-6f);
}

TEST_F(Maths, AnglesAndDirections) {
  struct AngleCase {
    Vector2 a, b;
    float expected;
  };
  // The angle runs clockwise from the first vector to the second, from 0 up to 360: from +x, -y is
  // at 90 and +y at 270. A zero vector gives 0.
  const AngleCase between[] = {
      {{1, 0}, {0, 1}, 270}, {{1, 0}, {0, -1}, 90}, {{1, 0}, {1, 0}, 0},
      {{1, 0}, {-1, 0}, 180}, {{0, 0}, {1, 0}, 0},  {{2, 2}, {0, 3}, 315},
  };
  for (const AngleCase& k : between)
    EXPECT_NEAR(RMaths::AngleBetween(k.a, k.b), k.expected, kTol) << k.a.x << "," << k.a.y << " " << k.b.x;

  struct ClampCase {
    float angle, lo, hi, expected;
  };
  // An angle beyond 360 either way is brought back by a single turn and then clamped. So -400
  // becomes -40, but -800 becomes -440, and 720 becomes 360.
  const ClampCase clamps[] = {
      {-400, -90, 90, -40}, {400, 0, 90, 40},   {-800, -1000, 1000, -440}, {100, -90, 90, 90},
      {-100, -90, 90, -90}, {30, -90, 90, 30},  {720, 0, 400, 360},
  };
  for (const ClampCase& k : clamps) EXPECT_EQ(RMaths::ClampAngle(k.angle, k.lo, k.hi), k.expected) << k.angle;

  // The offset (1, 0) from the pivot turns to (0, 1), giving (1, 2). This variant works in the
  // plane: the point's z of 5 does not reach the result.
  expectNear(RMaths::RotatePointAroundPivot(Vector3{2, 1, 5}, Vector3{1, 1, 0}, 90.f), {1, 2, 0});
  expectNear(RMaths::RotatePointAroundPivot(Vector3{2, 1, 0}, Vector3{1, 1, 0}, Vector3{0, 0, 90}), {1, 2, 0});
  const Vector2 turned = RMaths::RotateVector2({1, 0}, 90);
  EXPECT_NEAR(turned.x, 0, kTol);
  EXPECT_NEAR(turned.y, 1, kTol);
  EXPECT_EQ(RMaths::RotateVector2({3, 4}, 0), (Vector2{3, 4}));
  // The two angles add up to 90. In this variant that points along +x, while the 2D one below puts
  // it along +y.
  expectNear(RMaths::DirectionFromAngle(60, 30), {1, 0, 0});
  expectNear(RMaths::DirectionFromAngle2D(30, 60), {0, 1, 0});
  const Vector2 offset = RMaths::calculateOffsetByDegreeAndDistance(180, 20);
  EXPECT_NEAR(offset.x, -20, kTol);
  EXPECT_NEAR(offset.y, 0, kTol);
  expectNear(RMaths::getDirectionFromBaseAndAngleOffet({1, 0, 0}, 90), {0, 1, 0});
  // Applying the rotation to +x shows which way it faces, without depending on the quaternion's
  // components.
  expectNear(RMaths::LookAt2D({0, 2}) * Vector3{1, 0, 0}, {0, 1, 0});
  // Only the sign matters: positive when the target lies counter-clockwise of the forward
  // direction seen against the up axis, negative on the other side, and 0 when parallel.
  EXPECT_GT(RMaths::AngleDirection({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 0);
  EXPECT_LT(RMaths::AngleDirection({1, 0, 0}, {0, -1, 0}, {0, 0, 1}), 0);
  EXPECT_EQ(RMaths::AngleDirection({1, 0, 0}, {2, 0, 0}, {0, 0, 1}), 0);
}

TEST_F(Maths, GeometryTable) {
  struct RectCase {
    Vector2 pos;
    bool inside;
  };
  // Top left (0, 10), bottom right (10, 0); edges are outside.
  const RectCase rects[] = {
      {{5, 5}, true}, {{0, 5}, false}, {{10, 5}, false}, {{5, 0}, false}, {{5, 10}, false}, {{11, 5}, false},
  };
  for (const RectCase& k : rects) EXPECT_EQ(RMaths::isInsideRect(k.pos, {0, 10}, {10, 0}), k.inside) << k.pos.x;

  struct LineCase {
    Vector3 point, expected;
  };
  // The projection stays between the two end points: x = 15 is cut to 10 and x = -4 to 0.
  const LineCase lines[] = {
      {{5, 3, 0}, {5, 0, 0}}, {{15, 3, 0}, {10, 0, 0}}, {{-4, -1, 0}, {0, 0, 0}}, {{10, 0, 0}, {10, 0, 0}},
  };
  for (const LineCase& k : lines) expectNear(RMaths::ProjectPointOnLine(k.point, {0, 0, 0}, {10, 0, 0}), k.expected);
  // With both ends equal there is no direction to project on, so that point is returned instead of
  // dividing by a zero length.
  expectNear(RMaths::ProjectPointOnLine({3, 3, 3}, {1, 1, 1}, {1, 1, 1}), {1, 1, 1});
  // The nearest point is the end (10, 0, 0), leaving an offset of (3, 4) and a distance of 5; an
  // endless line would give 4.
  EXPECT_NEAR(RMaths::DistanceBetweenPointAndLine({13, 4, 0}, {0, 0, 0}, {10, 0, 0}), 5, kTol);
  EXPECT_EQ(RMaths::Vector2ToVector3({1, 2}, 3), (Vector3{1, 2, 3}));
  EXPECT_EQ(RMaths::Vector3ToVector2({1, 2, 3}), (Vector2{1, 2}));
}

TEST_F(Maths, RoundingAndSums) {
  struct DecimalCase {
    float value;
    int decimals;
    float expected;
  };
  // The step is 1 / (10 x decimals), so 2 means twentieths: 1.26 x 20 = 25.2, rounded to 25, gives
  // 1.25. With 0 or less it rounds to whole numbers, and halves go to the even neighbour.
  const DecimalCase decimals[] = {
      {1.26f, 1, 1.3f}, {1.26f, 2, 1.25f}, {2.5f, 0, 2}, {3.5f, 0, 4}, {-2.5f, -1, -2}, {1.33f, 3, 1.3333334f},
  };
  for (const DecimalCase& k : decimals)
    EXPECT_FLOAT_EQ(RMaths::RoundToDecimal(k.value, k.decimals), k.expected) << k.value << " " << k.decimals;

  for (auto [a, expected] : {std::pair{0.7f, 0.5f}, {1.2f, 1.f}, {-0.7f, -0.5f}, {2.f, 2.f}})
    EXPECT_FLOAT_EQ(RMaths::RoundToNearestHalf(a), expected) << a;
  // Odd whole numbers move away from zero, 3 to 4 and -1 to -2. INT_MAX is odd, so a value that is
  // too large ends at INT_MAX - 1.
  for (auto [n, expected] : {std::pair{3.f, 4}, {5.f, 6}, {2.9f, 2}, {-1.f, -2}, {0.f, 0}, {1e12f, INT_MAX - 1}})
    EXPECT_EQ(RMaths::roundToNearestEvenNumber(n), expected) << n;
  EXPECT_EQ(RMaths::RoundVector3({2.5f, 3.5f, -2.5f}), (Vector3{2, 4, -2}));

  struct ClosestCase {
    float value;
    std::vector<float> candidates;
    bool pickSmallest;
    float expected;
  };
  // The flag matters when two candidates are equally near: 3 lies midway between 1 and 5, so true
  // gives 1 in either list order and false gives 5. An empty list gives 0.
  const ClosestCase closest[] = {
      {4, {1, 5, 9}, false, 5}, {3, {1, 5}, true, 1},   {3, {1, 5}, false, 5}, {3, {5, 1}, true, 1},
      {-3, {-5, -1}, true, -5}, {-3, {-1, -5}, true, -1}, {7, {}, true, 0},
  };
  for (const ClosestCase& k : closest)
    EXPECT_EQ(RMaths::RoundToClosest(k.value, k.candidates, k.pickSmallest), k.expected) << k.value;
  EXPECT_EQ(RMaths::RoundToClosest(6, std::vector<int>{2, 8, 10}, false), 8);

  struct ApproachCase {
    float from, to, amount, expected;
  };
  // The step is cut at the target: 8 plus 3 stops at 10, and 1 minus 4 stops at 0.
  const ApproachCase approaches[] = {{0, 10, 3, 3}, {8, 10, 3, 10}, {10, 0, 4, 6}, {1, 0, 4, 0}, {5, 5, 1, 5}};
  for (const ApproachCase& k : approaches) EXPECT_EQ(RMaths::Approach(k.from, k.to, k.amount), k.expected) << k.from;

  // The two flags switch the lower and the upper limit on separately, so -5 passes when the lower
  // one is off.
  EXPECT_EQ(RMaths::Clamp(-5, 0, 10, true, true), 0);
  EXPECT_EQ(RMaths::Clamp(-5, 0, 10, false, true), -5);
  EXPECT_EQ(RMaths::Clamp(15, 0, 10, true, false), 15);
  EXPECT_EQ(RMaths::Remap(5, 0, 10, 100, 200), 150);
  // The input is not clamped to its range, so 15 in 0 to 10 gives 1.5.
  EXPECT_EQ(RMaths::Remap01(15, 0, 10), 1.5f);
  EXPECT_EQ(RMaths::Sum(std::vector<int>{1, 2, 3}), 6);
  // The sum wraps round. Overflow of a signed int is undefined in C++, so the adding has to be
  // done in another type.
  EXPECT_EQ(RMaths::Sum(std::vector<int>{INT_MAX, 1}), INT_MIN);
}

TEST_F(Maths, BuffedValues) {
  // The flat value is added before the percentage applies: (10 + 5) x 1.2 = 18.
  EXPECT_FLOAT_EQ(RMaths::getFinalValue(10.f, Buff{5, 0.2f}), 18.f);
  EXPECT_FLOAT_EQ(RMaths::getFinalValue(10.f, Buff{0, -0.5f}), 5.f);
  // 5M + 500K, doubled.
  const BigNumber big = RMaths::getFinalValue(BigNumber(5, 2), BigBuff{BigNumber(500, 1), 1});
  EXPECT_EQ(big.unitIndex, 2);
  // 500 at unit 1 is 0.5 at unit 2, so (5 + 0.5) x 2 = 11 with the unit unchanged.
  EXPECT_FLOAT_EQ(big.num, 11.f);
}

TEST_F(Maths, RangesAndDraws) {
  // Scaled ends are cut to whole numbers: 4.5 becomes 4 and 7.5 becomes 7.
  EXPECT_EQ(MinMaxInt(3, 5) * 1.5f, MinMaxInt(4, 7));
  EXPECT_EQ(MinMax(1, 2) * 3.f, MinMax(3, 6));
  EXPECT_EQ(static_cast<MinMaxInt>(MinMax(-1.7f, 2.9f)), MinMaxInt(-1, 2));
  // Conversion to int saturates, and NaN becomes 0.
  EXPECT_EQ(static_cast<MinMaxInt>(MinMax(1e10f, NAN)), MinMaxInt(INT_MAX, 0));

  // Forced draws: ends of each range.
  forceRandom({0, 1, 1, 0.999f});
  EXPECT_EQ(MinMaxInt(3, 5).random(), 3);
  // Each of these calls uses up one queued draw. A draw of exactly 1 must still give 5, where 3 +
  // floor(1 x 3) would give 6.
  EXPECT_EQ(MinMaxInt(3, 5).random(), 5);
  EXPECT_EQ(MinMax(1, 2).random(), 2.f);
  EXPECT_EQ(RMaths::RollADice(6), 6);
  // The order of the calls below must match this queue. Chance succeeds when the draw is below the
  // probability, so a draw of 1 fails even at 1. A sign draw under 0.5 is positive.
  // signedRandomRange draws its sign first: 0.2 then 0.5 gives 3, and 0.7 then 0.5 gives -3.
  forceRandom({0, 1, 0.999f, 0.5f, 0.49f, 0.2f, 0.5f, 0.7f, 0.5f, 0, 1});
  EXPECT_FALSE(RMaths::Chance(0));
  EXPECT_FALSE(RMaths::Chance(1));
  EXPECT_TRUE(RMaths::Chance(1));
  EXPECT_EQ(RMaths::getRandomSign(), -1);
  EXPECT_EQ(RMaths::getRandomSign(), 1);
  EXPECT_FLOAT_EQ(RMaths::signedRandomRange(2, 4), 3);
  EXPECT_FLOAT_EQ(RMaths::signedRandomRange(2, 4), -3);
  EXPECT_EQ(RMaths::RandomVector2(-1, 1), (Vector2{-1, 1}));  // x draws first

  // Seeded draws stay inside their closed ranges and reach both ends.
  std::set<int> ints, dice;
  for (int i = 0; i < 300; ++i) {
    ints.insert(MinMaxInt(3, 5).random());
    dice.insert(RMaths::RollADice(6));
  }
  // Comparing whole sets shows both that nothing fell outside the range and that every value came
  // up.
  EXPECT_EQ(ints, (std::set<int>{3, 4, 5}));
  EXPECT_EQ(dice, (std::set<int>{1, 2, 3, 4, 5, 6}));
  // An exclusive upper bound of INT_MAX + 1 would not fit in an int.
  EXPECT_EQ(MinMaxInt(INT_MAX - 1, INT_MAX).random() >= INT_MAX - 1, true);

  for (int i = 0; i < 20; ++i) EXPECT_NEAR(RMaths::RandomPointOnCircle(2).magnitude(), 2, kTol);
  forceRandom({0, 0});  // the disc draw lands on the centre
  // The centre has no direction to stretch out to the rim, so the result is zero rather than a
  // division by zero length.
  EXPECT_EQ(RMaths::RandomPointOnCircle(2), Vector2::zero());
  EXPECT_NEAR(RMaths::RandomPointOnSphere(3).magnitude(), 3, kTol);
}

}  // namespace
