#pragma once
// The search for the SDK configuration text among the candidate files of the streaming assets
// folder. The folder may lie inside the app package, so each file is read as a file: web request.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"

namespace engine {
class Behaviour;
}

namespace game {

class KelvaneSDKConfig {
 public:
  /// The accepted text and the name of the file it came from.
  using ConfigCallback = std::function<void(const std::string& text, std::string_view fileName)>;

  static std::span<const std::string_view> configFileNames();

  /// Starts the search as a routine on mono; callback replaces the previous one.
  static void GetConfig(engine::Behaviour& mono, ConfigCallback configCallback);
  /// Waits a frame, then tries the names in order until one is accepted.
  static engine::Routine ReadStreamAssetsFile(std::span<const std::string_view> fileNames, ConfigCallback fileContent);
  static void RunAfterReadFile(const std::string& fileContent, std::string_view fileName);

  /// A candidate's body trimmed and cleaned, or none when it is rejected (an HTML page, an
  /// unexpanded template).
  static std::optional<std::string> acceptCandidate(std::string_view body);
  /// The file: URL of a path, with every byte outside the unreserved set percent-encoded.
  static std::string fileUrl(std::string_view path);
};

}  // namespace game
