// The effect holders: effects made on first use, the knockback of two hits, notices after the
// marker step, markers shown, kept and remade, gated automatic re-activation, resets, and the
// clock an effect keeps.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/BattleSession.h"
#include "battle/EffectBehaviourHeroPassive.h"
#include "battle/EffectBehaviourNonMarker.h"
#include "battle/Register.h"
#include "battle/Texts.h"
#include "battle/support/BattleFixture.h"
#include "core/ResourceLoader.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/testing/Fixture.h"

namespace game {
namespace {

using enum EffectAction;
using enum NonMarkerEffectType;

template <class T>
using Heard = std::vector<std::pair<T, EffectAction>>;

class EffectHolderTest : public engine::testing::Fixture {
 protected:
  float now = 10;
  float delta = 0;
  engine::Ref<engine::SceneObject> unit;
  Heard<NonMarkerEffectType> heard;

  void SetUp() override {
    Fixture::SetUp();
    BattleSession::setTimeGetter([this] { return now; }, [this] { return delta; });
    unit = engine::SceneObject::create("unit");
  }
  template <class H = EffectBehaviourNonMarker>
  H& makeHolder(Heard<typename H::Type>* listener = nullptr) {
    H& holder = unit->addComponent<H>();
    holder.init();
    if (listener) holder.setCallback([listener](auto type, EffectAction a) { listener->emplace_back(type, a); });
    return holder;
  }
  /// n battle frames of dt each, the time computed rather than summed.
  template <class H>
  void frames(H& holder, int n, float dt) {
    const float start = now;
    for (int i = 1; i <= n; ++i) {
      now = start + static_cast<float>(i) * dt;
      delta = dt;
      holder.onGameFrame();
    }
  }
};

TEST_F(EffectHolderTest, EffectsAreMadeEnabledOnFirstUse) {
  EffectBehaviourNonMarker& holder = makeHolder(&heard);
  // Nothing made yet: queries answer 0, false or none, endings do nothing.
  TimedEffect* found = &holder.initEffectData(Invincible);
  EXPECT_FALSE(holder.tryGetActivatingEffect(MovSpeed, found));
  EXPECT_EQ(found, nullptr);
  EXPECT_FLOAT_EQ(holder.getEffectValue(MovSpeed), 0);
  EXPECT_EQ(holder.getEffectLayerStacked(MovSpeed), 0);
  holder.deactivate(MovSpeed);
  holder.deactivateStackedValue(MovSpeed, 1);
  holder.resetEffectType(MovSpeed);
  EXPECT_EQ(holder.getEffectSingle(MovSpeed), nullptr);

  // What a combatant makes at set-up: a decaying knockback and an invincibility not yet applied.
  TimedEffect& knockback = holder.initEffectData(Knockback).setGrowing(-12);
  EXPECT_EQ(&holder.initEffectData(Knockback), &knockback);
  EXPECT_TRUE(knockback.isEnabled());
  EXPECT_FLOAT_EQ(knockback.growingSpeed(), -12);
  EXPECT_FALSE(holder.isActivating(Invincible));
  EXPECT_EQ(holder.effectCount(), 2u);
  EXPECT_TRUE(heard.empty());

  // A value outside the enumeration gets a detached, disabled effect and no table entry.
  const auto outside = static_cast<NonMarkerEffectType>(42);
  EXPECT_FALSE(holder.applyEffect(outside, 5, 1));
  EXPECT_FALSE(holder.isActivating(outside));
  EXPECT_EQ(holder.effectCount(), 2u);
}

// Two hits with knockback 6 and 10, 0.2 s apart: the second replaces value and end; the value
// then shrinks by 12 per second and runs out after about 0.83 s, with a notice every frame.
TEST_F(EffectHolderTest, KnockbackOfTwoHitsDecaysFromTheSecond) {
  EffectBehaviourNonMarker& holder = makeHolder(&heard);
  holder.initEffectData(Knockback).setGrowing(-12);
  EXPECT_FALSE(holder.applyEffect(Knockback, 0, 1));   // a hit without knockback applies nothing
  EXPECT_FALSE(holder.applyEffect(Knockback, -3, 1));  // a negative one is refused
  EXPECT_TRUE(holder.applyEffect(Knockback, 6, 1));
  frames(holder, 12, 1.f / 60);
  EXPECT_NEAR(holder.getEffectValue(Knockback), 3.6f, 1e-4);

  heard.clear();
  EXPECT_TRUE(holder.applyEffect(Knockback, 10, 1));
  EXPECT_FLOAT_EQ(holder.getEffectValue(Knockback), 10);
  EXPECT_FLOAT_EQ(holder.getEffectSingle(Knockback)->endTime(), now + 1);
  int framesActive = 0;
  while (holder.isActivating(Knockback) && framesActive < 120) {
    frames(holder, 1, 1.f / 60);
    ++framesActive;
  }
  EXPECT_NEAR(framesActive, 50, 1);  // 10 / 12 s
  ASSERT_EQ(heard.size(), static_cast<std::size_t>(framesActive) + 1);
  EXPECT_EQ(heard.front(), std::pair(Knockback, UpdateValue));
  EXPECT_EQ(heard[1], std::pair(Knockback, UpdateValue));
  EXPECT_EQ(heard.back(), std::pair(Knockback, Deactivate));
}

TEST_F(EffectHolderTest, ApplyingARecordLeavesTheCooldownToTheActivation) {
  EffectBehaviourNonMarker& holder = makeHolder();
  EXPECT_TRUE(holder.applyEffect(MovSpeed, EffectStat(EffectStackType::NoStackLonger, 20, 3, 2)));
  EXPECT_FLOAT_EQ(holder.getEffectSingle(MovSpeed)->cooldown(), 2);
  // A refused record is stored but its cooldown is not taken.
  EXPECT_FALSE(holder.applyEffect(MovSpeed, EffectStat(EffectStackType::NoStackLonger, 0, 3, 5)));
  EXPECT_FLOAT_EQ(holder.getEffectSingle(MovSpeed)->cooldown(), 2);
  EXPECT_FLOAT_EQ(holder.getEffectSingle(MovSpeed)->effectStat().cooldown, 5);

  EXPECT_TRUE(holder.applyEffectStackedValue(WeaponAtkSpeed, 4, 5));
  EXPECT_TRUE(holder.applyEffectStackedValue(WeaponAtkSpeed, 4, -1));
  EXPECT_FLOAT_EQ(holder.getEffectValue(WeaponAtkSpeed), 8);
  EXPECT_EQ(holder.getEffectLayerStacked(WeaponAtkSpeed), 2);
  EXPECT_FLOAT_EQ(holder.getEffectSingle(WeaponAtkSpeed)->endTime(), BattleSession::endlessEffectTime);
  holder.deactivateStackedValue(WeaponAtkSpeed, 4);
  EXPECT_FLOAT_EQ(holder.getEffectValue(WeaponAtkSpeed), 4);
  holder.deactivate(WeaponAtkSpeed);
  EXPECT_FALSE(holder.isActivating(WeaponAtkSpeed));
}

// Markers: shown on Activate, kept on UpdateValue, hidden and forgotten on Deactivate, made afresh
// on the next Activate; the listener hears each notice after that step.
TEST_F(EffectHolderTest, MarkerKindShowsKeepsAndRemakesMarkers) {
  engine::Resources::registerTemplate(ResourceLoader::joinPath({Texts::effectMarkerFolder, "Stun"}),
                                      [](engine::SceneObject& root) { root.setName("stun marker"); });
  Heard<HeroPassiveEffectType> passive;
  EffectBehaviourHeroPassive& holder = makeHolder<EffectBehaviourHeroPassive>(&passive);
  std::vector<bool> markerAtNotice;
  holder.setCallback([&](HeroPassiveEffectType type, EffectAction a) {
    passive.emplace_back(type, a);
    markerAtNotice.push_back(holder.mapSkillEffectMarker.contains(type));
  });
  using enum HeroPassiveEffectType;

  holder.applyEffect(Stun, 2, 1);
  const engine::Ref<engine::SceneObject> first = holder.mapSkillEffectMarker.at(Stun);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->transform().parent(), &unit->transform());
  EXPECT_EQ(first->transform().localScale(), engine::Vector3(1, 1, 1));
  holder.applyEffectStackedValue(Stun, 1, 2);
  EXPECT_EQ(holder.mapSkillEffectMarker.at(Stun), first);
  holder.deactivate(Stun);
  EXPECT_FALSE(holder.mapSkillEffectMarker.contains(Stun));
  EXPECT_FALSE(first->activeSelf());
  holder.applyEffect(Stun, 2, 1);
  const engine::Ref<engine::SceneObject> second = holder.mapSkillEffectMarker.at(Stun);
  ASSERT_TRUE(second);
  EXPECT_NE(second->instanceId(), first->instanceId());
  EXPECT_EQ(passive, (Heard<HeroPassiveEffectType>{{Stun, Activate}, {Stun, UpdateValue}, {Stun, Deactivate},
                                                   {Stun, Activate}}));
  EXPECT_EQ(markerAtNotice, (std::vector<bool>{true, true, false, true}));

