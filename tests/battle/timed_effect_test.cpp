// TimedEffect: the four stacking rules, decay and expiry frame by frame, cooldowns, layers, the
// follow-up effect and the skill action; EffectStat's setters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleSession.h"
#include "battle/TimedEffect.h"
#include "battle/units/HeroSkillAction.h"
#include "engine/core/Object.h"
#include "engine/testing/Fixture.h"

namespace game {
namespace {

using enum EffectAction;
using Notices = std::vector<EffectAction>;

/// One activation on an effect in a given state. The stored record's cooldown is 3, so an applied
/// activation restarts it and a refused one leaves it at 0. The clock reads 10.
struct RuleCase {
  const char* why;
  float startValue;  // 0: inactive; else active with this value, one layer
  float startEnd;
  bool disabled;
  float value;
  float endOrDuration;
  bool applied;
  float wantValue;
  float wantEnd;
  int wantLayers;
  Notices wantNotices;
};

/// An effect on a battle clock the test moves by hand, recording its notices.
class TimedEffectTest : public engine::testing::Fixture {
 protected:
  float now = 10;
  float delta = 0;
  Notices heard;
  TimedEffect effect{[this] { return now; }, [this] { return delta; }};

  void SetUp() override {
    Fixture::SetUp();
    effect.setEnabled(true).setActivationCallback([this](EffectAction a) { heard.push_back(a); });
    heard.clear();
  }
  /// n battle frames of dt each; the time is computed, not summed, so it stays exact.
  void frames(int n, float dt) {
    const float start = now;
    for (int i = 1; i <= n; ++i) {
      now = start + static_cast<float>(i) * dt;
      delta = dt;
      effect.onFrame();
    }
  }
  void runRule(EffectStackType rule, const std::vector<RuleCase>& cases);
};

// ---- Stacking rules -----------------------------------------------------------------------------


void TimedEffectTest::runRule(EffectStackType rule, const std::vector<RuleCase>& cases) {
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.why);
    effect.setEnabled(true);
    effect.reset();
    effect.setEffectStat(EffectStat(rule, 1, 1, 3), false);
    if (c.startValue > 0) effect.activateNoStackShorter(c.startValue, c.startEnd);
    if (c.disabled) effect.setEnabled(false);
    effect.setCooldown(0);
    heard.clear();
    bool applied = false;
    switch (rule) {
      case EffectStackType::NoStackLonger: applied = effect.activateNoStackLonger(c.value, c.endOrDuration); break;
      case EffectStackType::NoStackShorter: applied = effect.activateNoStackShorter(c.value, c.endOrDuration); break;
      case EffectStackType::StackValue: applied = effect.activateStackedValue(c.value, c.endOrDuration); break;
      case EffectStackType::StackTime: applied = effect.activateStackedTime(c.value, c.endOrDuration); break;
    }
    EXPECT_EQ(applied, c.applied);
    EXPECT_FLOAT_EQ(effect.value(), c.wantValue);
    EXPECT_FLOAT_EQ(effect.endTime(), c.wantEnd);
    EXPECT_EQ(effect.stackedLayers(), c.wantLayers);
    EXPECT_EQ(heard, c.wantNotices);
    EXPECT_FLOAT_EQ(effect.cooldown(), c.applied ? 3.f : 0.f);
  }
}

// Refusals shared by every rule: they must change nothing and say nothing.
std::vector<RuleCase> refusals(float arg) {
  return {
      {"value 0 is no activation", 0, 0, false, 0, arg, false, 0, 0, 0, {}},
      {"a negative value is refused", 0, 0, false, -2, arg, false, 0, 0, 0, {}},
      {"a disabled effect refuses (disabling ended the running one)", 8, 15, true, 5, arg, false, 0, 0, 0, {}},
  };
}

std::vector<RuleCase> with(std::vector<RuleCase> cases, float refusalArg) {
  for (RuleCase& r : refusals(refusalArg)) cases.push_back(r);
  return cases;
}

TEST_F(TimedEffectTest, NoStackLongerReplacesOnlyWithALaterEnd) {
  runRule(EffectStackType::NoStackLonger,
          with({
                   {"an inactive effect starts", 0, 0, false, 5, 12, true, 5, 12, 1, {Activate}},
                   {"an equal end is not later", 8, 15, false, 5, 15, false, 8, 15, 1, {}},
                   {"an earlier end is refused", 8, 15, false, 9, 14, false, 8, 15, 1, {}},
                   {"a later end replaces a larger value with a smaller one", 8, 15, false, 2, 16, true, 2, 16, 1,
                    {UpdateValue}},
               },
               12));
}

