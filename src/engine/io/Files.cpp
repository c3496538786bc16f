/*
 * Wraps POSIX calls and std::filesystem into whole-file reads, writes that replace a file in one
 * step, and path helpers. A write goes to a temporary file beside the target, is flushed and
 * closed, and only then renamed over it, so a reader opening the path finds the old contents or
 * the new. The text functions pass through the byte functions. The one piece of shared state is an
 * atomic holding the fault a test has asked for.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine::Files {

namespace fs = std::filesystem;

namespace {
std::atomic<detail::WriteFault> injectedFault{detail::WriteFault::None};

// Reading the fault also clears it, so one injection affects one write.
detail::WriteFault takeFault() { return injectedFault.exchange(detail::WriteFault::None); }

// Takes the error code as an argument because cleanup calls made before reporting can overwrite
// errno.
void fail(std::string_view what, const std::string& path, int err) {
  log::error("Files: cannot " + std::string(what) + " " + path + ": " + std::strerror(err));
}

// write() may accept fewer bytes than asked, so the loop moves on by what was taken: 10 bytes with
// 4 accepted leaves 6 for the next call. An interrupted call is simply repeated.
bool writeFully(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// A rename changes the folder's own entries, which need their own flush to last through a power
// loss. This is best effort: by then the target is already replaced, so a failure is not reported.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

std::string combine(std::string_view a, std::string_view b) {
  if (b.empty()) return std::string(a);
  if (a.empty() || b.front() == '/') return std::string(b);
  std::string out(a);
  // Both "saves" and "saves/" joined with "a.json" give "saves/a.json".
  if (out.back() != '/') out += '/';
  out += b;
  return out;
}

bool exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool directoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool createDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (fs::is_directory(path)) return true;
  log::error("Files: cannot create folder " + path + ": " + ec.message());
  return false;
}

std::vector<std::string> listFiles(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) {
    log::warning("Files: cannot list " + dir + ": " + ec.message());
    return names;
  }
  for (const fs::directory_entry& e : it) {
    std::error_code fec;
    if (e.is_regular_file(fec)) names.push_back(e.path().filename().string());
  }
  // Directory iteration has no defined order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::vector<std::uint8_t>> readAllBytes(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    log::warning("Files: cannot read " + path + ": " + std::strerror(errno));
    return std::nullopt;
  }
  std::vector<std::uint8_t> out;
  std::uint8_t buf[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved before close(), which may change errno.
      int err = errno;
      ::close(fd);
      log::warning("Files: cannot read " + path + ": " + std::strerror(err));
      return std::nullopt;
    }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  ::close(fd);
  return out;
}

std::optional<std::string> readAllText(const std::string& path) {
  auto bytes = readAllBytes(path);
  // Keeps a failed read (nullopt) distinct from an empty file, which gives an empty string.
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool syncAndClose(int fd) {
  bool ok = ::fsync(fd) == 0;
  // close() stands first in the expression so the descriptor is released even when fsync failed.
  ok = (::close(fd) == 0) && ok;
  return ok;
}

bool writeAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  const fs::path target(path);
  const fs::path folder = target.parent_path();
  // For "save.json" the template is ".save.json.tmp-XXXXXX", whose last six characters mkstemp
  // replaces. It must sit in the target's folder, since rename cannot cross file systems.
  std::string name = ".";
  name += target.filename().string();
  name += ".tmp-XXXXXX";
  std::string tmpl = ((folder.empty() ? fs::path(".") : folder) / name).string();
  // mkstemp creates the file readable by its owner only; the mode is widened to 0644 before the
  // rename makes it the target.
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) {
    fail("write", path, errno);
    return false;
  }
  ::fchmod(fd, 0644);
  const detail::WriteFault fault = takeFault();
  bool written = fault != detail::WriteFault::Write && writeFully(fd, bytes.data(), bytes.size());
  // errno must be read here, before syncAndClose makes further system calls.
  int err = written ? 0 : (fault == detail::WriteFault::Write ? EIO : errno);
  // Called even after a failed write, to release the descriptor; the earlier error is then the one
  // kept.
  if (!syncAndClose(fd) && written) {
    written = false;
    err = errno;
  }
  if (written && fault == detail::WriteFault::Rename) {
    written = false;
    err = EIO;
  } else if (written && ::rename(tmpl.c_str(), path.c_str()) != 0) {
    written = false;
    err = errno;
  }
  if (!written) {
    ::unlink(tmpl.c_str());
    fail("write", path, err);
    return false;
  }
  syncFolder(folder);
  return true;
}

bool writeAllText(const std::string& path, std::string_view text) {
  return writeAllBytes(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool remove(const std::string& path) {
  if (::unlink(path.c_str()) == 0) return true;
  if (errno == ENOENT) return false;
  fail("remove", path, errno);
  return false;
}

std::optional<std::string> confine(std::string_view folder, std::string_view relative) {
  if (relative.empty() || relative.front() == '/') return std::nullopt;
  if (relative.find('\\') != std::string_view::npos || relative.find('\0') != std::string_view::npos)
    return std::nullopt;
  std::size_t start = 0;
  // With <= a trailing slash is caught too: for "a/" the second pass starts at 2, equal to the
  // size, and finds an empty segment.
  while (start <= relative.size()) {
    std::size_t end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    std::string_view seg = relative.substr(start, end - start);
    if (seg.empty() || seg == "." || seg == "..") return std::nullopt;
    start = end + 1;
  }
  return combine(folder, relative);
}

namespace detail {
void injectWriteFault(WriteFault f) { injectedFault.store(f); }
}  // namespace detail

}  // namespace engine::Files
