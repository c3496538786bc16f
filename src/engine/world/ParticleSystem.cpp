/*
 * Spawns, moves and retires particles. The public controls mostly set flags and timers; advance
 * reads them, ages what exists, then emits for the time that passed. Once per frame worldTick
 * calls advance with the chosen clock and runs the stop action when the system goes from alive to
 * dead, while simulate calls advance directly.
 */
#include "engine/world/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Spreads neighbouring inputs such as serials 1 and 2 over the whole 64-bit range; the unsigned
// overflow wraps by design.
std::uint64_t splitmix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}
detail::WorldSystem* worldSystem() {
  Engine* e = Engine::currentOrNull();
  return e ? e->findModule<detail::WorldSystem>() : nullptr;
}
}  // namespace

ParticleSystem::ParticleSystem() {
  // Own stream: the engine seed mixed with this system's creation serial; the game's shared
  // random source is never drawn from.
  std::uint64_t seed = 0;
  std::uint64_t serial = 0;
  if (Engine* e = Engine::currentOrNull()) {
    seed = e->config().seed.value_or(0);
    if (auto* w = e->findModule<detail::WorldSystem>()) serial = w->creationSerial();
  }
  rng_ = splitmix(seed * 0x100000001b3ull ^ splitmix(serial));
  // The xorshift steps in random01 turn a zero state into zero again, so the stream would be stuck
  // at 0 for good.
  if (rng_ == 0) rng_ = 1;
}

float ParticleSystem::random01() {
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  // Keeps the top 24 bits of the product, which a float holds exactly, and divides by 2^24, so the
  // result is at least 0 and stays below 1.
  return static_cast<float>((rng_ * 0x2545f4914f6cdd1dull) >> 40) / static_cast<float>(1u << 24);
}

template <class F>
void ParticleSystem::forSelfAndChildren(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  std::vector<ParticleSystem*> all;
  // Inactive children are included, so their flags change along with the parent's.
  object().getComponentsInChildren<ParticleSystem>(all, Search::IncludeInactive);
  for (ParticleSystem* p : all) f(*p);
}

void ParticleSystem::play(bool withChildren) {
  forSelfAndChildren(withChildren, [](ParticleSystem& p) {
    p.paused_ = false;
    if (p.playing_ && p.emitting_) return;
    // Only a system that is not playing rewinds to time 0 and gets its full start delay. After
    // stop, play therefore starts over, but particles still in flight are kept.
    if (!p.playing_) {
      p.time_ = 0;
      p.emitCarry_ = 0;
      p.zeroFired_ = false;
      p.delayLeft_ = p.settings_.startDelay;
    }
    p.playing_ = true;
    p.emitting_ = true;
  });
}

void ParticleSystem::stop(bool withChildren, StopMode mode) {
  forSelfAndChildren(withChildren, [mode](ParticleSystem& p) {
    p.paused_ = false;
    // Particles that are not cleared live on, because advance moves them whatever these flags say;
    // the system counts as alive until the last one expires.
    p.emitting_ = false;
    p.playing_ = false;
    if (mode == StopMode::StopEmittingAndClear) p.particles_.clear();
  });
}

void ParticleSystem::pause(bool withChildren) {
  // Only worldTick looks at this flag, so simulate still advances a paused system.
  forSelfAndChildren(withChildren, [](ParticleSystem& p) { p.paused_ = true; });
}

void ParticleSystem::clear(bool withChildren) {
  forSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::simulate(float t, bool withChildren, bool restart) {
  forSelfAndChildren(withChildren, [t, restart](ParticleSystem& p) {
    if (restart) {
      p.particles_.clear();
      // Marking the system as not playing makes play below rewind it. The random stream is not
      // rewound, so a restart draws new numbers.
      p.playing_ = false;
    }
    // Passes false because the enclosing loop already visits the children.
    if (!p.playing_) p.play(false);
    p.advance(t);
  });
}

void ParticleSystem::emit(int n) {
  const Settings& s = settings_;
  Vector3 origin = transform().position();
  // Particles over the maxParticles limit are dropped, not held back for a later step.
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < s.maxParticles; ++i) {
    float angle = random01() * 6.2831853f;
    Vector3 dir{std::cos(angle), std::sin(angle), 0};
    Vector3 pos = origin;
    if (s.shape == Shape::Circle) {
      // The square root spreads particles evenly over the disc's area. A draw of 0.25 gives half
      // the radius, and that inner disc is a quarter of the area; without the root they would
      // crowd the centre.
      float r = s.radius * std::sqrt(random01());
      pos += dir * r;
    }
    particles_.push_back({pos, dir * s.speed, 0, s.lifetime, s.size, s.color});
  }
}

