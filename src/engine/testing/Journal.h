#pragma once
// Records what test behaviours hear, with the frame and phase of each entry, so a test can compare
// a whole hook sequence at once.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine::testing {

struct Heard {
  std::string what;
  std::int64_t frame;
  Phase phase;
  bool operator==(const Heard&) const = default;
};

/// While a journal lives, hear() appends to it.
class Journal {
 public:
  Journal() : previous_(active_) { active_ = this; }
  ~Journal() { active_ = previous_; }
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  static void hear(std::string what) {
    if (active_) active_->entries.push_back({std::move(what), Engine::current().frameCount(), Engine::current().phase()});
  }
  std::vector<Heard> entries;

 private:
  static inline Journal* active_ = nullptr;
  Journal* previous_;
};

}  // namespace engine::testing
