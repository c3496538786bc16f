// Building models: the model paths, the modeler's loads and pop-in, the construction bar and the
// building animation model.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/units/BuildingAnimationModel.h"
#include "battle/units/BuildingModeler.h"
#include "battle/units/BuildingProgressBar.h"
#include "battle/units/SortingRenderer.h"
#include "battle/units/SortingSkeleton.h"
#include "core/ResourceLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/testing/Fixture.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/SkeletonData.h"
#include "engine/world/SpriteRenderer.h"

namespace {

using namespace game;
using engine::Ref;
using engine::SceneObject;

// Loads building models, drives the construction bar and plays building animations, reading the
// results back from the scene. A model template is registered under the path the modeler computes;
// loading places copies under the modeler's container, whose children and scale the tests then
// inspect. The animation fixture puts a skeleton and its animation model on one object and steps
// frames to see which entry plays next. Both fixtures switch the object off while components and
// references are assigned, and switch it on last.
class BuildingModels : public engine::testing::Fixture {
 protected:
  /// A modeler with its own container child, built switched off and then switched on.
  BuildingModeler& makeModeler(float y = 0) {
    Ref<SceneObject> obj = SceneObject::create("Modeler");
    // The object stays off until the container is assigned, so the modeler never becomes active
    // without one.
    obj->setActive(false);
    obj->transform().setPosition({0, y, 0});
    Ref<SceneObject> box = SceneObject::create("Container", &obj->transform());
    auto& modeler = obj->addComponent<BuildingModeler>();
    modeler.container = Ref<engine::Transform>(box->transform());
    obj->setActive(true);
    return modeler;
  }
  /// A model with two sorted parts: a skeleton, and a sprite that starts hidden.
  static void registerModel(BuildingType type, std::string_view id) {
    // The key is the joined path, so the id must have the same digits as the grade loaded later:
    // Fort with "2" registers Map/Buildings/Fort/2, which loadBuildingModel finds for grade 2.
    engine::Resources::registerTemplate(ResourceLoader::joinPath(BuildingModeler::getModelPath(type, id)),
                                        [](SceneObject& root) {
                                          Ref<SceneObject> body = SceneObject::create("Body", &root.transform());
                                          body->addComponent<engine::SkeletonAnimation>();
                                          body->addComponent<SortingSkeleton>();
                                          Ref<SceneObject> flag = SceneObject::create("Flag", &root.transform());
                                          flag->setActive(false);
                                          flag->addComponent<engine::SpriteRenderer>();
                                          flag->addComponent<SortingRenderer>();
                                        });
  }
  // Gives one order per renderer below the model. Inactive parts are included because the flag
  // starts hidden; without them the list would hold one entry, not two.
  static std::vector<int> orders(const SceneObject& model) {
    std::vector<engine::Renderer*> renderers;
    model.getComponentsInChildren<engine::Renderer>(renderers, engine::Search::IncludeInactive);
    std::vector<int> out;
    for (const engine::Renderer* r : renderers) out.push_back(r->sortingOrder());
    return out;
  }
};

TEST_F(BuildingModels, EachTypeHasItsModelPath) {
  struct Row {
    BuildingType type;
    std::vector<std::string> path;
  };
  const Row rows[] = {
      // The barracks and the wall sit in the building folder itself ...
      {BuildingType::BotCarpenter, {"Buildings", "BotCarpenter", "3"}},
      {BuildingType::BotArcher, {"Buildings", "BotArcher", "3"}},
      {BuildingType::BotSoldier, {"Buildings", "BotSoldier", "3"}},
      {BuildingType::BotUmbrella, {"Buildings", "BotUmbrella", "3"}},
      {BuildingType::Wall, {"Buildings", "Wall", "3"}},
      // ... every other type one folder further in, under the map folder.
      {BuildingType::None, {"Map", "Buildings", "None", "3"}},
      {BuildingType::Fort, {"Map", "Buildings", "Fort", "3"}},
      {BuildingType::Bonfire, {"Map", "Buildings", "Bonfire", "3"}},
      {BuildingType::GoldMine, {"Map", "Buildings", "GoldMine", "3"}},
      {BuildingType::Bot, {"Map", "Buildings", "Bot", "3"}},
      {BuildingType::Home, {"Map", "Buildings", "Home", "3"}},
      {BuildingType::All, {"Map", "Buildings", "All", "3"}},
  };
  for (const Row& r : rows) EXPECT_EQ(BuildingModeler::getModelPath(r.type, "3"), r.path) << engine::enumName(r.type);
}

TEST_F(BuildingModels, LoadsCopiesUnderTheContainerUnlessInvisible) {
  registerModel(BuildingType::Fort, "2");
  // The expected orders of 496 depend on this height, so the two must change together.
  BuildingModeler& modeler = makeModeler(2.4f);
  engine::Transform& box = *modeler.container;

  // This handle is kept to detect destruction: it does not keep the copy alive, and turns empty
  // once reload removes it.
  Ref<SceneObject> first = modeler.loadBuildingModel(BuildingType::Fort, 2);
  ASSERT_TRUE(first);
  EXPECT_EQ(&first->transform().parent()->object(), &box.object());
  EXPECT_EQ(orders(*first), (std::vector<int>{496, 496})) << "every part, hidden ones too, from the modeler's height";
  Ref<SceneObject> placed = modeler.loadBuildingModelNSetPos(BuildingType::Fort, 2, {4, 5, 0});
  ASSERT_TRUE(placed);
  // The position comes back exactly as passed, although the modeler itself stands at height 2.4.
  EXPECT_EQ(placed->transform().position(), (engine::Vector3{4, 5, 0}));
  EXPECT_EQ(box.childCount(), 2) << "a load without clearing keeps the earlier copy";

  // reload removes the old copies at once, so the container holds only the new one.
  std::vector<std::string> path = BuildingModeler::getModelPath(BuildingType::Fort, "2");
  // No frame runs between the reload and the count, so a removal put off until later would still
  // show the two old copies here.
  Ref<SceneObject> only = modeler.reload(path);
  EXPECT_EQ(box.childCount(), 1);
  EXPECT_FALSE(first);
  modeler.clear();
  EXPECT_EQ(box.childCount(), 0);
  EXPECT_FALSE(only);

  // Grade 2 still has its template, so the empty result can come from this flag alone.
  modeler.isInvisible = true;
  EXPECT_FALSE(modeler.loadBuildingModel(BuildingType::Fort, 2));
  EXPECT_EQ(box.childCount(), 0);

  // Visibility is restored first; otherwise the empty result for grade 9 would prove nothing about
  // the model lookup.
  modeler.isInvisible = false;
  EXPECT_FALSE(modeler.loadBuildingModel(BuildingType::Fort, 9)) << "no model at that grade";
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "Map/Buildings/Fort/9"), 1);
}

