#pragma once
// A headless engine of a benchmark's own (testing config, seed 1, one empty scene "Bench"), with
// the statics reset before and after and the engine's log kept off stderr.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/StaticRegistry.h"

struct BenchEngine {
  std::unique_ptr<engine::Engine> engine;
  BenchEngine() {
    engine::StaticRegistry::resetAll();
    engine::log::setStderrEnabled(false);
    engine::EngineConfig config;
    config.testing = true;
    config.seed = 1;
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