TEST_F(TimedEffectTest, NoStackShorterReplacesOnlyWithAnEarlierEnd) {
  runRule(EffectStackType::NoStackShorter,
          with({
                   {"no end set: an inactive effect starts", 0, 0, false, 5, 20, true, 5, 20, 1, {Activate}},
                   {"an earlier end replaces", 8, 15, false, 5, 14, true, 5, 14, 1, {UpdateValue}},
                   {"an equal end is not earlier", 8, 15, false, 5, 15, false, 8, 15, 1, {}},
                   {"a later end is refused", 8, 15, false, 5, 16, false, 8, 15, 1, {}},
               },
               12));
}

TEST_F(TimedEffectTest, StackValueAddsValueAndLayerAndTakesTheNewEnd) {
  runRule(EffectStackType::StackValue,
          with({
                   {"an inactive effect starts", 0, 0, false, 5, 12, true, 5, 12, 1, {Activate}},
                   {"an earlier end is taken too", 8, 15, false, 5, 11, true, 13, 11, 2, {UpdateValue}},
                   {"an equal end still stacks", 8, 15, false, 5, 15, true, 13, 15, 2, {UpdateValue}},
               },
               12));
}

TEST_F(TimedEffectTest, StackTimeAddsTheDurationToTheTimeLeft) {
  runRule(EffectStackType::StackTime,
          with({
                   {"an inactive effect runs the duration from now", 0, 0, false, 5, 4, true, 5, 14, 1, {Activate}},
                   {"an active one gains the duration; the larger value stays", 8, 15, false, 5, 4, true, 8, 19, 1,
                    {UpdateValue}},
                   {"a larger value is taken", 3, 15, false, 5, 4, true, 5, 19, 1, {UpdateValue}},
                   {"an end already passed counts from now", 8, 9, false, 5, 4, true, 8, 14, 1, {UpdateValue}},
                   {"a negative duration shortens the effect", 8, 15, false, 5, -2, true, 8, 13, 1, {UpdateValue}},
               },
               4));
}

