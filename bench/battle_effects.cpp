// The effect holder of one combatant: onGameFrame over its seven effect types with a decaying
// knockback active (re-applied when it runs out, as hits keep coming), against the same holder with
// nothing active. The clock getters read a clock object through a Ref, as the controller's do, and
// a listener hears every notice, as a combatant rebuilding its speed does. Each reports its heap
// allocations per frame once warm.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "AllocationCounter.h"
#include "battle/BattleSession.h"
#include "battle/EffectBehaviourNonMarker.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneRegistry.h"
#include "engine/text/EnumNames.h"

namespace {

using game::NonMarkerEffectType;

struct BattleClock final : engine::Behaviour {
  float time = 0;
  float deltaTime = 1.f / 60;
};

/// An engine, a clock the session's getters read through a Ref, and one combatant's holder with
/// all seven types made, knockback first with its decay, as a combatant sets it up.
struct Unit {
  Unit() : engine(config()) {
    engine::log::setStderrEnabled(false);
    engine.scenes().createEmpty("Bench");
    clockObject = engine::SceneObject::create("clock");
    clock = &clockObject->addComponent<BattleClock>();
    engine::Ref<BattleClock> self(*clock);
    game::BattleSession::setTimeGetter(
        [self] {
          const BattleClock* c = self.get();
          return c ? c->time : 0.f;
        },
        [self] {
          const BattleClock* c = self.get();
          return c ? c->deltaTime : 0.f;
        });
    unitObject = engine::SceneObject::create("unit");
    holder = &unitObject->addComponent<game::EffectBehaviourNonMarker>();
    holder->init();
    holder->setCallback([this](NonMarkerEffectType, game::EffectAction) { ++notices; });
    holder->initEffectData(NonMarkerEffectType::Knockback).setGrowing(-12);
    holder->initEffectData(NonMarkerEffectType::Invincible);
    for (NonMarkerEffectType type : engine::enumValues<NonMarkerEffectType>()) holder->initEffectData(type);
  }
  static engine::EngineConfig config() {
    engine::EngineConfig c;
    c.testing = true;
    c.seed = 1;
    return c;
  }
  void frame() {
    clock->time += clock->deltaTime;
    holder->onGameFrame();
  }

  engine::Engine engine;
  engine::Ref<engine::SceneObject> clockObject;
  engine::Ref<engine::SceneObject> unitObject;
  BattleClock* clock = nullptr;
  game::EffectBehaviourNonMarker* holder = nullptr;
  std::int64_t notices = 0;
};

void reportAllocations(benchmark::State& state, long long before) {
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(benchAllocations() - before) /
                                                      static_cast<double>(state.iterations()));
}

void BM_EffectHolderFrame(benchmark::State& state) {
  Unit unit;
  auto frame = [&] {
    // A knockback of 10 decays for 50 frames; the next hit lands when it has run out.
    if (!unit.holder->isActivating(NonMarkerEffectType::Knockback))
      unit.holder->applyEffect(NonMarkerEffectType::Knockback, 10, 1);
    unit.frame();
  };
  for (int warm = 0; warm < 100; ++warm) frame();
  const long long before = benchAllocations();
  for (auto _ : state) {
    frame();
    benchmark::ClobberMemory();
  }
  reportAllocations(state, before);
  if (unit.notices < state.iterations()) state.SkipWithError("the knockback was not active every frame");
}
BENCHMARK(BM_EffectHolderFrame);

void BM_EffectHolderIdle(benchmark::State& state) {
  Unit unit;
  for (int warm = 0; warm < 100; ++warm) unit.frame();
  const long long before = benchAllocations();
  for (auto _ : state) {
    unit.frame();
    benchmark::ClobberMemory();
  }
  reportAllocations(state, before);
  if (unit.notices != 0) state.SkipWithError("an idle holder sent a notice");
}
BENCHMARK(BM_EffectHolderIdle);

}  // namespace
