// View components of the unit models: the trigger relays and the label placer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/units/ColliderTrigger2DListener.h"
#include "battle/units/Collision2DCallback.h"
#include "battle/units/SnapToLeftEdge.h"
#include "engine/core/Object.h"
#include "engine/testing/Fixture.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/SkeletonData.h"

namespace {

using namespace game;
using engine::Ref;
using engine::SceneObject;

class ViewComponents : public engine::testing::Fixture {
 protected:
  static engine::CircleCollider2D& makeCollider(const char* name, engine::Vector3 at) {
    Ref<SceneObject> obj = SceneObject::create(name);
    obj->transform().setPosition(at);
    auto& collider = obj->addComponent<engine::CircleCollider2D>();
    collider.setRadius(1);
    collider.setTrigger(true);
    return collider;
  }
};

TEST_F(ViewComponents, TheTriggerRelaysPassContactsOnToTheirCallbacks) {
  engine::CircleCollider2D& probe = makeCollider("Probe", {0, 0, 0});
  auto& listener = probe.object().addComponent<ColliderTrigger2DListener>();
  auto& callback = probe.object().addComponent<Collision2DCallback>();
  engine::CircleCollider2D& tree = makeCollider("Tree", {10, 0, 0});
  std::vector<std::string> heard;

  // Contacts before any callback is set are dropped.
  tree.transform().setPosition({0.5f, 0, 0});
  step();
  tree.transform().setPosition({10, 0, 0});
  step();
  EXPECT_TRUE(heard.empty());

  listener.setCallback([&](engine::Collider2D& other) { heard.push_back("enter " + other.object().name()); },
                       [&](engine::Collider2D& other) { heard.push_back("exit " + other.object().name()); });
  callback.setCallback([&](engine::Transform& other) { heard.push_back("enter at " + other.object().name()); },
                       [&](engine::Transform& other) { heard.push_back("exit at " + other.object().name()); });
  EXPECT_TRUE(callback.onEnter() && callback.onExit());
  tree.transform().setPosition({0.5f, 0, 0});
  step();
  tree.object().setActive(false);
  step();
  EXPECT_EQ(heard, (std::vector<std::string>{"enter Tree", "enter at Tree", "exit Tree", "exit at Tree"}));

  // An empty exit callback leaves the exit unheard.
  heard.clear();
  listener.setCallback([&](engine::Collider2D&) { heard.push_back("enter"); }, {});
  callback.setCallback({}, {});
  tree.object().setActive(true);
  step();
  tree.object().setActive(false);
  step();
  EXPECT_EQ(heard, (std::vector<std::string>{"enter"}));
}

TEST_F(ViewComponents, ALabelSnapsToTheLeftOfItsMeshAfterEachEnabling) {
  Ref<SceneObject> model = SceneObject::create("Model");
  auto& mesh = model->addComponent<engine::SkeletonAnimation>();
  mesh.setSkeletonData(engine::SkeletonData::fromJson(R"({"bounds": {"x": -1, "y": 0, "width": 2, "height": 3}})"));
  Ref<SceneObject> label = SceneObject::create("Label", &model->transform());
  label->setActive(false);
  label->transform().setLocalPosition({5, 6, 7});
  auto& snap = label->addComponent<SnapToLeftEdge>();
  snap.meshRenderer = Ref<engine::Renderer>(mesh);

  for (int enabling = 1; enabling <= 2; ++enabling) {
    label->setActive(true);
    stepFrames(2);  // 0.033 s: not yet
    EXPECT_FLOAT_EQ(label->transform().localPosition().x, enabling == 1 ? 5 : 0) << enabling;
    step();  // 0.05 s: past 0.04 s
    // -(0.7 x 2 + 0.25); the same width the second time, so the stored offset is reused.
    const engine::Vector3 at = label->transform().localPosition();
    EXPECT_NEAR(at.x, -1.65f, 1e-6f) << enabling;
    EXPECT_EQ(at.y, 0);
    EXPECT_EQ(at.z, 0);
    label->transform().setLocalPosition({0, 0, 0});
    label->setActive(false);
  }
}

}  // namespace
