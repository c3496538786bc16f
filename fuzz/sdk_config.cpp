// One configuration candidate: through the search's acceptance, then through the desktop SDK's
// reader, as the text it would be started with.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "native/DesktopSdkSettings.h"
#include "platform/Texts.h"
#include "platform/sdk/KelvaneSDKConfig.h"

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  native::readDesktopSdkSettings(body, problems);
  const std::optional<std::string> accepted = game::KelvaneSDKConfig::acceptCandidate(body);
  if (!accepted) return 0;
  // What is accepted never looks like a page or a template, and the replaced text is gone.
  if (accepted->starts_with(game::Texts::sdkConfigRejectStart) || accepted->ends_with(game::Texts::sdkConfigRejectEnd) ||
      accepted->find(game::Texts::sdkConfigReplacedText) != std::string::npos)
    std::abort();
  problems.clear();
  const native::DesktopSdkSettings settings = native::readDesktopSdkSettings(*accepted, problems);
  for (const auto& [key, value] : settings.remoteConfig)
    if (key.size() + value.size() > accepted->size()) std::abort();
  return 0;
}
