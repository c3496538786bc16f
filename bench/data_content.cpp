// Loading the shipped content before the first scene: reading, checking against the schema and
// validating every file must stay a small multiple of only parsing the same files. The baseline
// reads and parses each file of the config folder with nlohmann-json and keeps nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/config/ContentLoader.h"
#include "data/config/ContentValidator.h"

namespace {
using namespace game;

const std::string assetsRoot = GAME_ASSETS_DIR;

/// Every JSON file under the config folder, in a fixed order.
std::vector<std::filesystem::path> contentFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(assetsRoot) / "config"))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

void BM_ContentLoad(benchmark::State& state) {
  std::size_t findings = 0;
  for (auto _ : state) {
    ContentLoader::LoadResult result = ContentLoader::loadFrom(assetsRoot);
    if (!result.content) {
      state.SkipWithError("the shipped content does not load");
      break;
    }
    const auto all = validateContent(*result.content, ContentRules::shipped());
    findings = all.size();
    benchmark::DoNotOptimize(findings);
  }
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_ContentLoad)->Unit(benchmark::kMillisecond);

void BM_ContentParseOnly(benchmark::State& state) {
  const std::vector<std::filesystem::path> files = contentFiles();
  if (files.size() < 50) state.SkipWithError("fewer content files than the shipped set holds");
  for (auto _ : state) {
    for (const auto& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      nlohmann::json doc = nlohmann::json::parse(text.str());
      benchmark::DoNotOptimize(doc);
    }
  }
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_ContentParseOnly)->Unit(benchmark::kMillisecond);

}  // namespace