TEST_F(BuildingModels, APoppedInModelScalesFromZeroOvershootingOnEngineTime) {
  registerModel(BuildingType::GoldMine, "1");
  BuildingModeler& modeler = makeModeler();
  // Set before the load, because the load itself starts the pop. The container is scaled, not the
  // copy inside it.
  modeler.withAppearanceEffect = true;
  engine::Transform& box = *modeler.container;
  ASSERT_TRUE(modeler.loadBuildingModel(BuildingType::GoldMine, 1));
  EXPECT_EQ(box.localScale().x, 0) << "hidden in the frame it loads";

  // OutBack with the standard overshoot, over 0.3 s = 18 frames of 1/60 s.
  const auto outBack = [](float t) {
    // At t = 0, u is -1 and the sum is 1 - 2.70158 + 1.70158 = 0; at t = 1, u is 0 and it is 1.
    // Half way it is already about 1.088, which is why the peak must pass 1.05.
    const float s = 1.70158f, u = t - 1;
    return 1 + (s + 1) * u * u * u + s * u * u;
  };
  float peak = 0;
  for (int frame = 1; frame <= 18; ++frame) {
    step();
    // The divisor is a float: integer division would give 0 for every frame before the last.
    EXPECT_NEAR(box.localScale().x, outBack(frame / 18.f), 1e-4f) << "frame " << frame;
    EXPECT_FLOAT_EQ(box.localScale().y, box.localScale().x);
    peak = std::max(peak, box.localScale().x);
  }
  EXPECT_GT(peak, 1.05f) << "the pop overshoots";
  EXPECT_FLOAT_EQ(box.localScale().x, 1);

  // A second pop restarts from 0; the tween dies with the modeler's object.
  ASSERT_TRUE(modeler.loadBuildingModel(BuildingType::GoldMine, 1));
  // Five of the 18 frames leave the scale at about 0.87, clearly short of 1. The 20 frames after
  // the destruction exceed the 13 that remain, so a surviving tween would have reached 1.
  stepFrames(5);
  const float midway = box.localScale().x;
  // The container is a child of the modeler's object and would be destroyed with it; detaching it
  // keeps the reference valid for the last check.
  box.setParent(nullptr);
  engine::destroyImmediate(modeler.object());
  stepFrames(20);
  EXPECT_FLOAT_EQ(box.localScale().x, midway);
}

