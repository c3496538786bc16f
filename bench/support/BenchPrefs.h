#pragma once
// A temporary data folder for a benchmark's file store, removed at the end, and the engine
// configuration that opens its preferences there (an empty folder: an in-memory store).
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"

namespace bench {

struct TempDir {
  std::string path;
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
    path = mkdtemp(tmpl.data()) ? tmpl : std::string();
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
};

inline engine::EngineConfig configFor(const std::string& folder) {
  engine::EngineConfig c;
  c.testing = true;
  c.seed = 1;
  c.persistentDataPath = folder;
  return c;
}

}  // namespace bench
