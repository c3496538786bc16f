#pragma once
// One headless engine for the whole fuzzing process (in-memory preferences, no log output), for
// targets whose code needs one. Preferences are cleared before each use.
namespace engine {
class Engine;
}

namespace fuzzing {
engine::Engine& fuzzEngine();
}
