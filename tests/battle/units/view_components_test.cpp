// View components of the unit models: the trigger relays and the label placer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/units/ColliderTrigger2DListener.h"
#include "battle/units/Collision2DCallback.h"
#include "battle/BattleSession.h"
#include "battle/units/SnapToLeftEdge.h"
#include "battle/units/SortingRenderer.h"
#include "battle/units/SortingSkeleton.h"
#include "engine/core/Object.h"
#include "engine/testing/Fixture.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/SkeletonData.h"
#include "engine/world/SpriteRenderer.h"

namespace {

using namespace game;
using engine::Ref;
using engine::SceneObject;

class ViewComponents : public engine::testing::Fixture {
 protected:
  // With a radius of 1 each, two of these touch when their centres are less than 2 apart: at 0.5
  // they overlap, at 10 they are clear of each other. The returned reference relies on the scene
  // keeping the object once the local Ref is gone.
  static engine::CircleCollider2D& makeCollider(const char* name, engine::Vector3 at) {
    Ref<SceneObject> obj = SceneObject::create(name);
    obj->transform().setPosition(at);
    auto& collider = obj->addComponent<engine::CircleCollider2D>();
    collider.setRadius(1);
    collider.setTrigger(true);
    return collider;
  }
};

TEST_F(ViewComponents, SortingAdaptersSetTheirRenderersOrderFromTheHeight) {
  struct Row {
    float y;
    int order;
  };
  // The order is 500 plus -2 x height, cut to a whole number. Rounding down instead would give 495
  // for the first row, so the rows with a minus sign pin the truncation.
  const Row rows[] = {
      {2.4f, 496},   // -4.8 truncates toward zero to -4
      {-2.4f, 504},  // 4.8 truncates to 4: lower units draw in front
      {0.3f, 500},   // -0.6 truncates to 0
  };
  Ref<SceneObject> sprite = SceneObject::create("Shadow");
  auto& spriteAdapter = sprite->addComponent<SortingRenderer>();
  Ref<SceneObject> body = SceneObject::create("Body");
  auto& skeletonAdapter = body->addComponent<SortingSkeleton>();
  EXPECT_EQ(spriteAdapter.getOrderInLayer(), 0) << "no renderer yet: nothing to read or set";
  // With no renderer to pass it to, the value goes nowhere, and the call must simply return.
  spriteAdapter.setOrderInLayer(7);
  // The renderers come after the adapters: found when first needed.
  auto& spriteRenderer = sprite->addComponent<engine::SpriteRenderer>();
  auto& skeletonRenderer = body->addComponent<engine::SkeletonAnimation>();
  for (const Row& r : rows) {
    const int order = BattleSession::getSortingOrderFromPosY(r.y);
    EXPECT_EQ(order, r.order) << r.y;
    // Both adapters are driven through the shared interface, so one set of checks covers the
    // sprite and the skeleton.
    for (ISortingOrderTarget* target : {static_cast<ISortingOrderTarget*>(&spriteAdapter),
                                        static_cast<ISortingOrderTarget*>(&skeletonAdapter)}) {
      target->setOrderInLayer(order);
      EXPECT_EQ(target->getOrderInLayer(), r.order) << r.y;
    }
    // Read from the renderers themselves; a value merely remembered by the adapter would satisfy
    // the getter above but not this.
    EXPECT_EQ(spriteRenderer.sortingOrder(), r.order);
    EXPECT_EQ(skeletonRenderer.sortingOrder(), r.order);
  }
}

TEST_F(ViewComponents, TheTriggerRelaysPassContactsOnToTheirCallbacks) {
  // Both relays sit on this one object, so each contact reaches both, the listener before the
  // callback. The expected list depends on that order.
  engine::CircleCollider2D& probe = makeCollider("Probe", {0, 0, 0});
  auto& listener = probe.object().addComponent<ColliderTrigger2DListener>();
  auto& callback = probe.object().addComponent<Collision2DCallback>();
  engine::CircleCollider2D& tree = makeCollider("Tree", {10, 0, 0});
  std::vector<std::string> heard;

  // Contacts before any callback is set are dropped.
  tree.transform().setPosition({0.5f, 0, 0});
  // Every move gets a frame of its own. Without one in between, the tree would be back at 10
  // before its contact was noticed.
  step();
  tree.transform().setPosition({10, 0, 0});
  step();
  EXPECT_TRUE(heard.empty());

  // The listener hands on the other collider and the callback the other transform; the different
  // texts keep the two apart in one list.
  listener.setCallback([&](engine::Collider2D& other) { heard.push_back("enter " + other.object().name()); },
                       [&](engine::Collider2D& other) { heard.push_back("exit " + other.object().name()); });
  callback.setCallback([&](engine::Transform& other) { heard.push_back("enter at " + other.object().name()); },
                       [&](engine::Transform& other) { heard.push_back("exit at " + other.object().name()); });
  EXPECT_TRUE(callback.onEnter() && callback.onExit());
  tree.transform().setPosition({0.5f, 0, 0});
  step();
  // Switching the tree off while it overlaps counts as leaving, although it has not moved.
  tree.object().setActive(false);
  step();
  EXPECT_EQ(heard, (std::vector<std::string>{"enter Tree", "enter at Tree", "exit Tree", "exit at Tree"}));

  // An empty exit callback leaves the exit unheard.
  heard.clear();
  // A new call replaces both callbacks of the earlier one, so the old exit must not be heard
  // either.
  listener.setCallback([&](engine::Collider2D&) { heard.push_back("enter"); }, {});
  callback.setCallback({}, {});
  // The tree still stands at 0.5, so switching it on again is a fresh contact.
  tree.object().setActive(true);
  step();
  tree.object().setActive(false);
  step();
  EXPECT_EQ(heard, (std::vector<std::string>{"enter"}));
}

TEST_F(ViewComponents, ALabelSnapsToTheLeftOfItsMeshAfterEachEnabling) {
  Ref<SceneObject> model = SceneObject::create("Model");
  auto& mesh = model->addComponent<engine::SkeletonAnimation>();
  // The mesh is 2 wide, the width from which the label's offset is worked out.
  mesh.setSkeletonData(engine::SkeletonData::fromJson(R"({"bounds": {"x": -1, "y": 0, "width": 2, "height": 3}})"));
  Ref<SceneObject> label = SceneObject::create("Label", &model->transform());
  // Inactive before the component is added, so that the first enabling is the one inside the loop.
  label->setActive(false);
  // No coordinate is zero, so the checks on y and z show that the snap clears them and does not
  // just leave them alone.
  label->transform().setLocalPosition({5, 6, 7});
  auto& snap = label->addComponent<SnapToLeftEdge>();
  snap.meshRenderer = Ref<engine::Renderer>(mesh);

  for (int enabling = 1; enabling <= 2; ++enabling) {
    label->setActive(true);
    stepFrames(2);  // 0.033 s: not yet
    // Until the delay has passed the label stays where it was put: at 5 at first, and at the 0 set
    // at the end of the first round.
    EXPECT_FLOAT_EQ(label->transform().localPosition().x, enabling == 1 ? 5 : 0) << enabling;
    step();  // 0.05 s: past 0.04 s
    // -(0.7 x 2 + 0.25); the same width the second time, so the stored offset is reused.
    const engine::Vector3 at = label->transform().localPosition();
    EXPECT_NEAR(at.x, -1.65f, 1e-6f) << enabling;
    EXPECT_EQ(at.y, 0);
    EXPECT_EQ(at.z, 0);
    // Moves the label off its place, or the second round would pass without any new snap.
    label->transform().setLocalPosition({0, 0, 0});
    label->setActive(false);
  }
}

}  // namespace
