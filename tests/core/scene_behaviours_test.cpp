// Small scene behaviours, on a 1080 x 2340 screen (taller than the design: width scale 1920/2340).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/AutoInactiveTimer.h"
#include "core/MagicRotation.h"
#include "core/MeshCustomRenderQueue.h"
#include "core/MeshSortingOrder.h"
#include "core/MouseDownUpListener.h"
#include "core/PoolingManager.h"
#include "core/Register.h"
#include "core/RendererSortingOrder.h"
#include "core/SkeletalAnimationPlayer.h"
#include "core/TwoStateObject.h"
#include "core/WidthScaleBinder.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/InputInjector.h"
#include "engine/world/Camera.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/Material.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/SkeletonData.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/SpriteRenderer.h"

namespace {
using namespace game;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// Depends on the height given to Screen::setResolution in SetUp; change the two together.
constexpr float kWidthScale = 1920.f / 2340.f;  // about 0.8205

class SceneBehaviours : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    registerCore();
    engine::Screen::setResolution(1080, 2340);
    // The sorting tests rely on these names. "Nowhere" must stay undefined, as it stands for the
    // unknown layer.
    engine::SortingLayers::define({"Default", "Units", "Effects"});
    step();
  }
  // Compares the local scale on all three axes, so a binder that left z alone would fail.
  static void expectScale(const SceneObject& o, float s) {
    Vector3 v = o.transform().localScale();
    EXPECT_NEAR(v.x, s, 1e-4f);
    EXPECT_NEAR(v.y, s, 1e-4f);
    EXPECT_NEAR(v.z, s, 1e-4f);
  }
};

// Runs the binder in both modes through three checks: after it is added, after its first frame and
// after one more.
TEST_F(SceneBehaviours, WidthScaleBinderScalesOnceWhenStarted) {
  struct Row {
    bool isRelative;
    float before, after;
  };
  const Row rows[] = {
      {false, 3.f, kWidthScale},      // set: whatever the scale was
      {true, 2.f, 2.f * kWidthScale},  // relative: multiplied (about 1.641)
  };
  for (const Row& r : rows) {
    Ref<SceneObject> o = SceneObject::create("Scaled");
    o->transform().setLocalScale(Vector3{1, 1, 1} * r.before);
    o->addComponent<WidthScaleBinder>().isRelative = r.isRelative;
    expectScale(*o, r.before);  // nothing before it starts
    step();
    expectScale(*o, r.after);
    // The relative row makes this second frame count: scaling again would give 2 x 0.8205 x
    // 0.8205, about 1.346, instead of 1.641.
    step();
    expectScale(*o, r.after);  // once only
  }
  // The pooling manager carries one, so its pools and copies follow the screen.
  PoolingManager* manager = PoolingManager::instance();
  // The manager's binder also waits for a frame before it scales.
  step();
  expectScale(manager->object(), kWidthScale);
}

TEST_F(SceneBehaviours, AutoInactiveTimerSwitchesOffAfterItsTimeFromEachEnable) {
  Ref<SceneObject> o = SceneObject::create("Flash");
  // Switched off while it is set up, so that time already holds 3 when the enable starts the
  // timer.
  o->setActive(false);
  o->addComponent<AutoInactiveTimer>().time = 3;
  o->setActive(true);  // enabled at 0 s
  // At 60 frames a second, 3 s are 180 frames: still on after 179, off on the next one.
  stepFrames(179);
  EXPECT_TRUE(o->activeSelf());
  step();  // 3 s
  EXPECT_FALSE(o->activeSelf());

  // Switched off early, the old timer is dropped; the next enable starts a full one.
  o->setActive(true);
  // The first timer would end 180 frames after its enable, which is 90 frames after the second
  // enable below (60 on and 30 off have passed). Still being on after 179 more frames shows that
  // it no longer runs.
  stepFrames(60);
  o->setActive(false);
  stepFrames(30);
  o->setActive(true);
  stepFrames(179);
  EXPECT_TRUE(o->activeSelf());
  step();
  EXPECT_FALSE(o->activeSelf());
}

