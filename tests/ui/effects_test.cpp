// The one-shot effects stepped frame by frame at 60 frames a second, the colour wheel, and the
// streaming line.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "core/InitScript.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Material.h"
#include "engine/world/Sprite.h"
#include "ui/ColorWheelTween.h"
#include "ui/FxFloatingHp.h"
#include "ui/FxWow.h"
#include "ui/MirrorLine.h"

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;
using uitest::child;

/// Steps a timeline by the frames counted from the last mark.
class TimelineFixture : public engine::testing::Fixture {
 protected:
  // Makes the present frame number 0 for the stepTo calls that follow.
  void mark() { reached_ = 0; }
  // Steps only the difference, so the frames of a table must rise from row to row: 18 and then 30
  // steps 18 frames and then 12.
  void stepTo(int frame) {
    stepFrames(frame - reached_);
    reached_ = frame;
  }

 private:
  int reached_ = 0;
};

using EffectsTest = TimelineFixture;

TEST_F(EffectsTest, FloatingNumberPopsRisesFadesAndHides) {
  Ref<SceneObject> fx = SceneObject::createUi("FloatingHp");
  fx->setActive(false);  // as a pool hands it out
  auto& hp = fx->addComponent<game::FxFloatingHp>();
  auto& text = child(*fx, "Score")->addComponent<engine::Text>();
  // Starts out transparent, as a finished fade leaves it, so the check after show proves that the
  // alpha is brought back.
  text.setColor(Color::green().withAlpha(0.f));
  hp.textScore = engine::refOf(text);
  hp.prefix = "-";

  hp.show(1500, {3, 4, 0});
  EXPECT_EQ(text.text(), "-1500");
  EXPECT_TRUE(fx->activeSelf());
  EXPECT_EQ(fx->transform().position(), Vector3(3, 4, 0));
  EXPECT_EQ(text.color(), Color::green());  // alpha back to 1, the colour kept
  // Frames after the show: the pop ends at 18 (0.3 s), the rise at 30 (0.5 s), the fade runs
  // from 60 (1 s) to 72 (1.2 s), when the number hides.
  struct Row {
    int frame;
    float scale;  // < 0: not checked
    float y;      // < 0: not checked
    float alpha;  // < 0: not checked
    bool shown;
  };
  // The object starts at y = 4 and rises by 180, hence 184. Frame 18 leaves y out because the rise
  // is still under way, and frame 71 asks only for an alpha above 0, as the fade has one frame
  // left.
  const Row rows[] = {
      {18, 1, -1, 1, true}, {30, 1, 184, 1, true}, {60, 1, 184, 1, true},
      {71, 1, 184, -1, true}, {72, 1, 184, 0, false},
  };
  mark();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.frame);
    stepTo(r.frame);
    if (r.scale >= 0) {
      EXPECT_FLOAT_EQ(text.transform().localScale().x, r.scale);
    }
    if (r.y >= 0) {
      EXPECT_FLOAT_EQ(fx->transform().localPosition().y, r.y);
    }
    if (r.alpha >= 0) {
      EXPECT_NEAR(text.color().a, r.alpha, 1e-5f);  // the delay's float sum may start the fade a hair early
    } else {
      EXPECT_GT(text.color().a, 0.f);
    }
    EXPECT_EQ(fx->activeSelf(), r.shown);
  }

  // Shown again while a number is still fading: the old fade does not hide the new one.
  hp.show(7, {0, 0, 0});
  // At frame 65 the first number is 5 frames into its fade. If that fade lived on, it would hide
  // the object 7 frames into the second showing, long before the 71 frames stepped below.
  stepFrames(65);
  hp.show(8, {0, 0, 0});
  stepFrames(71);
  EXPECT_TRUE(fx->activeSelf());
  step();
  EXPECT_FALSE(fx->activeSelf());
}

