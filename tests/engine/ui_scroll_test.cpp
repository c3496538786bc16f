/*
 * Checks how a vertical scroll view moves its content by code, drag and inertia. SetUp builds a
 * 600 high view over 1200 high content, and the tests act on those two rectangles and the
 * ScrollRect through shared pointers. They inject a drag or set a velocity, step frames, then
 * compare the content's anchored y with a calculated value. Motion is advanced by frames, so the
 * tests that predict a path pass a fixed delta.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/core/Time.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

class UiScrollTest : public testing::Fixture {
 protected:
  void SetUp() override {
    // The base fixture is set up first, before objects are created on the canvas.
    Fixture::SetUp();
    RectTransform& c = uitest::canvas();
    view_ = &uitest::box(c, "view", {}, {600, 600});
    scroll_ = &view_->object().addComponent<ScrollRect>();
    content_ = &uitest::box(*view_, "content", {}, {600, 1200}, false);
    // Anchoring and pivoting at the top makes anchoredPosition.y the distance scrolled: 0 shows
    // the top, 600 the bottom.
    content_->setAnchors({0.5f, 1}, {0.5f, 1});
    content_->setPivot({0.5f, 1});
    content_->setAnchoredPosition({0, 0});
    scroll_->setContent(content_);
    scroll_->setHorizontal(false);
    step();
  }
  RectTransform* view_ = nullptr;
  RectTransform* content_ = nullptr;
  ScrollRect* scroll_ = nullptr;
};

TEST_F(UiScrollTest, NormalisedPositionRoundTrip) {
  EXPECT_FLOAT_EQ(scroll_->normalizedPosition().y, 1);
  for (float n : {0.f, 0.25f, 0.5f, 1.f}) {
    scroll_->setNormalizedPosition({0, n});
    EXPECT_NEAR(scroll_->normalizedPosition().y, n, 1e-5);
    // Normalised 1 is the top and 0 the bottom, so 0.25 gives 0.75 x 600 = 450.
    EXPECT_NEAR(content_->anchoredPosition().y, (1 - n) * 600, 1e-3);
  }
}

TEST_F(UiScrollTest, InertiaMatchesTheClosedFormAtAFixedDelta) {
  const float dt = 1.f / 60;
  scroll_->setNormalizedPosition({0, 0.5f});
  step(dt);
  const float p0 = content_->anchoredPosition().y, v0 = 500;
  scroll_->setVelocity({0, v0});
  const int n = 30;
  stepFrames(n, dt);
  const double r = std::pow(0.135, dt);
  // Velocity decays before it moves the content, hence the leading r in the geometric sum. The 30
  // frames cover about 155 units, from 300 to about 455, so the bound at 600 does not interfere.
  const double expected = p0 + v0 * dt * r * (1 - std::pow(r, n)) / (1 - r);
  EXPECT_NEAR(content_->anchoredPosition().y, expected, 0.05);
  EXPECT_NEAR(scroll_->velocity().y, v0 * std::pow(r, n), 0.05);
  // Below 1 unit/s it stops; then a normalised position set by code stays put.
  EXPECT_TRUE(stepUntil([&] { return scroll_->velocity().y == 0; }, 2000, dt));
  scroll_->setNormalizedPosition({0, 0.2f});
  stepFrames(5, dt);
  EXPECT_NEAR(scroll_->normalizedPosition().y, 0.2f, 1e-5);
}

TEST_F(UiScrollTest, ElasticOvershootWhileDraggingAndReturnAfterRelease) {
  // Pull the content down by 100 px at the top: the overshoot shows rubber-banded.
  input().drag({540, 960}, {540, 860}, 0.1f);
  stepFrames(7);
  ASSERT_TRUE(scroll_->isDragging());
  // The drag begins at the first move (100/6 px, past the 10 px threshold) and follows from there.
  const float shown = -ScrollRect::rubberDelta(100 - 100.f / 6, 600);
  EXPECT_NEAR(content_->anchoredPosition().y, shown, 1e-2);
  EXPECT_NEAR(shown, -42.58f, 0.01f);
  step();  // release
  EXPECT_FALSE(scroll_->isDragging());
  stepFrames(120);
  EXPECT_NEAR(content_->anchoredPosition().y, 0, 1e-2);
  EXPECT_EQ(scroll_->velocity().y, 0);
}

TEST_F(UiScrollTest, ReleasedDragFlingsOnAndDecays) {
  const float dt = 1.f / 60;
  input().drag({540, 960}, {540, 1060}, 0.1f);
  stepFrames(7, dt);
  ASSERT_TRUE(scroll_->isDragging());
  EXPECT_NEAR(content_->anchoredPosition().y, 100 - 100.f / 6, 1e-2);
  // The drag's own velocity is not predicted; it is read here and serves as the start value for
  // the decay.
  const float dragVelocity = scroll_->velocity().y;
  EXPECT_GT(dragVelocity, 100.f);  // followed the content while dragging
  step(dt);                        // release: from here inertia alone moves the content
  EXPECT_FALSE(scroll_->isDragging());
  const double r = std::pow(0.135, dt);
  // The release frame already decays first and then moves, in the same order as the loop below.
  double v = dragVelocity * r, p = 100 - 100.f / 6 + v * dt;
  EXPECT_NEAR(scroll_->velocity().y, v, 1e-2);
  EXPECT_NEAR(content_->anchoredPosition().y, p, 1e-2);
  for (int i = 0; i < 3; ++i) {
    step(dt);
    v *= r;
    p += v * dt;
    EXPECT_NEAR(scroll_->velocity().y, v, 1e-2) << i;
    EXPECT_NEAR(content_->anchoredPosition().y, p, 1e-2) << i;
  }
  // Time scale does not slow a fling: it runs on unscaled time.
  Time::setTimeScale(0);
  step(dt);
  v *= r;
  p += v * dt;
  EXPECT_NEAR(content_->anchoredPosition().y, p, 1e-2);
}

TEST_F(UiScrollTest, ClampedStopsAtTheBounds) {
  scroll_->setMovementType(ScrollRect::MovementType::Clamped);
  // The same pull that overshoots in the elastic test must leave the content at 0 here.
  input().drag({540, 960}, {540, 860}, 0.1f);
  stepFrames(7);
  EXPECT_EQ(content_->anchoredPosition().y, 0);
}

TEST_F(UiScrollTest, OneValueChangedPerFrame) {
  int calls = 0;
  scroll_->onValueChanged().add([&](Vector2) { ++calls; });
  step();
  EXPECT_EQ(calls, 0);
  // Two moves and a resize in one frame must be reported as a single call.
  content_->setAnchoredPosition({0, 100});
  content_->setAnchoredPosition({0, 150});
  content_->setSizeDelta({600, 1500});
  step();
  EXPECT_EQ(calls, 1);
  step();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
