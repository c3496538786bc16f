#pragma once
// ContentLoader: reads the configuration content from the resources root's config folder: one JSON
// file per list (named after the list field, e.g. config/listHero.json, an array in list order),
// config/PersistenceAsset.json for the registry's images, and one file per stage and per level
// under config/Stages and config/Levels, named by stage id. A file that is missing, does not parse
// or does not fit the schema (an unknown key, a value of the wrong kind, a name that is no member
// of its enumeration) fails the whole load with one finding naming file, pointer and reason.
// config/placeholders.json, when present, lists the values that stand in for content not yet
// made; an entry whose pointer names no value of its file fails the load too.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/config/ContentFinding.h"
#include "data/config/ContentSet.h"

namespace game::ContentLoader {

/// The content files of the config folder, without the extension, in load order.
std::span<const std::string_view> fileNames();

/// Reads text as the content file `name` (one of fileNames()) into set, replacing what that file
/// fills. The finding names "config/<name>.json".
std::optional<ContentFinding> readFile(ContentSet& set, std::string_view name, std::string_view text);
/// Reads text as a stage or level file; file is the name the finding gives.
std::optional<ContentFinding> readStage(StageAsset& out, std::string_view file, std::string_view text);
std::optional<ContentFinding> readLevel(LevelAsset& out, std::string_view file, std::string_view text);

struct LoadResult {
  /// Empty when the load failed.
  std::shared_ptr<const ContentSet> content;
  std::optional<ContentFinding> error;
};
/// Reads every content file under assetsRoot/config into a new set.
LoadResult loadFrom(const std::string& assetsRoot);

/// Loads the content set of the engine's resources root into the process (once; later calls give
/// the first answer) and registers the loaders that serve StageAsset and LevelAsset files by path.
/// On failure the error line is logged, the process keeps an empty set, and the finding returns.
std::optional<ContentFinding> loadContent();
/// The process's content set: loadContent() on first use; an empty set when that failed.
std::shared_ptr<const ContentSet> content();
/// Puts a set of the caller's in place of the loaded one (tests and tools), with the loaders.
void useContent(std::shared_ptr<const ContentSet> set);

}  // namespace game::ContentLoader