// Wires a combo banner by hand: a root group that is scaled and faded, two images that take the
// combo's sprite, and a list of two sprites. The sprites are told apart by pointer, so they need
// no texture.
class WowTest : public TimelineFixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    banner = SceneObject::createUi("Wow");
    wow = &banner->addComponent<game::FxWowCombo>();
    group = &child(*banner, "Root")->addComponent<engine::CanvasGroup>();
    wow->scaleRoot = engine::refOf(*group);
    image1 = &child(*banner, "X1")->addComponent<engine::Image>();
    image2 = &child(*banner, "X2")->addComponent<engine::Image>();
    wow->imageMultiply1 = engine::refOf(*image1);
    wow->imageMultiply2 = engine::refOf(*image2);
    // Combo 2 maps to the first entry, so an entry's index is the combo minus 2.
    wow->listSpriteMultiply = {sprite2, sprite3};
  }
  float scale() const { return group->transform().localScale().x; }
  std::shared_ptr<engine::Sprite> sprite2 = engine::Sprite::create(nullptr, engine::Rect(0, 0, 2, 2));
  std::shared_ptr<engine::Sprite> sprite3 = engine::Sprite::create(nullptr, engine::Rect(0, 0, 3, 3));
  Ref<SceneObject> banner;
  game::FxWowCombo* wow = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::Image* image1 = nullptr;
  engine::Image* image2 = nullptr;
  int completes = 0;
};

TEST_F(WowTest, BannerPopsInStaysAndPopsOut) {
  wow->showTime = 0.5f;
  // The base class is named because the combo's own show, which takes a number, hides this one. No
  // combo is given, so no sprite is picked.
  wow->FxWow::show([this] { ++completes; });
  EXPECT_EQ(scale(), 0);
  EXPECT_EQ(group->alpha(), 0);
  // In at 12 frames (0.2 s), out from 42 (0.7 s) to 54 (0.9 s).
  struct Row {
    int frame;
    float scale, alpha;  // < 0: on the way out (the in-back ease first swells past 1)
    bool shown;
    int completes;
  };
  const Row rows[] = {
      {12, 1, 1, true, 0}, {42, 1, 1, true, 0}, {48, -1, -1, true, 0}, {53, -1, -1, true, 0}, {54, 0, 0, false, 1},
  };
  mark();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.frame);
    stepTo(r.frame);
    if (r.scale >= 0) {
      EXPECT_NEAR(scale(), r.scale, 1e-5f);
      EXPECT_NEAR(group->alpha(), r.alpha, 1e-5f);
    } else {
      // On the way out the scale can be above or below 1, so the test checks only that it has left
      // 1, while the alpha must lie strictly between 0 and 1.
      EXPECT_NE(scale(), 1.f);
      EXPECT_GT(group->alpha(), 0.f);
      EXPECT_LT(group->alpha(), 1.f);
    }
    EXPECT_EQ(banner->activeSelf(), r.shown);
    EXPECT_EQ(completes, r.completes);
  }

  // Destroyed mid-way, the sequence dies with it and never calls back.
  Ref<SceneObject> other = SceneObject::createUi("Other");
  auto& second = other->addComponent<game::FxWow>();
  second.scaleRoot = engine::refOf(other->addComponent<engine::CanvasGroup>());
  second.show([this] { ++completes; });
  // At 20 frames the banner has popped in and has not finished. The 60 frames after destroy would
  // be enough for a living sequence to show itself; the count stays at the 1 from the first
  // banner.
  stepFrames(20);
  destroy(*other);
  stepFrames(60);
  EXPECT_EQ(completes, 1);
}