TEST_F(SceneBehaviours, MagicRotationTurnsOnScaledTimeInItsSpace) {
  // Turned 90 degrees about y, the object's z axis no longer matches the world's. Without this
  // tilt, the Local and World rows would expect the same rotation.
  const engine::Quaternion tilt = engine::Quaternion::euler(0, 90, 0);
  const engine::Quaternion quarter = engine::Quaternion::euler(0, 0, 90);
  struct Row {
    MagicRotation::SpaceEnum space;
    float timeScale;
    engine::Quaternion expected;
  };
  const Row rows[] = {
      {MagicRotation::SpaceEnum::Local, 1, tilt * quarter},  // about its own z axis
      {MagicRotation::SpaceEnum::World, 1, quarter * tilt},  // about the world's z axis
      {MagicRotation::SpaceEnum::Local, 0, tilt},            // time stands still
  };
  for (const Row& r : rows) {
    engine::Time::setTimeScale(r.timeScale);
    Ref<SceneObject> o = SceneObject::create("Spinner");
    o->transform().setRotation(tilt);
    auto& spin = o->addComponent<MagicRotation>();
    spin.rotateSpace = r.space;
    // Degrees per second: the 60 frames below make one second at time scale 1, hence the quarter
    // turn about z.
    spin.rotateVector = {0, 0, 90};
    step();  // starts; the time scale applies from this frame
    stepFrames(60);
    engine::Quaternion q = o->transform().rotation(), e = r.expected;
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared: it is 1 when the two rotations agree, whichever sign came out.
    EXPECT_NEAR(std::abs(q.x * e.x + q.y * e.y + q.z * e.z + q.w * e.w), 1.f, 1e-4f)
        << static_cast<int>(r.space) << " at time scale " << r.timeScale;
    engine::destroy(*o);
  }
}

TEST_F(SceneBehaviours, RenderQueueGoesOnTheRenderersOwnMaterial) {
  Ref<SceneObject> o = SceneObject::create("Mesh");
  o->setActive(false);
  auto& renderer = o->addComponent<engine::SpriteRenderer>();
  auto shared = std::make_shared<engine::Material>();
  // Several renderers may use a shared material, so writing the queue to it would change them too.
  // The checks below expect the 3100 on the renderer's own material and the shared one still at
  // 3000.
  renderer.setSharedMaterial(shared);
  o->addComponent<MeshCustomRenderQueue>().renderQueue = 3100;
  o->setActive(true);
  EXPECT_FALSE(renderer.hasOwnMaterial());  // not before it starts
  step();
  EXPECT_EQ(renderer.material().renderQueue(), 3100);
  EXPECT_EQ(shared->renderQueue(), 3000);
}

TEST_F(SceneBehaviours, SortingKeepersPutBackWhatOtherCodeChanged) {
  Ref<SceneObject> o = SceneObject::create("Sorted");
  // Activation is what applies the values the first time, so layerName and order have to be set
  // while the object is off.
  o->setActive(false);
  auto& renderer = o->addComponent<engine::SpriteRenderer>();
  auto& mesh = o->addComponent<MeshSortingOrder>();
  mesh.layerName = "Units";
  mesh.order = 7;
  o->setActive(true);
  EXPECT_EQ(renderer.sortingLayerName(), "Units");  // when created
  EXPECT_EQ(renderer.sortingOrder(), 7);
  step();
  // Plays the part of other code that overwrites both values; one frame later the keeper has
  // restored them.
  renderer.setSortingOrder(1);
  renderer.setSortingLayerName("Effects");
  step();
  EXPECT_EQ(renderer.sortingOrder(), 7);
  EXPECT_EQ(renderer.sortingLayerName(), "Units");

  // An unknown layer puts the renderer on Default once; it is not asked again every frame.
  mesh.layerName = "Nowhere";
  // Several frames run so that a lookup repeated per frame would raise the warning count above 1.
  stepFrames(3);
  EXPECT_EQ(renderer.sortingLayerName(), "Default");
  EXPECT_EQ(log().count(engine::LogLevel::Warning, "unknown sorting layer 'Nowhere'"), 1);
}

// Each row starts the renderer at Effects and order 1 and gives the keeper order 5, so the result
// shows which of the two values it took over.
TEST_F(SceneBehaviours, RendererSortingOrderActsOnlyWhenUpdatingEveryFrame) {
  struct Row {
    bool updateEveryFrame;
    const char* layerName;
    const char* layerAfter;
    int orderAfter;
  };
  const Row rows[] = {
      {false, "Units", "Effects", 1},  // off: never touches the renderer, not even when created
      {true, "", "Effects", 5},        // on, no layer: only the order is kept
      {true, "Units", "Units", 5},     // on: both are kept
  };
  for (const Row& r : rows) {
    Ref<SceneObject> o = SceneObject::create("Sorted");
    o->setActive(false);
    auto& renderer = o->addComponent<engine::SpriteRenderer>();
    renderer.setSortingLayerName("Effects");
    renderer.setSortingOrder(1);
    auto& keeper = o->addComponent<RendererSortingOrder>();
    keeper.updateEveryFrame = r.updateEveryFrame;
    keeper.layerName = r.layerName;
    keeper.order = 5;
    o->setActive(true);
    stepFrames(2);
    // Written again after the keeper has had two frames, so the checks see what a later frame
    // does. With an empty layer name, the order goes back from 1 to 5 while Effects stays.
    renderer.setSortingOrder(1);
    renderer.setSortingLayerName("Effects");
    step();
    EXPECT_EQ(renderer.sortingLayerName(), r.layerAfter) << r.updateEveryFrame << " '" << r.layerName << "'";
    EXPECT_EQ(renderer.sortingOrder(), r.orderAfter) << r.updateEveryFrame << " '" << r.layerName << "'";
    engine::destroy(*o);
  }
}

