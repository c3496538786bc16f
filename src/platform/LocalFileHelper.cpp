/*
 * Maps caller paths to places under the app's persistent data folder, and makes or looks up
 * folders and files there. writablePath and ensureFolderExists both go through insideDataFolder,
 * which checks a path first as text and then on disk; an empty result from it becomes one warning
 * line. doesFileExist only reads and skips that check. No state is kept here: the data folder is
 * asked of Application whenever it is needed.
 */
#include "platform/LocalFileHelper.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"
#include "platform/Texts.h"

namespace game::LocalFileHelper {

namespace {
void warn(std::string_view what, std::string_view path) {
  engine::log::warning(std::string(Texts::localFileLogPrefix) + std::string(what) + std::string(path));
}

// Stops at one character, so "/" stays itself while "/a/b//" becomes "/a/b".
std::string_view trimTrailingSlashes(std::string_view p) {
  while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
  return p;
}

// The folder and its path inside the data folder, symbolic links followed, or none.
std::optional<std::string> insideDataFolder(std::string_view path, bool allowRoot) {
  const std::string& root = engine::Application::persistentDataPath();
  if (root.empty()) return std::nullopt;
  path = trimTrailingSlashes(path);
  std::string_view relative = path;
  if (!path.empty() && path.front() == '/') {
    const std::string_view r = trimTrailingSlashes(root);
    if (path == r) return allowRoot ? std::optional<std::string>(root) : std::nullopt;
    // The root must be followed by a slash, not just match as a prefix. With the root /data/app,
    // /data/app/x passes and leaves x, while /data/apple/x is refused.
    if (path.size() <= r.size() || path.substr(0, r.size()) != r || path[r.size()] != '/') return std::nullopt;
    relative = path.substr(r.size() + 1);
  }
  if (relative.empty()) return allowRoot ? std::optional<std::string>(root) : std::nullopt;
  std::optional<std::string> inside = engine::Files::confine(root, relative);
  if (!inside) return std::nullopt;
  // A symbolic link on the way may not lead out of the folder.
  std::error_code ec;
  const std::filesystem::path realRoot = std::filesystem::weakly_canonical(root, ec);
  // weakly_canonical resolves the part of the path that exists and keeps the rest, so a file not
  // yet written can be checked too.
  const std::filesystem::path real = std::filesystem::weakly_canonical(*inside, ec);
  if (ec) return std::nullopt;
  const auto rel = real.lexically_relative(realRoot);
  // A real path outside the root needs a step up to be reached: from /data/app to /data/other/x is
  // ../other/x, which is refused.
  if (rel.empty() || *rel.begin() == "..") return std::nullopt;
  return inside;
}
}  // namespace

std::optional<std::string> writablePath(std::string_view path) {
  // The trailing slash is tested before the call because insideDataFolder trims it, and a folder
  // path would then pass as a file.
  std::optional<std::string> p = path.empty() || path.back() == '/' ? std::nullopt : insideDataFolder(path, false);
  if (!p) warn(Texts::localFileOutside, path);
  return p;
}

void ensureFolderExists(std::string_view folder) {
  std::optional<std::string> p = insideDataFolder(folder, true);
  if (!p) {
    warn(Texts::localFileOutside, folder);
    return;
  }
  if (engine::Files::directoryExists(*p)) return;
  if (!engine::Files::createDirectories(*p)) warn(Texts::localFileCannotCreate, *p);
}

bool doesFileExist(std::string_view filename) {
  return engine::Files::exists(engine::Files::combine(engine::Application::persistentDataPath(), filename));
}

std::string getAndroidInternalFilesDir() {
  if (engine::Application::platform() == engine::Platform::Android) {
    for (std::string_view candidate : Texts::androidInternalDirCandidates) {
      if (!engine::Files::directoryExists(std::string(candidate))) continue;
      engine::log::info(std::string(Texts::androidInternalDirFound) + std::string(candidate));
      return std::string(candidate);
    }
  }
  return std::string(Texts::androidInternalDirFallback);
}

}  // namespace game::LocalFileHelper
