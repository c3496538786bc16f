#pragma once
// A simple particle emitter: rate and bursts over a duration, lifetime, speed, gravity, point or
// circle shape. Advanced in the animation phase with a random stream of its own, so counts and
// positions are the same on every run with the same seed.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/world/Renderer.h"
#include "engine/world/WorldSystem.h"

namespace engine {

class ParticleSystem : public Renderer, private detail::WorldTicked {
 public:
  enum class StopMode { StopEmitting, StopEmittingAndClear };
  enum class StopAction { None, Disable, Destroy };
  enum class Shape { Point, Circle };
  struct Burst {
    float time = 0;
    int count = 0;
  };
  struct Settings {
    float duration = 5;
    bool loop = true;
    float startDelay = 0;
    float lifetime = 5;
    float speed = 5;
    float size = 1;
    Color color = Color::white();
    float gravity = 0;  // world units per second squared, downwards
    float rate = 10;    // particles per second
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    Shape shape = Shape::Point;
    float radius = 1;  // circle shape
    float simulationSpeed = 1;
    bool unscaledTime = false;
    bool playOnEnable = true;
    StopAction stopAction = StopAction::None;
  };
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age;
    float lifetime;
    float size;
    Color color;
  };

  ParticleSystem();
  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }

  void play(bool withChildren = true);
  void stop(bool withChildren = true, StopMode mode = StopMode::StopEmitting);
  void clear(bool withChildren = true);
  /// Holds the system as it stands (particles, time, emission) until play or stop; a system driven
  /// by hand with simulate is paused after each step so the frame does not advance it too.
  void pause(bool withChildren = true);
  bool isPaused() const { return paused_; }
  /// Advances by t seconds at once (from the start when restart).
  void simulate(float t, bool withChildren = true, bool restart = true);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isAlive() const { return isEmitting() || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// Time within the current cycle.
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }
  Bounds bounds() const override;

 protected:
  void engineEnable() override;
  void engineDisable() override;

 private:
  template <class F>
  void forSelfAndChildren(bool withChildren, F&& f);
  void worldTick() override;
  void advance(float dt);
  void emit(int n);
  float random01();
  void finished();

  Settings settings_;
  std::vector<Particle> particles_;
  std::uint64_t rng_ = 0;
  float time_ = 0;
  float delayLeft_ = 0;
  float emitCarry_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  bool wasAlive_ = false;
  bool zeroFired_ = false;  // the bursts at time 0 of this pass went out at the wrap
};

}  // namespace engine
