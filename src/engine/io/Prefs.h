#pragma once
// Saved preferences: int, float and string values by key, kept in memory and committed to a
// SQLite store once per frame (or at save()). Acts on the current engine's PrefsStore.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// How the store came up at its last open.
enum class PrefsStatus : std::uint8_t {
  Ok,           ///< The file store opened as found, or was created.
  InMemory,     ///< No data folder configured: an in-memory store, as asked.
  Recovered,    ///< The file was unreadable or damaged: moved aside, a fresh file store started.
  Locked,       ///< Another running instance holds the file: running on an in-memory store.
  Unavailable,  ///< The file could not be opened for writing (permissions, I/O) or a damaged one not moved
                ///< aside: it is left as it is, its readable values loaded, changes kept in memory only.
};

std::string_view prefsStatusName(PrefsStatus);

namespace Prefs {
/// Limits of keys (bytes of UTF-8) and string values (bytes).
inline constexpr std::size_t MaxKeyBytes = 1024;
inline constexpr std::size_t MaxStringBytes = 1024 * 1024;

/// Reading a missing key, or a key holding another kind, returns the default.
int getInt(std::string_view key, int def = 0);
float getFloat(std::string_view key, float def = 0.f);
std::string getString(std::string_view key, std::string_view def = {});
/// Setting replaces whatever the key held, of any kind. False (and a warning) outside the limits.
bool setInt(std::string_view key, int value);
bool setFloat(std::string_view key, float value);
bool setString(std::string_view key, std::string_view value);
bool hasKey(std::string_view key);
void deleteKey(std::string_view key);
void deleteAll();
/// Commits every change since the last commit now, in one transaction. True when nothing was
/// pending or the commit succeeded; on failure the changes stay and are retried next commit.
bool save();
PrefsStatus openStatus();
/// Restart: commits what is pending, closes the store and opens it again from storage.
void reopen();
}  // namespace Prefs

}  // namespace engine
