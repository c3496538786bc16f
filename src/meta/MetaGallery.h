#pragma once
// MetaGallery: the developer scene that opens every meta screen, including those nothing in the
// game opens yet. It has the loading scene's start-up objects, the lobby singletons the meta
// screens read, the currency counters, and a scrolling column of buttons, one per screen, each
// named after its screen (a script clicks MetaGallery/Screens/Column/<name>). No game screen leads
// here: only --scene MetaGallery.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}  // namespace engine

namespace game {

class MetaGallery {
 public:
  struct Screen {
    /// The button's object name and label.
    std::string name;
    /// What a tap on the button opens.
    std::function<void()> open;
  };

  /// Adds a button (in call order); a second screen of the same name replaces the first.
  static void addScreen(std::string name, std::function<void()> open);
  static const std::vector<Screen>& screens();
  /// Runs the screen's open action as its button does; false (logged) for an unknown name.
  static bool openScreen(std::string_view name);

  /// The scene's builder.
  static void buildScene(engine::Scene& scene);
};

}  // namespace game