TEST_F(WowTest, ComboPicksItsSpriteOrShowsNothing) {
  struct Case {
    const char* why;
    int combo;
    engine::Sprite* sprite;  // nullptr: out of the list
  };
  // Both edges of the list are covered from each side. INT_MIN is there because taking 2 from it
  // would overflow an int, so the range has to be checked before the index is worked out.
  const Case cases[] = {
      {"combo 2 is the first sprite", 2, sprite2.get()},
      {"the list's count + 1 is the last", 3, sprite3.get()},
      {"below 2", 1, nullptr},
      {"past the list", 4, nullptr},
      {"far below, no overflow", INT_MIN, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Cleared so that a sprite left by the previous case cannot pass for this one's.
    image1->setSprite(nullptr);
    image2->setSprite(nullptr);
    // The previous case ended hidden. Without this, the out-of-list cases would pass even if show
    // did not hide the banner.
    banner->setActive(true);
    completes = 0;
    // The log keeps the earlier cases' warnings, so the check looks for exactly one more than
    // before.
    int warnings = log().count(engine::LogLevel::Warning, "no sprite for combo");
    wow->show(c.combo, [this] { ++completes; });
    if (c.sprite) {
      EXPECT_EQ(image1->sprite().get(), c.sprite);
      EXPECT_EQ(image2->sprite().get(), c.sprite);
      EXPECT_TRUE(banner->activeSelf());
      stepFrames(54);
    } else {
      EXPECT_EQ(log().count(engine::LogLevel::Warning, "no sprite for combo"), warnings + 1);
      EXPECT_EQ(image1->sprite(), nullptr);
    }
    // No frame is stepped in the out-of-list cases, so there show must hide the banner and call
    // back before it returns. A caller waiting for the callback is never left hanging by a bad
    // combo.
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_EQ(completes, 1);
  }
}

class ColorWheelTest : public TimelineFixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    game::InitScript::overrideStartupTable({});
  }
  // Keeps every colour the tween reports and counts its completions. The callbacks hold `this`, so
  // a tween must finish within its test.
  void start(int round, float duration) {
    game::ColorWheelTween::tweenColorWheel(
        round, duration, [this](Color c) { colors.push_back(c); }, [this] { ++completes; });
  }
  // The three colour channels allow for float error; the alpha must be exactly 1.
  static void expectColor(Color c, Color expected) {
    EXPECT_NEAR(c.r, expected.r, 1e-5f);
    EXPECT_NEAR(c.g, expected.g, 1e-5f);
    EXPECT_NEAR(c.b, expected.b, 1e-5f);
    EXPECT_EQ(c.a, 1.f);
  }
  std::vector<Color> colors;
  int completes = 0;
};

TEST_F(ColorWheelTest, NoTurnsCompletesInsideTheCall) {
  for (int round : {0, -3}) {
    completes = 0;
    start(round, 0.3f);
    // Checked before any frame is stepped: with zero or negative turns the callback has already
    // run when the call returns, and no colour is ever reported.
    EXPECT_EQ(completes, 1);
    stepFrames(60);
    EXPECT_TRUE(colors.empty());
  }
}

TEST_F(ColorWheelTest, OneTurnGoesAroundTheWheelInTwiceItsDuration) {
  // An empty scene under this name gives the loadScene call below something to load.
  engine::SceneManager::registerScene("Other", [](engine::Scene&) {});
  start(1, 0.3f);
  // Each step is 0.1 s = 6 frames.
  struct Row {
    int frame;
    Color color;
  };
  // A turn has six steps, each a third of the duration: 0.3 s gives 0.1 s a step and 0.6 s for the
  // turn.
  const Row rows[] = {
      {3, {1, 0, 0.5f, 1}},  // half way to magenta: linear
      {6, {1, 0, 1, 1}},     // magenta
      {12, {0, 0, 1, 1}},    // blue
      {18, {0, 1, 1, 1}},    // cyan
      {24, {0, 1, 0, 1}},    // green
      {30, {1, 1, 0, 1}},    // yellow
      {36, {1, 0, 0, 1}},    // red again, 0.6 s after the start
  };
  mark();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.frame);
    // This runs before stepTo, so the load is asked for at frame 6 and the colours from blue
    // onwards come after it.
    if (r.frame == 12) engine::SceneManager::loadScene("Other");  // runs on across scenes
    stepTo(r.frame);
    ASSERT_FALSE(colors.empty());
    expectColor(colors.back(), r.color);
    EXPECT_EQ(completes, r.frame == 36 ? 1 : 0);
  }
}

