/*
 * Tests which object receives a tap when world colliders, UI graphics and several cameras compete
 * for the same point. The fixture sets up a camera and objects that write their pointer events to
 * a shared list. A test places things in world units, taps a world point and compares the lines
 * that come back. The full sequence of down, up and click must name a single winner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/PointerEvents.h"
#include "engine/world/Camera.h"
#include "engine/ui/UiModule.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/SkeletonGraphic.h"
#include "engine/world/SpriteRenderer.h"

using namespace engine;

namespace {

// Set to the fixture's events for the length of one test, since the handlers have no other way to
// reach it. It must be valid whenever a Clicks object can receive an event.
std::vector<std::string>* journal = nullptr;

class Clicks : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  void onPointerDown(PointerEvent&) override { journal->push_back("down " + object().name()); }
  void onPointerUp(PointerEvent&) override { journal->push_back("up " + object().name()); }
  void onPointerClick(PointerEvent&) override { journal->push_back("click " + object().name()); }
};

using Lines = std::vector<std::string>;

class WorldPointerTest : public engine::testing::Fixture {
 protected:
  // The base set-up comes first, as the scene objects below need a running engine.
  void SetUp() override {
    Fixture::SetUp();
    journal = &events;
    SceneObject& c = *SceneObject::create("Camera");
    c.setTag("MainCamera");
    c.transform().setPosition({0, 0, -10});
    camera = &c.addComponent<Camera>();  // size 5: 192 pixels per unit; the view is 5.625 x 10
  }
  // The pointer is reset after the base has torn down the scene, so a handler called on the way
  // still has a list to write to.
  void TearDown() override {
    Fixture::TearDown();
    journal = nullptr;
  }
  /// A clickable thing at a world point, with a sprite renderer of the given order (none: -1).
  SceneObject& thing(const char* name, Vector2 at, int order, int layer = 0) {
    SceneObject& o = *SceneObject::create(name);
    o.setLayer(layer);
    o.transform().setPosition({at.x, at.y, 0});
    o.addComponent<CircleCollider2D>().setRadius(0.5f);
    if (order >= 0) o.addComponent<SpriteRenderer>().setSortingOrder(order);
    o.addComponent<Clicks>();
    return o;
  }
  // Turns a world point into screen pixels from the centre (540, 960) at 192 pixels per unit: (1,
  // 2) becomes (732, 1344). This holds only while the cameras stay at x and y 0 with the default
  // size. The events are cleared first, so the result covers just this tap, and two frames let the
  // press and the release both arrive.
  Lines tapAt(Vector2 world) {
    events.clear();
    input().tap(Vector2{540 + world.x * 192, 960 + world.y * 192});
    stepFrames(2);
    return events;
  }
  std::vector<std::string> events;
  Camera* camera = nullptr;
};

TEST_F(WorldPointerTest, ClickReachesTheColliderThatDrawsOnTop) {
  thing("Sprite", {1, 2}, 0);
  EXPECT_EQ(tapAt({1.2f, 2}), Lines({"down Sprite", "up Sprite", "click Sprite"}));
  // 1.5 units from the centre of a circle with radius 0.5, so nothing is hit.
  EXPECT_EQ(tapAt({2.5f, 2}), Lines{});

  // Overlapping: the higher sorting order wins over creation order; without renderers, the one
  // enabled last.
  thing("Low", {0, -3}, 1);
  thing("High", {0.2f, -3}, 4);
  thing("Later", {0.1f, -3}, 2);
  // The point lies inside all three circles. High has order 4 and wins, although Later was created
  // after it.
  EXPECT_EQ(tapAt({0.1f, -3}), Lines({"down High", "up High", "click High"}));
  SceneObject& bare1 = thing("Bare1", {-2, 3}, -1);
  thing("Bare2", {-2, 3}, -1);
  // Switching the collider off and on makes Bare1 the one enabled last, so it beats Bare2 in spite
  // of being created first.
  bare1.getComponent<Collider2D>()->setEnabled(false);
  bare1.getComponent<Collider2D>()->setEnabled(true);
  EXPECT_EQ(tapAt({-2, 3}), Lines({"down Bare1", "up Bare1", "click Bare1"}));
}

TEST_F(WorldPointerTest, UiOverTheColliderWinsAndCulledLayersAreNotHit) {
  thing("Sprite", {0, 0}, 0);
  RectTransform& canvas = uitest::canvas();
  RectTransform& panel = uitest::box(canvas, "Panel", {0, 0}, {100, 100});
  panel.object().addComponent<Clicks>();
  EXPECT_EQ(tapAt({0, 0}), Lines({"down Panel", "up Panel", "click Panel"}));
  panel.object().setActive(false);
  EXPECT_EQ(tapAt({0, 0}), Lines({"down Sprite", "up Sprite", "click Sprite"}));

  // Its order of 9 would win over Under, so only the culling mask can keep it from being hit.
  thing("Hidden", {2, 0}, 9, 8);
  thing("Under", {2, 0}, 0);
  camera->setCullingMask(~(1u << 8));
  EXPECT_EQ(tapAt({2, 0}), Lines({"down Under", "up Under", "click Under"}));
  // A second camera on top that sees only layer 8 picks the hidden one.
  SceneObject& c2 = *SceneObject::create("Camera2");
  // Same place as the first camera, so the pixel conversion in tapAt fits both.
  c2.transform().setPosition({0, 0, -10});
  Camera& top = c2.addComponent<Camera>();
  top.setDepth(1);
  top.setCullingMask(1u << 8);
  EXPECT_EQ(tapAt({2, 0}), Lines({"down Hidden", "up Hidden", "click Hidden"}));
  EXPECT_EQ(tapAt({0, 0}), Lines({"down Sprite", "up Sprite", "click Sprite"}));  // falls through to the first
}

TEST_F(WorldPointerTest, SkeletonGraphicIsHitAndDrawnLikeAnyGraphic) {
  thing("Sprite", {0, 0}, 0);
  RectTransform& canvas = uitest::canvas();
  Ref<SceneObject> portrait = SceneObject::createUi("Portrait", &canvas.transform());
  rectOf(*portrait)->setSizeDelta({200, 200});
  auto& g = portrait->addComponent<SkeletonGraphic>();
  g.setColor(Color(1, 1, 1, 0.5f));
  portrait->addComponent<Clicks>();
  EXPECT_EQ(tapAt({0, 0}), Lines({"down Portrait", "up Portrait", "click Portrait"}));
  const auto& list = UiModule::find()->drawList();
  // The list holds the portrait alone; the world sprite is not part of the UI draw list.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, UiDrawItem::Kind::Skeleton);
  EXPECT_EQ(list[0].skeleton, &g.skeleton());
  // 200 x 200 around the centre: 540 - 100 = 440 and 960 - 100 = 860.
  EXPECT_EQ(list[0].rect, Rect(440, 860, 200, 200));
  EXPECT_EQ(list[0].color, Color(1, 1, 1, 0.5f));
  // Without the raycast target the graphic lets the tap through to the collider behind it.
  g.setRaycastTarget(false);
  EXPECT_EQ(tapAt({0, 0}), Lines({"down Sprite", "up Sprite", "click Sprite"}));
}

}  // namespace
