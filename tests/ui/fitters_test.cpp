// The layout fitters on tall and wide screens, and the aspect-keyed table of looks.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Sprite.h"
#include "ui/AspectRatioBehavior.h"
#include "ui/Device.h"
#include "ui/LayoutFitters.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// A plain pixel size for the tables below; the engine's own screen has to be written as
// engine::Screen because that name is not imported here.
struct Screen {
  int width, height;
};
// The aspects are 1080 / 2340 = 0.4615, 1536 / 2048 = 0.75 and, for the design, 1080 / 1920 =
// 0.5625. The first divided by the last is the 0.8205 in the rows below.
constexpr Screen kTall{1080, 2340};  // narrower than the design
constexpr Screen kWide{1536, 2048};  // wider than the design
constexpr Screen kDesign{1080, 1920};

// Shared by the fitter tests and, through AspectTableTest, by the table tests. A test first sets a
// screen, then builds rects and adds the component to them, then steps frames. The timing checks
// rely on that order: a screen set after the component would mix a resize into the frames being
// counted.
class FittersTest : public engine::testing::Fixture {
 protected:
  /// The screen changes at the next frame's start; then the screen model is read again.
  void useScreen(Screen s) {
    engine::Screen::setResolution(s.width, s.height);
    step();
    game::Device::setScreenOrientation(game::ScreenOrientation::Portrait);
  }
  /// A parent of the given size with a child of its own size; the child is returned.
  static engine::RectTransform& rectIn(Vector2 parentSize, Vector2 ownSize, bool active = true) {
    // Both handles are locals and the callers go on using the returned reference after they are
    // gone, so the objects must stay alive without them.
    Ref<SceneObject> parent = SceneObject::createUi("Parent");
    engine::rectOf(*parent)->setSizeDelta(parentSize);
    Ref<SceneObject> obj = SceneObject::createUi("Fitted", &parent->transform());
    obj->setActive(active);
    engine::RectTransform& rect = *engine::rectOf(*obj);
    rect.setSizeDelta(ownSize);
    return rect;
  }
  static void expectSize(const engine::RectTransform& r, Vector2 expected) {
    // The expected sizes are rounded to two decimals, for example 886.15 for 1920 x 1080 / 2340 =
    // 886.1538, so the tolerance has to cover that rounding.
    EXPECT_NEAR(r.sizeDelta().x, expected.x, 0.01f);
    EXPECT_NEAR(r.sizeDelta().y, expected.y, 0.01f);
  }
};

TEST_F(FittersTest, CanvasSizedFittersOnTallAndWideScreens) {
  struct Case {
    const char* why;
    Screen screen;
    Vector2 scaled;  // ScaledSizeFitter
    Vector2 world;   // CanvasWorldFitter
  };
  const Case cases[] = {
      {"tall: width kept, height 1920 / 0.8205", kTall, {1080, 2340}, {886.15f, 1920}},
      {"wide: height kept, width 1.4222 x 1080 / 1.0667", kWide, {1440, 1920}, {1440, 1920}},
      {"the design aspect leaves the scaled size alone", kDesign, {100, 100}, {1080, 1920}},
  };
  // Objects of earlier rows are not destroyed, but each row builds its own pair of rects and reads
  // only that pair.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    useScreen(c.screen);
    engine::RectTransform& scaled = rectIn({1080, 1920}, {100, 100});
    scaled.object().addComponent<game::ScaledSizeFitter>();
    engine::RectTransform& world = rectIn({1080, 1920}, {100, 100});
    world.object().addComponent<game::CanvasWorldFitter>();
    // This fitter has done its work before addComponent returns, with no frame between. The height
    // is 1920 in each row and the width is 1920 x aspect, so 1920 x 0.75 = 1440 on the wide
    // screen.
    expectSize(world, c.world);  // when created
    // The other fitter must not have acted yet. Code that reads its rect in the frame that creates
    // it still sees the old size.
    expectSize(scaled, {100, 100});
    step();  // on its first frame
    expectSize(scaled, c.scaled);
  }
}