TEST_F(ColorWheelTest, EveryTurnStartsFromRed) {
  start(2, 0.3f);
  // The first turn takes 36 frames, and 6 more reach the second turn's magenta. Both turns
  // together take 72 frames, so 42 + 29 = 71 is the last frame without a completion.
  stepFrames(42);
  expectColor(colors.back(), {1, 0, 1, 1});  // magenta of the second turn
  stepFrames(29);
  EXPECT_EQ(completes, 0);
  step();
  EXPECT_EQ(completes, 1);
  expectColor(colors.back(), Color::red());
}

TEST_F(EffectsTest, MirrorLineExtendsItsEndsAndStreamsItsTexture) {
  struct Case {
    const char* why;
    Vector3 start, end;
    float offset;
    Vector3 p0, p1;
    float scale;
  };
  // The scale is the drawn length divided by 3. Pushing the 3-4-5 line out by 1 at each end moves
  // the ends along (0.6, 0.8) and makes it 7 long. In the third row the length is still 5, so it
  // is measured after z is dropped. Equal ends have no direction to push along and stay where they
  // are.
  const Case cases[] = {
      {"plain 3-4-5 line", {0, 0, 0}, {3, 4, 0}, 0, {0, 0, 0}, {3, 4, 0}, 5.f / 3},
      {"pushed 1 beyond each end", {0, 0, 0}, {3, 4, 0}, 1, {-0.6f, -0.8f, 0}, {3.6f, 4.8f, 0}, 7.f / 3},
      {"points lie at z = 0", {0, 0, 5}, {3, 4, -2}, 0, {0, 0, 0}, {3, 4, 0}, 5.f / 3},
      {"equal ends: no extension, scale 0", {2, 2, 0}, {2, 2, 0}, 1, {2, 2, 0}, {2, 2, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Ref<SceneObject> obj = SceneObject::create("Line");
    auto& line = obj->addComponent<engine::LineRenderer>();
    // Kept in a variable so the test can see that streaming moves the offset of the line's own
    // material and leaves this one at 0.
    auto shared = std::make_shared<engine::Material>();
    line.setSharedMaterial(shared);
    auto& mirror = obj->addComponent<game::MirrorLine>();
    mirror.line = engine::refOf(line);
    mirror.offset = c.offset;
    mirror.show(c.start, c.end);
    ASSERT_EQ(line.positionCount(), 2);
    for (int i = 0; i < 2; ++i) {
      Vector3 got = line.positions()[static_cast<std::size_t>(i)];
      Vector3 want = i == 0 ? c.p0 : c.p1;
      EXPECT_NEAR(got.x, want.x, 1e-5f);
      EXPECT_NEAR(got.y, want.y, 1e-5f);
      EXPECT_EQ(got.z, 0.f);
    }
    EXPECT_NEAR(line.material().textureScale().x, c.scale, 1e-5f);
    EXPECT_EQ(line.material().textureScale().y, 1.f);
    stepFrames(3);  // streams at 8 per second against the line
    // Three frames of 1/60 s at 8 per second give -0.4.
    EXPECT_NEAR(line.material().textureOffset().x, -3 * 8.f / 60, 1e-5f);
    EXPECT_EQ(shared->textureOffset(), engine::Vector2(0, 0));  // only the line's own copy moves
    // A second show starts the stream again from 0 and does not carry on from the old offset.
    mirror.show(c.start, c.end);
    EXPECT_EQ(line.material().textureOffset(), engine::Vector2(0, 0));
    destroyImmediate(*obj);
  }
}

}  // namespace
