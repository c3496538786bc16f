// One hit: the damage rule and its cache, the life's clamping and actions, the hit order inside
// takeDamage, maximum-hp rebuilds and the hp bar.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/DamageData.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/support/UnitFakes.h"
#include "ui/ISlider.h"

namespace {

using namespace game;
using game::testing::battleJournal;
using game::testing::TestUnit;
using game::testing::UnitFixture;
using game::testing::UnitSpec;

TEST(DamageDataTest, FactorsMultiplyInOrderAndTheResultIsCachedUntilASetter) {
  struct Row {
    const char* why;
    // The buffs are fractions added to 1, while multiplier is used as it stands. In the first row
    // that gives 100 x 1.2 x 1.5 x 0.9 = 162, and without the crit's 1.5 it gives 108.
    float base, buffSelf, buffCrit, buffTarget, multiplier;
    bool crit;
    float expected;
  };
  const Row rows[] = {
      {"every factor: 100 x 1.2 x 1.5 x 0.9", 100, 0.2f, 0.5f, -0.1f, 1, true, 162},
      {"crit buff ignored without a crit", 100, 0.2f, 0.5f, -0.1f, 1, false, 108},
      {"the plain factor", 50, 0, 0, 0, 3, false, 150},
      {"a target factor of -1 cancels the hit", 100, 0, 0, -1, 1, false, 0},
  };
  for (const Row& r : rows) {
    DamageData hit = DamageData::make(r.base);
    hit.updateBuffSelf(r.buffSelf).updateBuffCrit(r.buffCrit).updateBuffTarget(r.buffTarget);
    hit.setMultiplier(r.multiplier).setIsCritical(r.crit);
    EXPECT_NEAR(hit.damage().toValueFloat(), r.expected, 1e-3f) << r.why;
    // Cloned after the result was read, so the copy has to give the same number whether it carries
    // the cache or computes afresh.
    DamageData copy = hit.clone();
    EXPECT_NEAR(copy.damage().toValueFloat(), r.expected, 1e-3f) << r.why << " (clone)";
  }

  DamageData hit = DamageData::make(10.f);
  EXPECT_FLOAT_EQ(hit.damage().toValueFloat(), 10);
  // Comparing addresses works because damage() returns a reference to a stored value; a result
  // returned by value would have no lasting address to compare.
  const BigNumber* cached = &hit.damage();
  EXPECT_EQ(&hit.damage(), cached);
  hit.updateBuffSelf(5, 1);  // base + 5, self + 1: 15 x 2
  EXPECT_FLOAT_EQ(hit.damage().toValueFloat(), 30);
  // Buffs add up over calls: the base is now 10 + 5 - 20 = -5 and the self factor is still 2, so
  // the result is -10. It is not clamped at 0 here, which is what lets a strong defence turn a hit
  // into healing.
  hit.updateBuffTarget(-20, 0);  // a defence above the base leaves a negative base
  EXPECT_FLOAT_EQ(hit.damage().toValueFloat(), -10);
}

class DamageTest : public UnitFixture {};

TEST_F(DamageTest, AHitRunsHpChangeDeathThenTheOwnersReaction) {
  TestUnit& target = makeUnit(UnitSpec("target").hp(5));
  LifeBigNumber& life = *target.life();
  life.setOnHpChanged([] { battleJournal().push_back("hpChanged"); });
  // Drops whatever set-up wrote, so the journal holds this hit alone.
  battleJournal().clear();

  target.damageableModule()->takeDamage(nullptr, DamageData::make(8.f), nullptr);
  EXPECT_EQ(battleJournal(), (std::vector<std::string>{"hpChanged", "target.die", "target.received"}));
  EXPECT_TRUE(life.hp().isZero());
  EXPECT_EQ(life.hpPercent(), 0);
  EXPECT_EQ(target.model()->calls.back(), "die");

  battleJournal().clear();
  target.damageableModule()->takeDamage(nullptr, DamageData::make(1.f), nullptr);
  EXPECT_TRUE(battleJournal().empty()) << "a dead life takes no hits";

  life.healHp(BigNumber(2));
  EXPECT_TRUE(life.isAlive()) << "its shorthands still bring it back";
  // The hit was the first death. This clamps to 0 for the second, and the reduction below,
  // starting from 0, ends at 0 again for the third.
  life.setHp(BigNumber(-1));
  life.reduceHp(BigNumber(1));
  EXPECT_EQ(target.deaths, 3) << "the death action runs at every setHp that ends at 0";
}

TEST_F(DamageTest, ANegativeHitHealsUpToTheMaximum) {
  TestUnit& target = makeUnit(UnitSpec().hp(100).defense(30));
  LifeBigNumber& life = *target.life();
  life.setHp(BigNumber(90));
  DamageData hit = DamageData::make(10.f);
  const BuffValue receiving = target.damageableModule()->buildReceivingDamageBuff(nullptr);
  EXPECT_EQ(receiving, BuffValue(-30, 0));
  // The defence joins the hit as a flat amount: 10 - 30 = -20. Taking -20 from 90 hp would give
  // 110, which the maximum cuts to 100.
  hit.updateBuffTarget(receiving.value, receiving.percent);
  target.damageableModule()->takeDamage(nullptr, hit, nullptr);
  EXPECT_EQ(life.hp(), BigNumber(100));
  EXPECT_EQ(life.hpPercent(), 1);
}

TEST_F(DamageTest, SpawnMakesTheLifeFullAndMaxHpRebuildsKeepTheShare) {
  TestUnit& unit = makeUnit(UnitSpec().hp(100));
  LifeBigNumber& life = *unit.life();
  EXPECT_EQ(life.hp(), BigNumber(100));
  EXPECT_EQ(life.hpPercent(), 1);
  EXPECT_FALSE(std::isnan(life.hp().num)) << "the first spawn's hp over 0 is overwritten";

  life.setHp(BigNumber(50));
  unit.dynamicMaxHp = 1;  // 100 x (1 + 1)
  // Setting dynamicMaxHp changes nothing until this rebuild reads it. The share 50 / 100 is then
  // kept, so 200 maximum hp leaves 100 hp.
  unit.rebuildLifeStatSet(DamageableStatType::MaxHp);
  EXPECT_EQ(life.maxHp(), BigNumber(200));
  EXPECT_EQ(life.hp(), BigNumber(100));
  EXPECT_FLOAT_EQ(life.hpPercent(), 0.5f);

  unit.setData(assetOf(UnitSpec().hp(100)));
  EXPECT_EQ(life.maxHp(), BigNumber(200)) << "a spawn reads the dynamic buffs again";
  EXPECT_EQ(life.hp(), BigNumber(200));
}

struct FakeSlider : engine::Behaviour, ISlider {
  // Starts outside the 0 to 1 range of a share, so a slider that was never written cannot pass for
  // one that was.
  float value = -1;
  void setValue(float v) override { value = v; }
  float getValue() const override { return value; }
};

class HpBarTest : public UnitFixture {
 protected:
  // Each call replaces holder and slider, so they belong to the newest bar. The fields are set
  // before init, which starts the bar at full.
  HpBar& makeBar(bool hideOnFull, bool tweening) {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::create("Bar");
    holder = engine::SceneObject::create("Slider", &root->transform());
    slider = &holder->addComponent<FakeSlider>();
    HpBar& bar = root->addComponent<HpBar>();
    bar.sliderHolder = holder;
    bar.hideOnFull = hideOnFull;
    bar.tweeningValue = tweening;
    bar.init(1);
    return bar;
  }
  engine::Ref<engine::SceneObject> holder;
  FakeSlider* slider = nullptr;
};

TEST_F(HpBarTest, HideOnFullShowsTheBarOnlyWhileHurtAndAlive) {
  struct Row {
    bool hideOnFull;
    float value;
    bool shown;
    const char* why;
  };
  const Row rows[] = {
      {true, 1, false, "full: hidden"},
      {true, 0.99f, true, "hurt: shown"},
      {true, 0, false, "dead: hidden"},
      {false, 1, true, "without hideOnFull always shown"},
      {false, 0, true, "even at 0"},
  };
  for (const Row& r : rows) {
    HpBar& bar = makeBar(r.hideOnFull, false);
    // Starts in the opposite state, so the row passes only if setValue itself switches the holder.
    holder->setActive(!r.shown);
    bar.setValue(r.value);
    EXPECT_EQ(holder->activeSelf(), r.shown) << r.why;
    if (r.shown) {
      EXPECT_FLOAT_EQ(slider->value, r.value) << r.why;
    }
  }
}

TEST_F(HpBarTest, TheLifeDrawsItsShareOnItsBar) {
  // Spawning is held back so that the bar is attached before setData fills the life and draws it.
  TestUnit& unit = makeUnit(UnitSpec("unit").hp(100).spawn(false));
  unit.getComponent<LifeBigNumber>()->hpBar = engine::Ref<HpBar>(makeBar(true, false));
  unit.setData(assetOf(UnitSpec().hp(100)));
  EXPECT_FLOAT_EQ(slider->value, 1);
  EXPECT_FALSE(holder->activeSelf()) << "full, hidden";
  unit.life()->reduceHp(BigNumber(25));
  EXPECT_FLOAT_EQ(slider->value, 0.75f);
  EXPECT_TRUE(holder->activeSelf());
}

TEST_F(HpBarTest, ATweenRestartsFromTheSlidersValue) {
  HpBar& bar = makeBar(false, true);
  bar.setValue(0.5f);
  // The slide is linear over 18 frames, 0.3 s at 60 per second, so 7 frames bring it to about 1 -
  // 0.5 x 7 / 18 = 0.806.
  stepFrames(7);  // part of the 0.3 s slide from 1 to 0.5
  const float midway = slider->value;
  EXPECT_LT(midway, 1);
  EXPECT_GT(midway, 0.5f);
  bar.setValue(0.2f);
  step();
  // A new slide takes its full 18 frames however short the distance, so one frame covers 1/18 of
  // what is left, about 0.034 here.
  EXPECT_NEAR(slider->value, midway + (0.2f - midway) / 18, 1e-4f) << "from the slider's value, not from 1 or 0.5";
  // With the step above this makes 18 frames, exactly the length of the second slide.
  stepFrames(17);
  EXPECT_FLOAT_EQ(slider->value, 0.2f) << "the first tween was stopped and the second ended";
  // Further frames must not move the slider once the slide has ended.
  stepFrames(10);
  EXPECT_FLOAT_EQ(slider->value, 0.2f);
}

}  // namespace
