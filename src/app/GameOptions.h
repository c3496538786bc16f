#pragma once
// The game's own launcher options, taken out of the command line before the engine parses the
// rest.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct GameOptions {
  /// Print the saved preference key map as Markdown and exit.
  bool listPrefKeys = false;
  /// Print the content's placeholder values (file, pointer, reason) and exit.
  bool listContentPlaceholders = false;
  /// The desktop SDK's outcome list for this run's ad shows (`--ad-outcomes LIST`).
  std::optional<std::string> adOutcomes;
  /// The desktop SDK's consent answers for this run's gathers and forms (`--consent-answers LIST`).
  std::optional<std::string> consentAnswers;
  /// Registers the SDK test panel scene and opens it first (`--sdk-test-panel`).
  bool sdkTestPanel = false;
  /// Lays out the trees and flags of that stage's map afresh and rewrites its file, then exits
  /// (`--generate-map STAGE`).
  std::optional<int> generateMap;
  /// Set when an option is malformed.
  std::string error;
};

/// Takes the game's options out of argv; the rest stay in order (argv[0] first) for the engine.
GameOptions takeGameOptions(int argc, char** argv, std::vector<char*>& rest);
/// The lines `game --help` prints after the engine's.
std::string gameOptionsHelp();

}  // namespace app
