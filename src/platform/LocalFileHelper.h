#pragma once
// Folders and files in the app's persistent data folder. A relative path is taken under that
// folder; an absolute one stands for itself. What writes (folders, downloaded files) stays inside
// the data folder: an absolute path elsewhere is refused with a log line.
#include <optional>
#include <string>
#include <string_view>

namespace game::LocalFileHelper {

/// Makes the folder (and every missing parent) under the data folder. A folder that cannot be
/// made, or lies outside the data folder, gives one log line; nothing is thrown.
void ensureFolderExists(std::string_view folder);
/// Whether a regular file exists at that path under the data folder.
bool doesFileExist(std::string_view filename);
/// The app's internal files folder on Android: the first candidate that exists; off Android, or
/// when none exists, the fallback text.
std::string getAndroidInternalFilesDir();

/// Where a write of path goes: inside the data folder, or none (and one log line) when the path
/// leaves it, names no file or there is no data folder.
std::optional<std::string> writablePath(std::string_view path);

}  // namespace game::LocalFileHelper
