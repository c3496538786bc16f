#include "app/GameOptions.h"

#include <string_view>

namespace app {

namespace {
constexpr std::string_view kListPrefKeys = "--list-pref-keys";
}

GameOptions takeGameOptions(int argc, char** argv, std::vector<char*>& rest) {
  GameOptions options;
  rest.clear();
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && argv[i] == kListPrefKeys)
      options.listPrefKeys = true;
    else
      rest.push_back(argv[i]);
  }
  return options;
}

std::string gameOptionsHelp() {
  return "game options:\n"
         "  --list-pref-keys            print every saved preference key form as a Markdown table and exit\n";
}

}  // namespace app
