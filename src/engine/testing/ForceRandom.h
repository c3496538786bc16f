#pragma once
// Makes the game's next Random::value() calls return the given numbers (ranges derive from them)
// before the generator resumes.
#include <initializer_list>

namespace engine::testing {

void forceRandom(std::initializer_list<float> values);

}  // namespace engine::testing