// activate() reads the stored record: the end time from its duration on the effect's clock.
TEST_F(TimedEffectTest, ActivateAppliesTheStoredRecordByItsRule) {
  struct Case {
    const char* why;
    EffectStat stat;
    bool applied;
    float wantEnd;
  };
  const std::vector<Case> cases = {
      {"duration from now", {EffectStackType::NoStackLonger, 2, 3, 0}, true, 13},
      {"a negative duration never ends", {EffectStackType::NoStackShorter, 2, -1, 0}, true,
       BattleSession::endlessEffectTime},
      {"stacked value takes its end from the duration", {EffectStackType::StackValue, 2, 1, 0}, true, 11},
      {"stacked time adds the duration itself, at any battle time", {EffectStackType::StackTime, 2, 5, 0}, true, 15},
      {"a stack type outside the four rules is refused", {static_cast<EffectStackType>(4), 2, 1, 0}, false, 0},
      {"a negative stack type is refused", {static_cast<EffectStackType>(-1), 2, 1, 0}, false, 0},
      {"a zero-filled record has no value to apply", {}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    effect.reset();
    effect.setEffectStat(c.stat, false);
    EXPECT_EQ(effect.activate(), c.applied);
    EXPECT_FLOAT_EQ(effect.endTime(), c.wantEnd);
  }
}

// ---- Decay and expiry ---------------------------------------------------------------------------

// A knockback shrinking by 12 per second over 1 s: strength 6 runs out after 0.5 s, strength 20
// after 1 s with 8 left. Frames of 1/8 s keep the arithmetic exact.
TEST_F(TimedEffectTest, DecayingEffectEndsAtItsEndOrWhenItsValueRunsOut) {
  constexpr float dt = 0.125f;
  effect.setGrowing(-12);

  effect.activateNoStackLonger(6, now + 1);
  frames(3, dt);
  EXPECT_FLOAT_EQ(effect.value(), 1.5f);
  frames(1, dt);
  EXPECT_FALSE(effect.isActivating());
  EXPECT_EQ(heard, (Notices{Activate, UpdateValue, UpdateValue, UpdateValue, Deactivate}));

  heard.clear();
  effect.activateNoStackLonger(20, now + 1);
  frames(8, dt);  // the battle time now equals the end: still active, shrunk to 8
  EXPECT_FLOAT_EQ(effect.value(), 8);
  frames(1, dt);  // the frame after the end: expired, no growth first
  EXPECT_FALSE(effect.isActivating());
  EXPECT_FLOAT_EQ(effect.endTime(), 0);
  EXPECT_EQ(heard.size(), 10u);
  EXPECT_EQ(heard.back(), Deactivate);
}

TEST_F(TimedEffectTest, ActiveAtItsEndTimeAndSilentWithoutGrowth) {
  effect.activateNoStackLonger(4, now + 0.5f);
  frames(4, 0.125f);
  EXPECT_TRUE(effect.isActivating());
  EXPECT_EQ(heard, Notices{Activate});
  frames(1, 0.125f);
  EXPECT_EQ(heard, (Notices{Activate, Deactivate}));
}

// An owner that stops stepping (a pooled unit) keeps the effect; the first step after an end that
// passed meanwhile ends it.
TEST_F(TimedEffectTest, UnsteppedEffectEndsAtItsFirstStepAfterTheEnd) {
  effect.activateNoStackLonger(4, now + 1);
  now += 30;
  EXPECT_TRUE(effect.isActivating());
  frames(1, 0.125f);
  EXPECT_EQ(heard, (Notices{Activate, Deactivate}));
}

TEST_F(TimedEffectTest, CooldownCountsDownUnclampedAndDirectActivationsIgnoreIt) {
  effect.setEffectStat({EffectStackType::StackValue, 1, 0.25f, 0.3f}, true);
  EXPECT_FLOAT_EQ(effect.cooldown(), 0.3f);
  frames(2, 0.125f);  // counts while inactive
  EXPECT_NEAR(effect.cooldown(), 0.05f, 1e-6);
  EXPECT_TRUE(effect.activate());  // a direct activation does not wait for it, and restarts it
  EXPECT_FLOAT_EQ(effect.cooldown(), 0.3f);
  frames(3, 0.125f);  // counts while active
  EXPECT_NEAR(effect.cooldown(), -0.075f, 1e-6);
  frames(2, 0.125f);  // below 0: no more counting
  EXPECT_NEAR(effect.cooldown(), -0.075f, 1e-6);
  EXPECT_TRUE(effect.isCooldownFinished());
}

// ---- Layers and endings -------------------------------------------------------------------------

TEST_F(TimedEffectTest, StackedLayersComeAndGo) {
  for (int i = 0; i < 3; ++i) effect.activateStackedValue(5, now + 1 + static_cast<float>(i));
  EXPECT_FLOAT_EQ(effect.value(), 15);
  EXPECT_EQ(effect.stackedLayers(), 3);
  EXPECT_FLOAT_EQ(effect.endTime(), now + 3);

  heard.clear();
  effect.deactivateStackedValue(5);
  EXPECT_FLOAT_EQ(effect.value(), 10);
  EXPECT_EQ(effect.stackedLayers(), 2);
  EXPECT_FLOAT_EQ(effect.endTime(), now + 3);
  effect.deactivateStackedValue(0);  // refused
  effect.deactivateStackedValue(10);
  EXPECT_FALSE(effect.isActivating());
  EXPECT_EQ(effect.stackedLayers(), 1);
  EXPECT_EQ(heard, (Notices{UpdateValue, Deactivate}));

  // An expired stack keeps its other layers, and the next stacked activation counts on from them.
  effect.reset();
  for (int i = 0; i < 3; ++i) effect.activateStackedValue(5, now + 1);
  frames(1, 2);
  EXPECT_EQ(effect.stackedLayers(), 2);
  effect.activateStackedValue(5, now + 1);
  EXPECT_EQ(effect.stackedLayers(), 3);
  EXPECT_FLOAT_EQ(effect.value(), 5);
}

TEST_F(TimedEffectTest, EndingsTellDeactivateEvenWhenInactive) {
  effect.deactivate();
  effect.deactivateStackedValue(1);
  effect.setEnabled(false);
  EXPECT_EQ(heard, (Notices{Deactivate, Deactivate, Deactivate}));
  EXPECT_EQ(effect.stackedLayers(), 0);

  // reset is silent and keeps cooldown, flag and record.
  effect.setEnabled(true).setEffectStat({EffectStackType::NoStackLonger, 2, 1, 4}, true);
  effect.activate();
  heard.clear();
  effect.reset();
  EXPECT_TRUE(heard.empty());
  EXPECT_FLOAT_EQ(effect.value(), 0);
  EXPECT_EQ(effect.stackedLayers(), 0);
  EXPECT_FLOAT_EQ(effect.cooldown(), 4);
  EXPECT_TRUE(effect.isEnabled());
  EXPECT_FLOAT_EQ(effect.effectStat().value, 2);
}

TEST_F(TimedEffectTest, DisabledEffectIgnoresSettersButCountsAnAddedCooldown) {
  effect.setEffectStat({EffectStackType::NoStackLonger, 2, 5, 4}, true);
  effect.activate();
  effect.setEnabled(false);
  EXPECT_FLOAT_EQ(effect.cooldown(), 0);
  EXPECT_FLOAT_EQ(effect.endTime(), 0);

  effect.setCooldown(2).updateEndTime(30).setEffectStat({EffectStackType::NoStackLonger, 2, 5, 9}, true);
  EXPECT_FLOAT_EQ(effect.cooldown(), 0);
  EXPECT_FLOAT_EQ(effect.endTime(), 0);
  effect.updateCooldown(0.5f);
  frames(2, 0.125f);
  EXPECT_FLOAT_EQ(effect.cooldown(), 0.25f);

  // updateEndTime needs an enabled, active effect.
  effect.setEnabled(true).updateEndTime(30);
  EXPECT_FLOAT_EQ(effect.endTime(), 0);
  effect.activate();
  effect.updateEndTime(30);
  EXPECT_FLOAT_EQ(effect.endTime(), 30);
}

// A listener that re-activates inside the Deactivate notice finds the effect already ended and
// keeps the layer of its own activation.
TEST_F(TimedEffectTest, ListenerSeesTheNewStateAndMayReactivate) {
  effect.activateNoStackLonger(3, now + 1);
  bool again = true;
  effect.setActivationCallback([&](EffectAction a) {
    heard.push_back(a);
    EXPECT_EQ(effect.isActivating(), a != Deactivate);
    if (a == Deactivate && again) {
      again = false;
      effect.activateNoStackLonger(2, now + 1);
    }
  });
  heard.clear();
  effect.deactivate();
  EXPECT_EQ(heard, (Notices{Deactivate, Activate}));
  EXPECT_EQ(effect.stackedLayers(), 1);
  EXPECT_FLOAT_EQ(effect.value(), 2);
}

// ---- Follow-up effect and skill action ----------------------------------------------------------

TEST_F(TimedEffectTest, FollowUpStartsOnlyWhenTheEffectRunsOut) {
  auto next = std::make_shared<TimedEffect>([this] { return now; }, [this] { return delta; });
  next->setEnabled(true).setEffectStat({EffectStackType::NoStackLonger, 7, 2, 0}, false);
  bool allowed = true;
  effect.append(TimedEffectGate(next).setActivationValidator([&] { return allowed; }));

  struct Case {
    const char* why;
    float growth;
    int frames;  // until it ends; 0: ended by deactivate

    bool allowed;
    bool wantStarted;
  };
  const std::vector<Case> cases = {
      {"expiry by time starts it", 0, 5, true, true},
      {"a value shrunk to 0 starts it", -100, 1, true, true},
      {"the gate's validator may forbid it", 0, 5, false, false},
      {"deactivate does not start it", 0, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    next->reset();
    allowed = c.allowed;
    effect.setGrowing(c.growth).activateNoStackLonger(3, now + 0.5f);
    if (c.frames == 0)
      effect.deactivate();
    else
      frames(c.frames, 0.125f);
    EXPECT_FALSE(effect.isActivating());
    EXPECT_EQ(next->isActivating(), c.wantStarted);
    if (c.wantStarted) {
      EXPECT_FLOAT_EQ(next->endTime(), now + 2);
    }
  }
}

struct CountingSkill : HeroSkillAction {
  int runs = 0;
  void runSkill() override { ++runs; }
};

TEST_F(TimedEffectTest, SkillActionRunsBeforeTheNoticeOfEachActivation) {
  engine::Ref<engine::SceneObject> caster = engine::SceneObject::create("caster");
  CountingSkill& skill = caster->addComponent<CountingSkill>();
  const engine::Ref<CountingSkill> held(skill);
  std::vector<int> runsAtNotice;
  effect.setEffectAction(skill).setActivationCallback(
      [&](EffectAction) { runsAtNotice.push_back(held ? held->runs : -1); });

  effect.activateStackedValue(1, now + 1);
  effect.activateStackedTime(1, 1);
  effect.activateNoStackLonger(1, now + 1);  // refused: not later
  effect.deactivate();
  EXPECT_EQ(runsAtNotice, (std::vector<int>{1, 2, 2}));

  // Once the action's object is gone, activations go on without it.
  engine::destroyImmediate(*caster);
  EXPECT_TRUE(effect.activateStackedValue(1, now + 1));
  EXPECT_EQ(runsAtNotice, (std::vector<int>{1, 2, 2, -1}));
}

// ---- EffectStat ---------------------------------------------------------------------------------

TEST(EffectStatTest, SettersChangeTheRecordAndReturnChangedCopies) {
  constexpr EffectStat zero{};
  static_assert(zero == EffectStat(EffectStackType::NoStackLonger, 0, 0, 0));

  EffectStat base(EffectStackType::StackTime, 1, 2, 3);
  EffectStat chained = base.setValue(4).setDuration(5).setCooldown(6);
  // The first setter changed base; the later ones changed only the copies.
  EXPECT_EQ(base, EffectStat(EffectStackType::StackTime, 4, 2, 3));
  EXPECT_EQ(chained, EffectStat(EffectStackType::StackTime, 4, 5, 6));

  EffectStat copy = chained.clone();
  copy.setValue(9);
  EXPECT_FLOAT_EQ(chained.value, 4);
}

}  // namespace
}  // namespace game
