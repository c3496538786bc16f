/*
 * Splits the command line in one pass: arguments that match a game option fill GameOptions, with
 * their value where they take one, and everything else goes to the engine's list. For "game
 * --scene Empty --generate-map 12" generateMap becomes 12 and the rest is "game --scene Empty". A
 * malformed option does not stop the pass; it leaves a message in error, which the caller has to
 * check before using the result.
 */
#include "app/GameOptions.h"

#include <charconv>
#include <string_view>

namespace app {

namespace {
// The names are string views so that comparing them with argv[i] compares characters; two plain
// char pointers would compare addresses.
constexpr std::string_view kListPrefKeys = "--list-pref-keys";
constexpr std::string_view kListContentPlaceholders = "--list-content-placeholders";
constexpr std::string_view kAdOutcomes = "--ad-outcomes";
constexpr std::string_view kConsentAnswers = "--consent-answers";
constexpr std::string_view kSdkTestPanel = "--sdk-test-panel";
constexpr std::string_view kGenerateMap = "--generate-map";
}

GameOptions takeGameOptions(int argc, char** argv, std::vector<char*>& rest) {
  GameOptions options;
  // The list receives argv's own pointers, not copies, so it is usable only as long as argv is.
  rest.clear();
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && argv[i] == kListPrefKeys) {
      options.listPrefKeys = true;
    } else if (i > 0 && argv[i] == kListContentPlaceholders) {
      options.listContentPlaceholders = true;
    } else if (i > 0 && argv[i] == kAdOutcomes) {
      // The next argument is taken as the list whatever it looks like, even another option's name;
      // only the end of the line counts as missing.
      if (i + 1 >= argc)
        options.error = "--ad-outcomes needs a list of outcomes";
      else
        options.adOutcomes = argv[++i];
    } else if (i > 0 && argv[i] == kSdkTestPanel) {
      options.sdkTestPanel = true;
    } else if (i > 0 && argv[i] == kGenerateMap) {
      const std::string_view stage = i + 1 < argc ? std::string_view(argv[i + 1]) : std::string_view();
      int id = 0;
      const auto [end, ec] = std::from_chars(stage.data(), stage.data() + stage.size(), id);
      // The number must fill the whole argument: "12" passes, while "12x" stops before the end and
      // "0" is below the range.
      if (stage.empty() || ec != std::errc() || end != stage.data() + stage.size() || id <= 0)
        options.error = "--generate-map needs a stage id (a whole number from 1)";
      else
        options.generateMap = id;
      // A malformed stage is skipped too, so it does not end up among the engine's arguments.
      i += stage.empty() ? 0 : 1;
    } else if (i > 0 && argv[i] == kConsentAnswers) {
      if (i + 1 >= argc)
        options.error = "--consent-answers needs a list of answers";
      else
        options.consentAnswers = argv[++i];
    } else {
      rest.push_back(argv[i]);
    }
  }
  return options;
}

std::string gameOptionsHelp() {
  return "game options:\n"
         "  --list-pref-keys            print every saved preference key form as a Markdown table and exit\n"
         "  --list-content-placeholders print the content's placeholder values (file, pointer: reason) and exit\n"
         "  --ad-outcomes LIST          how the desktop SDK ends this run's ad shows, in order, comma-separated:\n"
         "                              complete, close, rewardAfterClose, playFail, loadFail; nofill: no ad is ready;\n"
         "                              overlay: the placeholder ad on screen, finished or closed by the player\n"
         "  --consent-answers LIST      how the desktop SDK answers this run's consent gathers and forms, in order,\n"
         "                              comma-separated: accept, fail:CODE; accept once the list is used up\n"
         "  --generate-map STAGE        lay out the trees and flags of the stage's map afresh (fixed seed) and rewrite\n"
         "                              StageMaps/StageMap_NNN.json under the resources root, then exit\n"
         "  --sdk-test-panel            developers only: open the SDK test panel scene (SdkTestPanel) first; it\n"
         "                              replaces the game's ad listeners for the whole run\n";
}

}  // namespace app