  // A type whose marker the resources lack works without one.
  EXPECT_TRUE(holder.applyEffect(Burn, 2, 1));
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "Burn"), 1);
  EXPECT_TRUE(holder.isActivating(Burn));
  EXPECT_FALSE(holder.mapSkillEffectMarker.contains(Burn));

  holder.resetAllEffects();
  EXPECT_TRUE(holder.mapSkillEffectMarker.empty());
  EXPECT_FALSE(second->activeSelf());
}

TEST_F(EffectHolderTest, NonMarkerKindShowsNoMarker) {
  EffectBehaviourNonMarker& holder = makeHolder();
  for (NonMarkerEffectType type : engine::enumValues<NonMarkerEffectType>()) holder.applyEffect(type, 1, 1);
  holder.deactivate(MovSpeed);
  EXPECT_TRUE(holder.mapSkillEffectMarker.empty());
  EXPECT_EQ(unit->transform().childCount(), 0);
  EXPECT_EQ(holder.effectCount(), 7u);
}

// Automatic re-activation: the global validator first, then the finished cooldown, the local
// validator last; each later test runs only when the earlier ones pass.
TEST_F(EffectHolderTest, ReactivationIsGatedGlobalFirstLocalLast) {
  struct Case {
    const char* why;
    bool global;
    float cooldown;
    bool local;
    std::vector<std::string> wantAsked;
    bool wantActive;
  };
  const std::vector<Case> cases = {
      {"the holder forbids: the effect is not asked", false, 0, true, {"global"}, false},
      {"a running cooldown: the effect is not asked", true, 5, true, {"global"}, false},
      {"the effect forbids", true, 0, false, {"global", "local"}, false},
      {"all agree: the stored record is applied", true, 0, true, {"global", "local"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    unit = engine::SceneObject::create("unit");
    EffectBehaviourNonMarker& holder = makeHolder();
    std::vector<std::string> asked;
    holder.setGlobalValidate([&] {
      asked.push_back("global");
      return c.global;
    });
    holder.initEffectData(MovSpeed)
        .setEffectStat(EffectStat(EffectStackType::StackValue, 3, 1, c.cooldown), true)
        .setLocalValidator([&] {
          asked.push_back("local");
          return c.local;
        });
    frames(holder, 1, 0.005f);
    EXPECT_EQ(asked, c.wantAsked);
    EXPECT_EQ(holder.isActivating(MovSpeed), c.wantActive);
  }
}

TEST_F(EffectHolderTest, DefaultValidatorsReactivateNothing) {
  EffectBehaviourNonMarker& holder = makeHolder();
  int globalAsked = 0;
  holder.setGlobalValidate([&] {
    ++globalAsked;
    return true;
  });
  holder.initEffectData(MovSpeed).setEffectStat(EffectStat(EffectStackType::StackValue, 3, 1, 0), true);
  holder.initEffectData(Knockback).setEffectStat(EffectStat(EffectStackType::StackValue, 3, 1, 0), true);
  frames(holder, 10, 0.1f);
  EXPECT_EQ(globalAsked, 20);  // once per effect and frame
  EXPECT_FALSE(holder.isActivating(MovSpeed));
  EXPECT_FALSE(holder.isActivating(Knockback));
  holder.setGlobalValidate(nullptr);  // an empty validator is the default, not a fault
  frames(holder, 1, 0.1f);
}

// resetAllEffects ends silently, then tells Deactivate for each type that was active, in the
// enumeration's order, and nothing for the others.
TEST_F(EffectHolderTest, ResetAllEffectsTellsTheActiveOnesInOrder) {
  EffectBehaviourNonMarker& holder = makeHolder(&heard);
  holder.initEffectData(Invincible);
  holder.applyEffect(Knockback, 5, 1);
  holder.applyEffectStackedValue(MovSpeed, 5, 1);
  heard.clear();
  holder.resetAllEffects();
  EXPECT_EQ(heard, (Heard<NonMarkerEffectType>{{MovSpeed, Deactivate}, {Knockback, Deactivate}}));
  EXPECT_EQ(holder.getEffectLayerStacked(MovSpeed), 0);
  EXPECT_FALSE(holder.isActivating(Knockback));
}

// An effect keeps the clock it was made with; a holder nobody steps keeps its effects, and the
// first step after an end that passed meanwhile (a pooled unit's respawn) ends them.
TEST_F(EffectHolderTest, EffectsKeepTheirClockAndWaitForTheirOwnersStep) {
  EffectBehaviourNonMarker& holder = makeHolder(&heard);
  holder.initEffectData(MovSpeed);
  float otherClock = 1000;
  BattleSession::setTimeGetter([&] { return otherClock; }, [] { return 0.f; });
  holder.applyEffect(MovSpeed, 5, 2);
  EXPECT_FLOAT_EQ(holder.getEffectSingle(MovSpeed)->endTime(), 12);

  now = 50;  // away from the battle: nobody steps the holder
  EXPECT_TRUE(holder.isActivating(MovSpeed));
  holder.onGameFrame();
  EXPECT_EQ(heard.back(), std::pair(MovSpeed, Deactivate));
}

TEST_F(EffectHolderTest, TemplateGivesAnEmptyNonMarkerHolder) {
  registerBattle();
  const auto holderTemplate = ResourceLoader::getTemplateEffectBehaviourNonMarker();
  ASSERT_TRUE(holderTemplate);
  engine::Ref<EffectBehaviourNonMarker> holder = engine::instantiate(holderTemplate, &unit->transform());
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->effectCount(), 0u);
  EXPECT_TRUE(holder->applyEffect(Invincible, 1, 3));

  // Every marker of the marker-showing kinds has a template.
  unit->addComponent<EffectBehaviourHeroPassive>().applyEffect(HeroPassiveEffectType::Freeze, 1, 1);
  EXPECT_TRUE(log().unclaimed().empty());
}

// On the real battle clock: the effect's getters read the controller through a Ref, so once the
// battle is gone the effect reads time 0 and stands still instead of reaching a destroyed controller.
class EffectHolderInBattleTest : public testing::BattleFixture {};

TEST_F(EffectHolderInBattleTest, EffectsFollowTheBattleClockAndStandStillWithoutIt) {
  BattleController& controller = startBattle();
  engine::Ref<engine::SceneObject> unit = engine::SceneObject::create("unit");
  EffectBehaviourNonMarker& holder = unit->addComponent<EffectBehaviourNonMarker>();
  holder.init();
  holder.initEffectData(Knockback).setGrowing(-12);
  stepFrames(6);
  holder.applyEffect(Knockback, 10, 1);
  EXPECT_FLOAT_EQ(holder.getEffectSingle(Knockback)->endTime(), controller.time + 1);
  stepFrames(6);
  holder.onGameFrame();
  EXPECT_NEAR(holder.getEffectValue(Knockback), 10 - 12 * controller.deltaTime, 1e-4);

  engine::destroyImmediate(controller.object());
  const float left = holder.getEffectValue(Knockback);
  holder.onGameFrame();
  EXPECT_FLOAT_EQ(holder.getEffectValue(Knockback), left);
  EXPECT_TRUE(holder.isActivating(Knockback));
}

}  // namespace
}  // namespace game
