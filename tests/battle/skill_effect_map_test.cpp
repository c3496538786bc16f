// SkillEffectMap: the combined figures of its enabled effects, refreshed only by its own
// activations, unknown ids, a second effect under one id, and the callbacks it never calls.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/SkillEffectMap.h"
#include "battle/TimedEffect.h"
#include "engine/testing/Fixture.h"

namespace game {
namespace {

class SkillEffectMapTest : public engine::testing::Fixture {
 protected:
  float now = 10;
  float delta = 0;
  SkillEffectMap<int> map;

  std::shared_ptr<TimedEffect> effect(bool enabled = true) {
    auto e = std::make_shared<TimedEffect>([this] { return now; }, [this] { return delta; });
    e->setEnabled(enabled);
    return e;
  }
};

TEST_F(SkillEffectMapTest, FiguresComeFromTheEnabledEffectsAtEachActivation) {
  auto a = effect();
  auto b = effect();
  map.addEffect(1, a);
  map.addEffect(2, b);
  map.activateSkillValidatedLonger(1, 3, 12).activateSkillStackedValue(2, 5, 10).activateSkillStackedValue(2, 1, 10);
  EXPECT_FLOAT_EQ(map.getEffectValue(), 6);
  EXPECT_FLOAT_EQ(map.endTime(), 12);
  EXPECT_EQ(map.layerStacked(), 3);
  EXPECT_TRUE(map.isEnabled());
  EXPECT_TRUE(map.isActivating());

  // A refused activation still refreshes: b, now disabled, counts for nothing.
  b->setEnabled(false);
  map.activateSkillStackedTime(2, 4, 1);
  EXPECT_FLOAT_EQ(map.getEffectValue(), 3);
  EXPECT_EQ(map.layerStacked(), 1);

  // Expiry shows only at the next activation through the map.
  now = 20;
  a->onFrame();
  EXPECT_FALSE(a->isActivating());
  EXPECT_FLOAT_EQ(map.getEffectValue(), 3);
  map.activateSkillStackedTime(1, 2, 4);
  EXPECT_FLOAT_EQ(map.getEffectValue(), 2);
  EXPECT_FLOAT_EQ(map.endTime(), 24);
}

TEST_F(SkillEffectMapTest, DisabledOnlyEffectReadsZero) {
  map.addEffect(7, effect(false));
  map.activateSkillStackedValue(7, 5, 12);
  EXPECT_FALSE(map.isEnabled());
  EXPECT_FLOAT_EQ(map.getEffectValue(), 0);
  // An enabled effect that is not active still makes the map enabled.
  map.addEffect(8, effect());
  map.activateSkillStackedValue(8, 0, 12);
  EXPECT_TRUE(map.isEnabled());
  EXPECT_FALSE(map.isActivating());
}

TEST_F(SkillEffectMapTest, UnknownIdsAndRepeatedIdsChangeNothing) {
  auto first = effect();
  map.addEffect(1, first);
  map.activateSkillStackedValue(1, 2, 12);
  map.activateSkillStackedValue(99, 50, 40);
  EXPECT_FLOAT_EQ(map.getEffectValue(), 2);
  EXPECT_FALSE(map.hasSkillEffectSingle(99));
  EXPECT_EQ(map.getSkillEffectSingle(99), nullptr);

  // A second effect under a held id is not taken, and keeps its own callback.
  auto second = effect();
  std::vector<EffectAction> heardBySecond;
  second->setActivationCallback([&](EffectAction a) { heardBySecond.push_back(a); });
  map.addEffect(1, second);
  map.addEffect(2, nullptr);
  EXPECT_EQ(map.map().size(), 1u);
  EXPECT_EQ(map.getSkillEffectSingle(1), first.get());
  second->activateStackedValue(1, 12);
  EXPECT_EQ(heardBySecond, std::vector<EffectAction>{EffectAction::Activate});
}

TEST_F(SkillEffectMapTest, StoredCallbacksAreNeverCalled) {
  int calls = 0;
  std::vector<EffectAction> heard;
  auto e = effect();
  e->setActivationCallback([&](EffectAction a) { heard.push_back(a); });
  map.addEffect(1, e);  // the map's own handler replaces the effect's callback
  map.setOnActivateCallback([&] { ++calls; }).setOnDeactivateCallback([&] { ++calls; });
  map.activateSkillStackedValue(1, 2, 11);
  e->deactivate();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game
