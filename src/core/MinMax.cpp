/*
 * Passes both bounds unchanged to the engine's float draw, whereas MinMaxInt::random has to adjust
 * its own.
 */
#include "core/MinMax.h"

#include "engine/core/Random.h"

namespace game {

float MinMax::random() const { return engine::Random::range(min, max); }

}  // namespace game
