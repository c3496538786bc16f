#pragma once
// Files on disk: path helpers, whole-file reads, atomic whole-file writes. Failures answer with
// empty or false and one log line naming the path (never the contents).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Files {

/// a/b; an absolute b stands for itself; an empty side gives the other.
std::string combine(std::string_view a, std::string_view b);
bool exists(const std::string& path);  // a regular file
bool directoryExists(const std::string& path);
/// Creates every missing level; true when the folder exists afterwards.
bool createDirectories(const std::string& path);
/// Regular files directly in dir (names only), sorted by name. Empty when dir cannot be read.
std::vector<std::string> listFiles(const std::string& dir);

std::optional<std::vector<std::uint8_t>> readAllBytes(const std::string& path);
std::optional<std::string> readAllText(const std::string& path);

/// Atomic: written to a temporary file in the same folder, flushed to disk, renamed over the
/// target. On any failure the old target is untouched and the temporary file is gone.
bool writeAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);
bool writeAllText(const std::string& path, std::string_view text);

/// Removes a file. False when there was nothing to remove (no line) or it could not be removed.
bool remove(const std::string& path);

/// folder/relative when relative stays inside folder: not empty, not absolute, no empty, "." or
/// ".." segments, no backslash or NUL. Otherwise nullopt (and no line: the caller reports).
std::optional<std::string> confine(std::string_view folder, std::string_view relative);

/// Flushes an open file descriptor's data to disk and closes it; false on failure.
bool syncAndClose(int fd);

namespace detail {
/// Test hook: the next atomic write fails at that step, as a crash or a full disk would.
enum class WriteFault : std::uint8_t { None, Write, Rename };
void injectWriteFault(WriteFault);
}  // namespace detail

}  // namespace engine::Files
