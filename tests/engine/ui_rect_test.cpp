/*
 * Checks the geometry that UI and cameras share: a rectangle's size and position from its anchors,
 * the canvas size from the screen size, and conversions between world, viewport and screen space.
 * The tables rebuild their objects for each case and destroy them at the end of the round.
 * Expected values rest on a 1080 x 1920 screen unless a case sets its own, and screen y grows
 * upwards except where a top-left rectangle is asked for.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/platform/ScreenSize.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/UiModule.h"
#include "engine/world/Camera.h"

namespace engine {
namespace {

class UiRectTest : public testing::Fixture {};

TEST_F(UiRectTest, RectTable) {
  struct Case {
    Vector2 parentSize, parentPivot, anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect rect;          // local rect
    Vector2 localPos;   // expected local position
  };
  // Size is the anchor span times the parent size plus sizeDelta: stretched with insets, 400 - 20
  // = 380 and 200 - 40 = 160. Local position is the anchor point measured from the parent's pivot
  // plus the anchored position: for the bottom-left case, (-200, -100) + (10, 20) = (-190, -80).
  // With anchors apart, the pivot picks the point between them, so the top-stretched case gets x =
  // 200 and y = 200 - 5 = 195.
  const Case cases[] = {
      // centred, fixed size
      {{400, 200}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0}},
      // bottom-left anchor and pivot
      {{400, 200}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-190, -80}},
      // stretched, with insets
      {{400, 200}, {0.5f, 0.5f}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160}, {0, 0}},
      // stretched horizontally at the top, pivot at the top
      {{400, 200}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, {-200, -30, 400, 30}, {200, 195}},
      // parent pivot top-right
      {{400, 200}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10}, {-10, -10, 10, 10}, {0, 0}},
  };
  RectTransform& c = uitest::canvas();
  for (const Case& k : cases) {
    RectTransform& parent = uitest::box(c, "parent", {}, k.parentSize, false);
    parent.setPivot(k.parentPivot);
    RectTransform& r = uitest::box(parent, "child", {}, {}, false);
    r.setAnchors(k.anchorMin, k.anchorMax);
    r.setPivot(k.pivot);
    r.setSizeDelta(k.sizeDelta);
    r.setAnchoredPosition(k.anchored);
    EXPECT_EQ(r.rect(), k.rect);
    EXPECT_EQ(Vector2(r.localPosition()), k.localPos);
    EXPECT_EQ(r.anchoredPosition(), k.anchored);
    // A parent resize keeps anchoredPosition and sizeDelta.
    parent.setSizeDelta(k.parentSize * 2);
    EXPECT_EQ(r.anchoredPosition(), k.anchored);
    EXPECT_EQ(r.sizeDelta(), k.sizeDelta);
    destroyImmediate(parent.object());
  }
}

TEST_F(UiRectTest, OffsetsAndSizeWithCurrentAnchors) {
  RectTransform& c = uitest::canvas();
  RectTransform& r = uitest::box(c, "r", {}, {}, false);
  r.setAnchors({0, 0}, {1, 1});
  r.setOffsetMin({10, 20});
  r.setOffsetMax({-30, -40});
  // Offsets are measured from the anchor corners, so a positive minimum and a negative maximum
  // both shrink the rect: 10 + 30 across and 20 + 40 down.
  EXPECT_EQ(r.size(), (Vector2{1080 - 40, 1920 - 60}));
  EXPECT_EQ(r.offsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(r.offsetMax(), (Vector2{-30, -40}));
  // The anchors stay stretched, so the width of 500 has to be reached through sizeDelta, as 500 -
  // 1080 = -580.
  r.setSizeWithCurrentAnchors(Axis::Horizontal, 500);
  EXPECT_EQ(r.size().x, 500);
  EXPECT_EQ(r.anchorMin(), (Vector2{0, 0}));
}

TEST_F(UiRectTest, ScalerTable) {
  struct Case {
    Vector2 screen;
    ScaleMode mode;
    float match;
    Vector2 canvasSize;
  };
  // Canvas size is screen size divided by one scale factor, here against 1080 x 1920. Expand takes
  // the smaller ratio: for 1536 x 2048 that is 2048 / 1920, about 1.067, giving 1440 x 1920. Match
  // 0 uses the width ratio, 2160 / 1080 = 2, and match 1 the height ratio.
  const Case cases[] = {
      {{1080, 2340}, ScaleMode::Expand, 0, {1080, 2340}},
      {{1536, 2048}, ScaleMode::Expand, 0, {1440, 1920}},
      {{1080, 1920}, ScaleMode::Expand, 0, {1080, 1920}},
      {{2160, 3840}, ScaleMode::MatchWidthOrHeight, 0, {1080, 1920}},
      {{1536, 2048}, ScaleMode::MatchWidthOrHeight, 1, {1440, 1920}},
  };
  for (const Case& k : cases) {
    detail::setVirtualScreenSize(k.screen);
    RectTransform& c = uitest::canvas();
    Canvas& canvas = *c.canvas();
    canvas.setScaleMode(k.mode, k.match);
    EXPECT_NEAR(canvas.canvasSize().x, k.canvasSize.x, 1e-3);
    EXPECT_NEAR(canvas.canvasSize().y, k.canvasSize.y, 1e-3);
    EXPECT_NEAR(c.size().x, k.canvasSize.x, 1e-3);
    // The canvas covers the screen exactly.
    auto sr = screenRectOf(c.object());
    ASSERT_TRUE(sr);
    EXPECT_NEAR(sr->width, k.screen.x, 1e-2);
    EXPECT_NEAR(sr->height, k.screen.y, 1e-2);
    destroyImmediate(c.object());
  }
}

TEST_F(UiRectTest, CameraConversionsRoundTripAndZSign) {
  Ref<SceneObject> co = SceneObject::create("Cam");
  co->setTag("MainCamera");
  Camera& cam = co->addComponent<Camera>();
  cam.setOrthographicSize(10);
  co->transform().setPosition({3, 4, -10});
  EXPECT_EQ(Camera::main(), &cam);
  EXPECT_FLOAT_EQ(cam.aspect(), 1080.f / 1920.f);
  Vector3 s = cam.worldToScreenPoint({3, 4, 0});
  EXPECT_NEAR(s.x, 540, 1e-3);
  EXPECT_NEAR(s.y, 960, 1e-3);
  EXPECT_NEAR(s.z, 10, 1e-5);
  // Depth is signed: this point lies 10 units behind the camera at z = -10, so its z is negative.
  EXPECT_LT(cam.worldToScreenPoint({0, 0, -20}).z, 0);
  // Orthographic size is half the visible height, so y = 4 + 10 = 14 is the top edge, viewport y
  // 1.
  Vector3 top = cam.worldToViewportPoint({3, 14, 5});
  EXPECT_NEAR(top.y, 1, 1e-5);
  // The last point is behind the camera, so the round trip has to keep the sign of the depth.
  for (Vector3 w : {Vector3{0, 0, 0}, Vector3{-5, 12, 3}, Vector3{8, -1, -30}}) {
    Vector3 back = cam.screenToWorldPoint(cam.worldToScreenPoint(w));
    EXPECT_NEAR(back.x, w.x, 1e-3);
    EXPECT_NEAR(back.y, w.y, 1e-3);
    EXPECT_NEAR(back.z, w.z, 1e-3);
  }
}

TEST_F(UiRectTest, MainCameraIsFirstLiveTaggedInCreationOrder) {
  Ref<SceneObject> a = SceneObject::create("A");
  Camera& ca = a->addComponent<Camera>();
  Ref<SceneObject> b = SceneObject::create("B");
  b->setTag("MainCamera");
  Camera& cb = b->addComponent<Camera>();
  Ref<SceneObject> c = SceneObject::create("C");
  c->setTag("MainCamera");
  Camera& cc = c->addComponent<Camera>();
  EXPECT_EQ(Camera::main(), &cb);
  cb.setEnabled(false);
  EXPECT_EQ(Camera::main(), &cc);
  // A gets its tag last but was created first, so it wins over C; creation order decides, not
  // tagging order.
  a->setTag("MainCamera");
  EXPECT_EQ(Camera::main(), &ca);
}

TEST_F(UiRectTest, WorldCornersFollowTheCameraOfACameraCanvas) {
  Ref<SceneObject> co = SceneObject::create("Cam");
  co->setTag("MainCamera");
  Camera& cam = co->addComponent<Camera>();
  cam.setOrthographicSize(9.6f);
  RectTransform& c = uitest::canvas();
  c.canvas()->setScreenSpaceCamera(cam, 10);
  RectTransform& r = uitest::box(c, "r", {100, 0}, {200, 100});
  for (Vector3 camPos : {Vector3{0, 0, -10}, Vector3{5, -3, -10}}) {
    co->transform().setPosition(camPos);
    step();
    // Corner 0 is bottom-left and corner 2 top-right. The rect spans x 0 to 200 and y -50 to 50
    // around the canvas centre, which makes 0 to 2 and -0.5 to 0.5 in world units, offset by the
    // camera.
    auto w = r.worldCorners();
    // 0.01 world units per canvas unit (2 x 9.6 / 1920).
    EXPECT_NEAR(w[0].x, camPos.x + 0.0f, 1e-4);
    EXPECT_NEAR(w[0].y, camPos.y - 0.5f, 1e-4);
    EXPECT_NEAR(w[2].x, camPos.x + 2.0f, 1e-4);
    EXPECT_NEAR(w[0].z, camPos.z + 10, 1e-4);
    auto sr = screenRectOf(r.object());
    ASSERT_TRUE(sr);
    // The screen rect is the same for both camera positions, since the canvas moves along: 540 + 0
    // and 960 - 50.
    EXPECT_NEAR(sr->x, 540, 1e-2);
    EXPECT_NEAR(sr->y, 910, 1e-2);
  }
  auto tl = screenRectTopLeft(r.object());
  EXPECT_NEAR(tl->y, 1920 - 1010, 1e-2);
}

}  // namespace
}  // namespace engine
