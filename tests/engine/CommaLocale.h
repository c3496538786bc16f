#pragma once
// A comma-decimal C locale for the length of a scope, to show that output never follows the
// process locale.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace engine::testing {

// Switches the C locale to a comma-decimal one: an installed one, or one compiled into a
// temporary folder from the system's locale sources. Empty when neither is possible.
class CommaLocale {
 public:
  CommaLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"})
      if (std::setlocale(LC_ALL, name)) return;
    if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE")) return;
    dir_ = std::filesystem::temp_directory_path() / ("engine-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::string out = (dir_ / "de_DE.UTF-8").string();
    const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", out.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return;
    int status = 0;
    waitpid(pid, &status, 0);
    ::setenv("LOCPATH", dir_.c_str(), 1);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
  }
  ~CommaLocale() {
    std::setlocale(LC_ALL, saved_.c_str());
    if (!dir_.empty()) {
      ::unsetenv("LOCPATH");
      std::error_code ec;
      std::filesystem::remove_all(dir_, ec);
    }
  }
  bool active() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    return std::string(buf) == "1,5";
  }

 private:
  std::string saved_;
  std::filesystem::path dir_;
};

}  // namespace engine::testing
