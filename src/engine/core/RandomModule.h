#pragma once
// Holds the engine's two random streams (see Random.h).
#include <cstdint>
#include <optional>

#include "engine/core/Module.h"
#include "engine/core/Random.h"

namespace engine {

class RandomModule final : public Module {
 public:
  /// No seed: one from OS entropy.
  explicit RandomModule(std::optional<std::uint32_t> seed);
  RandomStream& game() { return game_; }
  RandomStream& internal() { return internal_; }
  std::uint64_t seed() const { return seed_; }

 private:
  std::uint64_t seed_;
  RandomStream game_;
  RandomStream internal_;
};

}  // namespace engine
