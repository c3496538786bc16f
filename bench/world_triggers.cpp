// Trigger step cost: a ring of static circles crossed by moving ones, on the grid and brute force.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/StaticRegistry.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/TriggerWorld.h"

using namespace engine;

namespace {

// Builds a ring of static circles with trigger circles sliding along it, and times the trigger
// world's step alone rather than a whole engine step. The constructor lays out the objects,
// precomputes the mover positions and takes one step, so the first contacts are found before
// timing starts. The run function then steps the same world in a loop, and its flags choose brute
// force or not, and which transforms move. Setup and teardown both reset the static registry, so
// one run leaves nothing there for the next.
struct Scene {
  std::unique_ptr<Engine> engine;
  std::vector<Transform*> movers;
  std::vector<std::vector<Vector3>> frames;  // mover positions for successive steps, precomputed
  std::size_t frame = 0;

  Scene(int statics, int moving, bool bruteForce) {
    StaticRegistry::resetAll();
    log::setStderrEnabled(false);
    EngineConfig c;
    c.testing = true;
    c.seed = 1;
    engine = std::make_unique<Engine>(c);
    engine->scenes().createEmpty("Bench");
    // Chosen before any collider exists, so one mode handles the whole scene from its first step.
    engine->module<detail::TriggerWorld>().setBruteForce(bruteForce);
    const float ring = 30;
    for (int i = 0; i < statics; ++i) {
      // Spreads the circles evenly: 1500 on a radius of 30 sit about 0.126 apart, so with a radius
      // of 0.1 neighbours overlap.
      float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(statics);
      SceneObject& o = *SceneObject::create("Static");
      o.transform().setPosition({ring * std::cos(a), ring * std::sin(a), 0});
      o.addComponent<CircleCollider2D>().setRadius(0.1f);
    }
    for (int i = 0; i < moving; ++i) {
      SceneObject& o = *SceneObject::create("Mover");
      auto& col = o.addComponent<CircleCollider2D>();
      // Circles touch when their centres are within 0.1 + 0.15 = 0.25. A mover centred on a static
      // reaches that one and a neighbour on each side; the next ones are about 0.251 away.
      col.setRadius(0.15f);
      col.setTrigger(true);
      movers.push_back(&o.transform());
    }
    // Sines and cosines are worked out here so that the timed loop only copies positions.
    for (int f = 0; f < 64; ++f) {
      std::vector<Vector3> at;
      for (int i = 0; i < moving; ++i) {
        // Each frame turns the movers by 0.0005 radians, about 0.015 units at radius 30, so
        // contacts change gradually. The 500 movers stay about 0.377 apart, too far to touch each
        // other at radius 0.15.
        float a = 0.0005f * static_cast<float>(f) + 6.2831853f * static_cast<float>(i) / static_cast<float>(moving);
        at.push_back({30 * std::cos(a), 30 * std::sin(a), 0});
      }
      frames.push_back(std::move(at));
    }
    place();
    engine->module<detail::TriggerWorld>().step();
  }
  ~Scene() {
    // The engine is shut down while it still exists, then destroyed, and only then are the statics
    // reset. The pointers in movers must not be used after this.
    engine->shutdown();
    engine.reset();
    StaticRegistry::resetAll();
  }
  /// Moves every mover a little along the ring (back and forth over 64 steps).
  void place() {
    const std::vector<Vector3>& at = frames[frame % frames.size()];
    frame = (frame + 1) % (2 * frames.size() - 2);
    if (frame >= frames.size()) {
      const std::vector<Vector3>& back = frames[2 * frames.size() - 2 - frame];
      for (std::size_t i = 0; i < movers.size(); ++i) movers[i]->setPosition(back[i]);
      return;
    }
    // Both lists were filled in the same mover order, so one index serves both.
    for (std::size_t i = 0; i < movers.size(); ++i) movers[i]->setPosition(at[i]);
  }
};

// The benchmark argument sets the number of movers; the statics stay at 1500.
void run(benchmark::State& state, bool bruteForce, bool moving, bool otherMoving = false) {
  Scene scene(1500, static_cast<int>(state.range(0)), bruteForce);
  auto& world = scene.engine->module<detail::TriggerWorld>();
  Transform& other = SceneObject::create("NotACollider")->transform();
  float x = 0;
  for (auto _ : state) {
    // Shifts x by 0.01 on each pass, so the collider-free transform gets a new position every
    // time.
    if (otherMoving) other.setPosition({x += 0.01f, 0, 0});
    // Placing the movers is inside the timed loop, so its cost is part of the result.
    if (moving) scene.place();
    world.step();
  }
  // Read once after the loop, so it describes the state after the last step, not a sum or an
  // average.
  state.counters["contacts"] = static_cast<double>(world.contactCount());
}

void BM_TriggerStep(benchmark::State& state) { run(state, false, true); }
void BM_TriggerStepBruteForce(benchmark::State& state) { run(state, true, true); }
void BM_TriggerStepNothingMoving(benchmark::State& state) { run(state, false, false); }
// No collider moves, but some other transform does: every collider is checked for change.
void BM_TriggerStepNoColliderMoving(benchmark::State& state) { run(state, false, false, true); }

}  // namespace

BENCHMARK(BM_TriggerStep)->Arg(125)->Arg(250)->Arg(500)->Unit(benchmark::kMicrosecond);
// Uses 500 movers like the two below, to be compared with the 500 row of BM_TriggerStep.
BENCHMARK(BM_TriggerStepBruteForce)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerStepNothingMoving)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerStepNoColliderMoving)->Arg(500)->Unit(benchmark::kMicrosecond);