void ParticleSystem::advance(float dt) {
  const Settings& s = settings_;
  dt *= s.simulationSpeed;
  // A simulation speed of 0 or less ends up here too and freezes both movement and emission.
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position uses it: from rest with gravity 10 and a step of 0.1,
    // velocity becomes -1 and the particle drops 0.1 in this same step.
    p.velocity.y -= s.gravity * dt;
    p.position += p.velocity * dt;
  }
  // Expired particles go before emission, so their places under maxParticles are free for new ones
  // in this step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (playing_ && emitting_) {
    float left = dt;
    // The delay uses up only its share of the step: 0.3 of delay in a step of 0.5 leaves 0.2 for
    // emission.
    if (delayLeft_ > 0) {
      float used = std::min(delayLeft_, left);
      delayLeft_ -= used;
      left -= used;
    }
    // Splits the step at the end of each pass. With duration 5, time 4.9 and 0.3 left, the first
    // round covers 0.1 up to the end and, when looping, the second covers 0.2 of the next pass.
    while (left > 0 && emitting_) {
      float t0 = time_;
      float end = s.duration > 0 ? std::min(t0 + left, s.duration) : t0 + left;
      float span = end - t0;
      // Fractions carry over between steps: rate 10 over 0.25 gives 2.5, so 2 go out and 0.5
      // waits, and the next such step emits 3. The small margin lets a sum that rounding left just
      // under a whole number still count.
      emitCarry_ += s.rate * span;
      int n = static_cast<int>(std::floor(emitCarry_ + 1e-4f));
      emitCarry_ -= static_cast<float>(n);
      // A burst on the end of the span waits for the next span, which starts there, so it is not
      // counted twice. Bursts at the start count unless zeroFired_ says the wrap already sent
      // them.
      for (const Burst& b : s.bursts)
        if ((b.time > t0 || (b.time == t0 && !zeroFired_)) && b.time < end) n += b.count;
      zeroFired_ = false;
      emit(n);
      left -= span;
      time_ = end;
      if (s.duration > 0 && time_ >= s.duration) {
        if (s.loop) {
          // The next pass begins now: its bursts at time 0 go with it.
          time_ = 0;
          int z = 0;
          for (const Burst& b : s.bursts)
            if (b.time <= 0) z += b.count;
          emit(z);
          zeroFired_ = true;
        } else {
          emitting_ = false;
        }
      }
      if (span <= 0) break;  // what is left is below float resolution at this time
    }
  }
  // Playing outlasts emission until the last particle has expired.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::finished() {
  switch (settings_.stopAction) {
    case StopAction::None:
      break;
    case StopAction::Disable:
      object().setActive(false);
      break;
    case StopAction::Destroy:
      destroy(object());
      break;
  }
}

void ParticleSystem::worldTick() {
  if (paused_) return;
  const TimeState& t = Engine::current().timeState();
  advance(settings_.unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
  bool alive = isAlive();
  // Acts only on the change from alive to dead, so a system that never came alive triggers no stop
  // action. The flag is cleared first and the method returns at once, since the action may disable
  // or destroy the object.
  if (wasAlive_ && !alive) {
    wasAlive_ = false;
    finished();
    return;
  }
  wasAlive_ = alive;
}

void ParticleSystem::engineEnable() {
  Renderer::engineEnable();
  if (auto* w = worldSystem()) w->addTicked(Phase::Animation, *this, *this);
  // Disabling leaves flags and particles as they are, so a system that was still emitting carries
  // on here instead of starting over.
  if (settings_.playOnEnable) play(false);
}

void ParticleSystem::engineDisable() {
  Renderer::engineDisable();
  if (auto* w = worldSystem()) w->removeTicked(Phase::Animation, *this);
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return {transform().position(), {}};
  // Starts from the first particle's centre and widens by half a size in x and y: size 1 at x = 2
  // covers 1.5 to 2.5. Depth gets no thickness.
  Vector3 lo = particles_[0].position, hi = lo;
  for (const Particle& p : particles_) {
    lo = {std::min(lo.x, p.position.x - p.size / 2), std::min(lo.y, p.position.y - p.size / 2), std::min(lo.z, p.position.z)};
    hi = {std::max(hi.x, p.position.x + p.size / 2), std::max(hi.y, p.position.y + p.size / 2), std::max(hi.z, p.position.z)};
  }
  return Bounds::minMax(lo, hi);
}

}  // namespace engine
