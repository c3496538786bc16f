// Any text, read as one content file of any kind (the first byte picks the kind), then the
// validator over whatever the reader kept, with every rule switched on.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "data/config/ContentLoader.h"
#include "data/config/ContentValidator.h"

int fuzzOne(const uint8_t* data, size_t size) {
  using namespace game;
  if (size == 0) return 0;
  const auto names = ContentLoader::fileNames();
  const std::size_t kind = data[0] % (names.size() + 2);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  ContentSet set;
  if (kind < names.size()) {
    ContentLoader::readFile(set, names[kind], text);
  } else if (kind == names.size()) {
    auto stage = std::make_shared<StageAsset>();
    ContentLoader::readStage(*stage, "config/Stages/1.json", text);
    set.stages[1] = stage;
  } else {
    auto level = std::make_shared<LevelAsset>();
    ContentLoader::readLevel(*level, "config/Levels/1.json", text);
    set.levels[1] = level;
  }

  ContentRules rules;
  rules.everyStageId = true;
  rules.requiredPackageTypes = {PackageType::StarterPack};
  rules.requiredEnemyIds = {111};
  validateContent(set, rules);
  return 0;
}