TEST_F(BuildingModels, TheConstructionBarClampsItsValue) {
  struct Row {
    float value;
    float scaleY;
  };
  const Row rows[] = {
      {0, 0.2f},      // empty: the minimum
      {0.5f, 0.6f},   // half way between minimum and maximum
      {1, 1},         // full: the maximum
      {1.5f, 1},      // past full stays at the maximum
      {-1, 0.2f},     // below empty stays at the minimum
  };
  Ref<SceneObject> bar = SceneObject::create("Bar");
  Ref<SceneObject> fill = SceneObject::create("Fill", &bar->transform());
  // A width other than 1 reveals a setter that overwrites the whole scale.
  fill->transform().setLocalScale({3, 1, 1});
  auto& progress = bar->addComponent<BuildingProgressBar>();
  progress.fillTranform = Ref<engine::Transform>(fill->transform());
  // Minimum and maximum height. The value is spread over their difference: 0.5 gives 0.2 + 0.5 x
  // 0.8 = 0.6.
  progress.fill = {0.2f, 1};
  EXPECT_FLOAT_EQ(progress.diffRange(), 0.8f);
  for (const Row& r : rows) {
    progress.setValue(r.value);
    EXPECT_FLOAT_EQ(fill->transform().localScale().y, r.scaleY) << r.value;
    EXPECT_FLOAT_EQ(fill->transform().localScale().x, 3) << "only the height changes";
  }
}

class BuildingAnimation : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    Ref<SceneObject> obj = SceneObject::create("Tower");
    obj->setActive(false);
    skeleton = &obj->addComponent<engine::SkeletonAnimation>();
    // At 60 frames a second the idle lasts 30 frames and the attack 15 at normal speed.
    skeleton->setSkeletonData(engine::SkeletonData::fromJson(
        R"({"skins": {"gold": {}}, "animations": {"idle": {"duration": 0.5}, "shoot": {"duration": 0.25}}})",
        "tower"));
    model = &obj->addComponent<BuildingAnimationModel>();
    model->skeletonAnimation = Ref<engine::SkeletonAnimation>(*skeleton);
    model->animIdle = {"idle", 1};
    // The second number is the playing speed, which becomes the entry's time scale.
    model->animAttack = {"shoot", 2};
    obj->setActive(true);
  }
  // An empty track gives an empty string, so a comparison fails instead of reading through an
  // empty handle.
  std::string playing() const {
    engine::TrackHandle entry = skeleton->state().current(0);
    return entry ? entry->animation() : "";
  }
  // Plain pointers that own nothing; SetUp fills them for each test.
  engine::SkeletonAnimation* skeleton = nullptr;
  BuildingAnimationModel* model = nullptr;
};

TEST_F(BuildingAnimation, AnAttackReturnsToTheIdleUnlessItHasAnAction) {
  model->playAnimIdle();
  // One frame past the idle's 30. A looping entry would report one completed pass, while a
  // restarted one reports 0.
  stepFrames(31);
  EXPECT_EQ(playing(), "idle") << "the idle repeats";
  EXPECT_EQ(skeleton->state().current(0)->completedPasses(), 0) << "as a new entry";

  model->playAnimAttack({});
  EXPECT_FLOAT_EQ(skeleton->state().current(0)->timeScale(), 2);
  stepFrames(8);  // 0.25 s at speed 2 = 7.5 frames
  EXPECT_EQ(playing(), "idle");

  int actions = 0;
  model->playAnimAttack([&] { ++actions; });
  stepFrames(30);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(playing(), "shoot") << "the action decides what comes next";
  EXPECT_EQ(model->currentSkeletonAnimation()->animationName, "shoot");

  // This scales the whole animation state, apart from the time scale of 2 that the attack entry
  // carries.
  model->setTimeScale(0.5f);
  EXPECT_FLOAT_EQ(skeleton->state().timeScale(), 0.5f);
  // Changing the skin also returns to the idle: the attack was still current, and no frame runs
  // before the check.
  model->setSkin("gold");
  EXPECT_EQ(skeleton->skeleton().skin(), "gold");
  EXPECT_EQ(playing(), "idle");
}

TEST_F(BuildingAnimation, AnIdleTheSkeletonLacksIsReportedOnceAndNotRetried) {
  // The attack still exists, so the error arises when it ends after 7.5 frames and the model turns
  // to the idle.
  model->animIdle = {"sleep", 1};
  model->playAnimAttack({});
  stepFrames(8);
  // The message names the scene object, "Tower", not the "tower" given with the skeleton data.
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "'sleep' is not an animation of skeleton 'Tower'"), 1);
  model->animAttack = {"smash", 1};
  int actions = 0;
  model->playAnimAttack([&] { ++actions; });
  EXPECT_EQ(actions, 1) << "a failed start completes at once";
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "'smash'"), 1);
}

}  // namespace