TEST_F(FittersTest, ImageAndAspectFittersCoverOrFillTheirReference) {
  struct Case {
    const char* why;
    Screen screen;
    Vector2 sprite;
    bool fromParent;
    Vector2 parent;
    Vector2 expected;
  };
  // The screen's aspect is compared with the picture's, and the picture always keeps its own
  // aspect. In the first row 0.4615 is below 2, so the height 1920 is taken and the width is 1920
  // x 2 = 3840. In the last row 0.4615 is below 0.5, so the height 100 gives a width of 50;
  // comparing the parent's aspect of 20 instead would have given 2000 x 4000.
  const Case cases[] = {
      {"tall screen not wider than a 2:1 picture: height of the matched canvas", kTall, {1000, 500}, false,
       {0, 0}, {3840, 1920}},
      {"wide screen wider than a 1:2 picture: width of the parent", kWide, {500, 1000}, true, {1000, 800},
       {1000, 2000}},
      {"the screen's aspect decides, not the reference's", kTall, {500, 1000}, true, {2000, 100}, {50, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    useScreen(c.screen);
    engine::RectTransform& rect = rectIn(c.parent, {10, 10});
    rect.object().addComponent<engine::Image>().setSprite(
        engine::Sprite::create(nullptr, engine::Rect(0, 0, c.sprite.x, c.sprite.y)));
    // The object is already active here, but filling in the fields afterwards is in time because
    // the fit only happens in the second frame.
    auto& fitter = rect.object().addComponent<game::ImageSizeFitter>();
    fitter.wireDefaults();
    fitter.matchFromParent = c.fromParent;
    step();  // first frame: the fit waits one more
    expectSize(rect, {10, 10});
    step();
    expectSize(rect, c.expected);
  }

  useScreen(kTall);
  struct Preserve {
    const char* why;
    game::FitAxis axis;
    bool fromParent;
    bool delayed;
    Vector2 expected;
  };
  // The aspect kept is that of the rect's own size before the fit, 200 x 100, so 2:1. A width of
  // 1080 gives a height of 540, and a height of 1000 gives a width of 2000.
  const Preserve rows[] = {
      {"width into a 1080-wide parent keeps 2:1", game::FitAxis::Width, true, true, {1080, 540}},
      {"height of the matched canvas", game::FitAxis::Height, false, false, {3840, 1920}},
      {"height of the parent", game::FitAxis::Height, true, false, {2000, 1000}},
  };
  for (const Preserve& p : rows) {
    SCOPED_TRACE(p.why);
    engine::RectTransform& rect = rectIn({1080, 1000}, {200, 100});
    auto& fitter = rect.object().addComponent<game::PreserveRectAspectWhileFittingSize>();
    fitter.sizeToFit = p.axis;
    fitter.matchFromParent = p.fromParent;
    fitter.fitDelayed = p.delayed;
    step();
    // Without the delay the first frame already fits; with it the old size must still be there.
    expectSize(rect, p.delayed ? Vector2{200, 100} : p.expected);
    step();
    // For the rows without a delay this also checks that a second frame leaves the fitted size
    // alone.
    expectSize(rect, p.expected);
  }
}

TEST_F(FittersTest, ParentSizeAndScaledHeightActOneFrameAfterTheirFirst) {
  useScreen(kTall);
  engine::RectTransform& wide = rectIn({700, 900}, {10, 10});
  // Only the flagged axis follows the parent. The other one keeps its 10, which is why two rects
  // are used.
  wide.object().addComponent<game::ParentSizeFitter>().fitWidth = true;
  engine::RectTransform& tall = rectIn({700, 900}, {10, 10});
  tall.object().addComponent<game::ParentSizeFitter>().fitHeight = true;
  // s 0.5, d 1000, y 100: b = (1920 - 0.5 x 2920) / 2 = 230, height = (2340 - 2 x 230) / 0.5.
  engine::RectTransform& panel = rectIn({1080, 1920}, {800, 1000});
  // Scale and position go into the height worked out above, so both are set before the matcher is
  // added.
  panel.setLocalScale({0.5f, 0.5f, 1});
  panel.setAnchoredPosition({0, 100});
  panel.object().addComponent<game::SelfScaledHeightMatcher>();
  step();
  expectSize(wide, {10, 10});
  expectSize(panel, {800, 1000});
  step();
  expectSize(wide, {700, 10});
  expectSize(tall, {10, 900});
  expectSize(panel, {800, 3760});
  // The matcher changes the height alone; the width of 800 and the position stay as they were set.
  EXPECT_FLOAT_EQ(panel.anchoredPosition().y, 100);
}

TEST_F(FittersTest, AnchorNonCanvasPutsItsObjectOnAnEdgeOfTheView) {
  useScreen(kTall);
  Ref<SceneObject> camObj = SceneObject::create("Camera");
  // The camera stands off the origin so that an anchor that ignored its position would give wrong
  // numbers.
  camObj->transform().setPosition({1, 2, -10});
  auto& cam = camObj->addComponent<engine::Camera>();
  cam.setOrthographicSize(5);
  // The orthographic size is half the height of the view, so half the width is that times the
  // aspect: 5 x 0.4615 = 2.308.
  const float halfWidth = 5.f * 1080 / 2340;
  struct Case {
    game::AnchorDirection direction;
    Vector3 expected;
  };
  // An edge is measured from the camera's position and the offset pulls the object inwards: Up is
  // 2 + 5 - 0.5 = 6.5, Down is 2 - 5 + 0.5 = -2.5. The other axis and the depth keep the object's
  // own values from (3, 4, 7).
  const Case cases[] = {
      {game::AnchorDirection::Left, {1 - halfWidth + 0.5f, 4, 7}},
      {game::AnchorDirection::Right, {1 + halfWidth - 0.5f, 4, 7}},
      {game::AnchorDirection::Up, {3, 6.5f, 7}},
      {game::AnchorDirection::Down, {3, -2.5f, 7}},
      {game::AnchorDirection::None, {3, 4, 7}},  // nothing moves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    Ref<SceneObject> obj = SceneObject::create("Edge");
    obj->setActive(false);  // fields first, then the object goes live
    obj->transform().setPosition({3, 4, 7});
    auto& anchor = obj->addComponent<game::AnchorNonCanvas>();
    anchor.targetCamera = engine::refOf(cam);
    anchor.anchorOffset = 0.5f;
    anchor.anchorDirection = c.direction;
    obj->setActive(true);
    // No frame is stepped before this read, so the object must already be in place when setActive
    // returns.
    Vector3 p = obj->transform().position();
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
    EXPECT_FLOAT_EQ(p.z, c.expected.z);
  }
}

// ---- the aspect table ----

class AspectTableTest : public FittersTest {
 protected:
  // The three sprites differ in size, so the rect's size after a frame also tells which sprite was
  // applied.
  std::shared_ptr<engine::Sprite> spriteA = engine::Sprite::create(nullptr, engine::Rect(0, 0, 10, 20));
  std::shared_ptr<engine::Sprite> spriteB = engine::Sprite::create(nullptr, engine::Rect(0, 0, 30, 40));
  std::shared_ptr<engine::Sprite> spriteC = engine::Sprite::create(nullptr, engine::Rect(0, 0, 50, 60));

  // The position follows from the scale, as (10, 20) times it. A blend with the right factor
  // therefore keeps y at 20 times the blended scale, and one expected number covers both.
  game::RatioToImage row(float ratio, float scale, std::shared_ptr<engine::Sprite> sprite) const {
    game::RatioToImage r;
    r.ratio = ratio;
    r.lScale = scale;
    r.lPosition = {scale * 10, scale * 20, 0};
    r.sprite = std::move(sprite);
    return r;
  }
  game::AspectRatioBehavior& table(std::vector<game::RatioToImage> rows, bool sprites = true) {
    Ref<SceneObject> obj = SceneObject::createUi("Look");
    // The object stays inactive until the rows and switches are filled in, so the component does
    // not go live with an empty table.
    obj->setActive(false);
    obj->addComponent<engine::Image>();
    auto& b = obj->addComponent<game::AspectRatioBehavior>();
    b.ratios = std::move(rows);
    b.updateSprites = sprites;
    // Both switch fields get the same value, so a new table starts with no difference between
    // them; a difference is what the toggle row further down brings about.
    b.updateSpritesOld = sprites;
    obj->setActive(true);
    return b;
  }
  static float scaleOf(const game::AspectRatioBehavior& b) { return b.transform().localScale().x; }
};

TEST_F(AspectTableTest, LooksInterpolateBetweenNeighboursAndExtrapolatePastTheEnds) {
  struct Case {
    const char* why;
    Screen screen;
    float scale;
    int sprite;  // 0 A, 1 B, 2 C
  };
  // With the rows sorted, t = (aspect - lower ratio) / (upper ratio - lower ratio), and it is not
  // clamped. For 1080 x 2250 that is (0.48 - 0.45) / 0.05 = 0.6, giving a scale of 1 + 0.6 = 1.6.
  // For 1080 x 1440 it is (0.75 - 0.5) / 0.0625 = 4, giving 2 + 4 = 6. A sprite cannot be blended,
  // so one of the pair is taken: the lower at t = -1 and 0, the upper at 0.6 and 4.
  const Case cases[] = {
      {"below the table: the first pair extrapolates (t = -1)", {1000, 2500}, 0, 0},
      {"on the first row", {1080, 2400}, 1, 0},
      {"between 0.45 and 0.5 at t = 0.6: the upper sprite", {1080, 2250}, 1.6f, 1},
      {"on an inner row: the pair above it", {1080, 2160}, 2, 1},
      {"above the table: the last pair extrapolates (t = 4)", {1080, 1440}, 6, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    useScreen(c.screen);
    // Given out of order: the table sorts a copy by ratio.
    auto& b = table({row(0.5625f, 3, spriteC), row(0.45f, 1, spriteA), row(0.5f, 2, spriteB)});
    step();
    EXPECT_NEAR(scaleOf(b), c.scale, 1e-4f);
    // Positions run some twenty times larger than the scales, so the tolerance is wider too.
    EXPECT_NEAR(b.transform().localPosition().y, c.scale * 20, 1e-3f);
    const auto& expectedSprite = c.sprite == 0 ? spriteA : c.sprite == 1 ? spriteB : spriteC;
    auto* image = b.getComponent<engine::Image>();
    EXPECT_EQ(image->sprite(), expectedSprite);
    expectSize(*engine::rectOf(b.object()), expectedSprite->rect().size());  // the sprite's own size
  }
}

TEST_F(AspectTableTest, TwoRowsExtrapolateAndDegenerateTablesTakeARowAsItIs) {
  useScreen({1080, 1440});  // aspect 0.75
  auto& two = table({row(0.45f, 1, spriteA), row(0.5625f, 2, spriteB)});
  step();
  // The ratio is blended with the same t as the rest, so it comes back as the screen's aspect:
  // 0.45 + 2.667 x 0.1125 = 0.75.
  EXPECT_NEAR(two.lastResult().ratio, 0.75f, 1e-6f);
  EXPECT_NEAR(scaleOf(two), 1 + (0.75f - 0.45f) / 0.1125f, 1e-4f);  // t = 2.67
  EXPECT_EQ(two.getComponent<engine::Image>()->sprite(), spriteB);

  // Equal ratios: the first of them in the sorted copy, as it is.
  auto& same = table({row(0.5f, 4, spriteA), row(0.5f, 5, spriteB)});
  // One row: that row, whatever the screen; Offset sets both offsets.
  auto& one = table({row(0.3f, 7, nullptr)}, false);
  // These edits come after the table went live but before its first frame, and that frame uses
  // them.
  one.ratios[0].offsetMax = {7, 8};
  one.positionType = game::PositionType::Offset;
  step();
  // Blending two equal ratios would divide by a difference of zero, so the row is taken whole.
  EXPECT_FLOAT_EQ(scaleOf(same), 4);
  EXPECT_FLOAT_EQ(scaleOf(one), 7);
  // In this mode the row's position, 7 x (10, 20), becomes the lower offset, while the upper one
  // has its own field.
  EXPECT_EQ(engine::rectOf(one.object())->offsetMin(), Vector2(70, 140));
  EXPECT_EQ(engine::rectOf(one.object())->offsetMax(), Vector2(7, 8));
}

TEST_F(AspectTableTest, AppliesAgainOnlyOnAResizeARowEditOrTheSpriteSwitch) {
  useScreen(kTall);
  auto& b = table({row(0.45f, 1, spriteA), row(0.5625f, 2, spriteB)});
  step();
  // A scale of 9 is no result of this table on these screens, so finding it after a frame means
  // that nothing was applied.
  auto disturb = [&] { b.transform().setLocalScale({9, 9, 9}); };
  struct Case {
    const char* why;
    std::function<void()> change;
    bool applies;
  };
  // The rows run in order on one table and build on each other: the last one is only "the same
  // size" because the third set it. In the second row a float near 10 moves in steps of about
  // 9.5e-7, so adding 1e-6 really changes the stored value, and it is the comparison's tolerance
  // that ignores it.
  const Case cases[] = {
      {"nothing changed", [] {}, false},
      {"a position edit within the tolerance", [&] { b.ratios[0].lPosition.x += 1e-6f; }, false},
      {"the window resized", [] { engine::Screen::setResolution(1080, 2160); }, true},
      {"a row edited", [&] { b.ratios[1].lScale = 3; }, true},
      {"the sprite switch toggled", [&] { b.updateSprites = !b.updateSprites; }, true},
      {"the same size again", [] { engine::Screen::setResolution(1080, 2160); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    disturb();
    c.change();
    step();
    // The exact comparison is intended: a scale nobody wrote to is still exactly 9.
    EXPECT_EQ(scaleOf(b) != 9, c.applies);
  }
}

}  // namespace