TEST_F(SceneBehaviours, MouseDownUpListenerForwardsPressAndRelease) {
  SceneObject& cam = *SceneObject::create("Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<engine::Camera>();
  Ref<SceneObject> target = SceneObject::create("Target");
  target->addComponent<engine::CircleCollider2D>().setRadius(1);
  auto& listener = target->addComponent<MouseDownUpListener>();
  std::vector<std::string> heard;
  // The handlers note the frame number, so the comparison covers both the order of the events and
  // the frame they arrive in.
  listener.onMouseDown.add([&] { heard.push_back("down@" + std::to_string(engine::Time::frameCount())); });
  listener.onMouseUp.add([&] { heard.push_back("up@" + std::to_string(engine::Time::frameCount())); });
  // Taken before the tap: the press is heard on the first frame after it and the release on the
  // second.
  const auto start = engine::Time::frameCount();
  input().tap(engine::Vector2{540, 1170});  // the screen's centre: the camera's view centre
  stepFrames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"down@" + std::to_string(start + 1), "up@" + std::to_string(start + 2)}));

  // A listener with nothing attached is skipped without a fault.
  heard.clear();
  // Only the handlers are removed; the same tap still lands on the same target.
  listener.onMouseDown.clear();
  listener.onMouseUp.clear();
  input().tap(engine::Vector2{540, 1170});
  stepFrames(2);
  EXPECT_TRUE(heard.empty());
}

TEST_F(SceneBehaviours, SkeletalAnimationPlayerStartsItsAnimationOnEachEnable) {
  auto data = engine::SkeletonData::fromJson(R"({"animations": {"idle": {"duration": 1}}})", "hero");
  ASSERT_TRUE(data);
  Ref<SceneObject> o = SceneObject::create("Hero");
  o->setActive(false);
  auto& skeleton = o->addComponent<engine::SkeletonAnimation>();
  skeleton.setSkeletonData(data);
  auto& player = o->addComponent<SkeletalAnimationPlayer>();
  // Animation name and speed, which come back below as the track entry's animation and time scale.
  player.animation = {"idle", 1.5f};
  player.loop = true;

  // Without a skeleton, enabling does nothing.
  o->setActive(true);
  EXPECT_FALSE(skeleton.state().current(0));
  // Switched off first, because the animation starts on an enable: the skeleton is assigned while
  // the object is off, and the next enable finds it.
  o->setActive(false);

  player.skeleton = Ref<engine::SkeletonAnimation>(skeleton);
  o->setActive(true);
  // Read without a step in between: the enable itself fills track 0.
  engine::TrackHandle entry = skeleton.state().current(0);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->animation(), "idle");
  EXPECT_TRUE(entry->loop());
  EXPECT_FLOAT_EQ(entry->timeScale(), 1.5f);
}

TEST_F(SceneBehaviours, TwoStateObjectShowsOneOfTwo) {
  Ref<SceneObject> holder = SceneObject::create("Switch");
  // Both are children of the holder, so switching the holder off at the end takes them out of the
  // active hierarchy without changing their own flags.
  Ref<SceneObject> one = SceneObject::create("One", &holder->transform());
  Ref<SceneObject> two = SceneObject::create("Two", &holder->transform());
  auto& sw = holder->addComponent<TwoStateObject>();
  sw.obj1 = one;
  sw.obj2 = two;
  sw.state = TwoStateObject::StateEnum::State2;
  EXPECT_TRUE(one->activeSelf() && two->activeSelf());  // the edited state is not applied at run time
  // The setters are what switch the objects: one goes on and the other off, in the call itself.
  sw.setState2();
  EXPECT_FALSE(one->activeSelf());
  EXPECT_TRUE(two->activeSelf());
  EXPECT_FALSE(sw.isState1());
  sw.setState1();
  EXPECT_TRUE(one->activeSelf());
  EXPECT_FALSE(two->activeSelf());
  // isState1 reads obj1's own flag, not its place in the hierarchy.
  holder->setActive(false);
  EXPECT_TRUE(sw.isState1());
}

}  // namespace
