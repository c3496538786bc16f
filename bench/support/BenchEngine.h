#pragma once
// A headless engine of a benchmark's own (testing config, seed 1, unless given another; one empty
// scene "Bench"), with the statics reset before and after and the engine's log kept off stderr.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/StaticRegistry.h"

struct BenchEngine {
  std::unique_ptr<engine::Engine> engine;
  /// The testing configuration with seed 1.
  static engine::EngineConfig testingConfig() {
    engine::EngineConfig config;
    config.testing = true;
    config.seed = 1;
    return config;
  }
  explicit BenchEngine(const engine::EngineConfig& config = testingConfig()) {
    engine::StaticRegistry::resetAll();
    engine::log::setStderrEnabled(false);
    engine = std::make_unique<engine::Engine>(config);
    engine->scenes().createEmpty("Bench");
  }
  ~BenchEngine() {
    engine->shutdown();
    engine.reset();
    engine::StaticRegistry::resetAll();
  }
  BenchEngine(const BenchEngine&) = delete;
  BenchEngine& operator=(const BenchEngine&) = delete;
  void steps(int frames, float dt = 1.f / 120) {
    for (int i = 0; i < frames; ++i) engine->step(dt);
  }
};
