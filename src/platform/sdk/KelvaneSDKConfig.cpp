/*
 * Searches a list of candidate files for one usable configuration text and hands it, with its file
 * name, to a stored callback. GetConfig stores the callback and starts the routine, the routine
 * requests the files one at a time, and RunAfterReadFile fetches the callback from the
 * process-wide slot at the end.
 */
#include "platform/sdk/KelvaneSDKConfig.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/StaticRegistry.h"
#include "engine/io/WebRequest.h"
#include "engine/platform/Application.h"
#include "platform/Texts.h"
#include "platform/sdk/SdkResultReaders.h"

namespace game {

namespace {
engine::StaticSlot<KelvaneSDKConfig::ConfigCallback> configCallback("KelvaneSDKConfig.configCallback");

void info(std::string_view line) { engine::log::info(std::string(Texts::sdkLogPrefix) + std::string(line)); }

std::string_view trim(std::string_view s) {
  constexpr std::string_view blanks = " \t\r\n\f\v";
  std::size_t first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}
}  // namespace

std::span<const std::string_view> KelvaneSDKConfig::configFileNames() { return Texts::sdkConfigFileNames; }

void KelvaneSDKConfig::GetConfig(engine::Behaviour& mono, ConfigCallback callback) {
  configCallback.get() = std::move(callback);
  mono.startRoutine(ReadStreamAssetsFile(configFileNames(), &KelvaneSDKConfig::RunAfterReadFile));
}

// fileNames is only a view and is read again after each request, so the names must outlive the
// routine.
engine::Routine KelvaneSDKConfig::ReadStreamAssetsFile(std::span<const std::string_view> fileNames,
                                                       ConfigCallback fileContent) {
  co_await engine::nextFrame();
  std::optional<std::string> accepted;
  std::string acceptedName;
  for (std::string_view name : fileNames) {
    const std::string location = engine::Application::streamingAssetsPath() + "/" + std::string(name);
    info(std::string(Texts::sdkConfigCandidate) + location);
    auto request = engine::web::Request::get(fileUrl(location));
    co_await request->send();
    // A failed request or a status such as 404 moves on to the next name.
    if (!request->succeeded() || request->status() >= 400) continue;
    accepted = acceptCandidate(request->text());
    if (accepted) {
      acceptedName = name;
      break;
    }
  }
  // No accepted file and an accepted but blank one end alike: an error line and no callback.
  if (!accepted || sdk::isBlankText(*accepted)) {
    engine::log::error(std::string(Texts::sdkLogPrefix) + std::string(Texts::sdkConfigNoneAccepted));
    co_return;
  }
  info(std::string(Texts::sdkConfigAccepted) + acceptedName + ", " + std::to_string(accepted->size()) + " bytes");
  fileContent(*accepted, acceptedName);
}

void KelvaneSDKConfig::RunAfterReadFile(const std::string& fileContent, std::string_view fileName) {
  // The copy stays valid if the callback calls GetConfig, which overwrites the slot.
  ConfigCallback callback = configCallback.get();
  if (!callback) return;
  info(Texts::sdkConfigHandOver);
  callback(fileContent, fileName);
}

std::optional<std::string> KelvaneSDKConfig::acceptCandidate(std::string_view body) {
  std::string text(trim(body));
  const std::string_view from = Texts::sdkConfigReplacedText;
  // The search resumes behind each replacement, so a replacement that contains the searched text
  // is not replaced again: with X to YX, aXbX becomes aYXbYX.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), Texts::sdkConfigReplacement);
    at += Texts::sdkConfigReplacement.size();
  }
  if (text.starts_with(Texts::sdkConfigRejectStart) || text.ends_with(Texts::sdkConfigRejectEnd)) return std::nullopt;
  return text;
}

std::string KelvaneSDKConfig::fileUrl(std::string_view path) {
  std::string url = "file://";
  for (unsigned char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      url += hex;
    }
  }
  return url;
}

}  // namespace game
