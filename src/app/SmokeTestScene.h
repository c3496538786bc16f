#pragma once
// A small scene for trying the window and for end-to-end tests: one button whose colour changes
// each time it is clicked, and a label counting the clicks.
namespace engine {
class Scene;
}

namespace app {

constexpr const char* kSmokeTestScene = "SmokeTest";
void buildSmokeTestScene(engine::Scene& scene);

}  // namespace app
