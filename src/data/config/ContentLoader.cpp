/*
 * Turns the JSON files under the resources root into one ContentSet and keeps it for the whole
 * process. A load walks the table of config files, then the stage and level folders, then the
 * placeholder list, and stops at the first ContentFinding. The parsed documents are kept until the
 * end because the placeholder pointers are resolved against them. loadContent does this once and
 * stores the outcome; content() triggers it on first use, and useContent puts a ready set in its
 * place. Stages and levels can also be fetched singly by resource path, through the registered
 * file loaders.
 */
#include "data/config/ContentLoader.h"

#include <array>
#include <map>
#include <utility>

#include "core/ResourcePaths.h"
#include "data/config/ContentFields.h"
#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/text/Parse.h"

namespace game {

// For example, file "config/listHero.json" with an empty pointer and the reason "missing file"
// gives "config/listHero.json (document): missing file".
std::string ContentFinding::toString() const {
  return file + " " + (pointer.empty() ? std::string("(document)") : pointer) + ": " + reason;
}

/// An entry of the placeholder list (found by the readers' lookup, so in this namespace).
static void readFields(ObjectReader& o, ContentFinding& out) {
  // The level is not part of the file format: it stays at its default Error here until
  // readPlaceholders turns it into Warning.
  o.field("file", out.file).field("pointer", out.pointer).field("reason", out.reason);
}

namespace ContentLoader {

namespace {

constexpr std::string_view configFolder = "config";
constexpr std::string_view extension = ".json";
/// The list of placeholder values, beside the content files.
constexpr std::string_view placeholderList = "placeholders";

using ReadFn = void (*)(ContentReader&, const Json&, ContentSet&);

// Taking the member pointer as a template argument gives each list its own plain function with the
// ReadFn signature. That lets lists of different element types share one constexpr table.
template <auto Member>
void readMember(ContentReader& r, const Json& j, ContentSet& set) {
  readValue(r, j, set.*Member);
}

/// The registry's fields that are not lists.
void readRegistryImages(ContentReader& r, const Json& j, ContentSet& set) {
  // These fields belong to the set itself, which also holds what other files fill, so an
  // ObjectReader is opened by hand for just this part and closed with finish().
  ObjectReader o(r, j);
  o.field("defaultAvatar", set.defaultAvatar).field("mapSpriteFrameDaylyLogin", set.mapSpriteFrameDaylyLogin);
  o.field("mapHeroCardGrade", set.mapHeroCardGrade).field("mapRibbonGrade", set.mapRibbonGrade);
  o.field("mapRelicCardGrade", set.mapRelicCardGrade).finish();
}

// The name serves twice: it is the file name without folder and extension, and the name callers
// pass to readFile.
struct ContentFile {
  std::string_view name;
  ReadFn read;
};

// clang-format off
constexpr ContentFile contentFiles[] = {
    {"PersistenceAsset", readRegistryImages},
    {"listHero", readMember<&ContentSet::listHero>},
    {"listEnemy", readMember<&ContentSet::listEnemy>},
    {"listHeroUnlockingAsset", readMember<&ContentSet::listHeroUnlockingAsset>},
    {"listBuffFormationAsset", readMember<&ContentSet::listBuffFormationAsset>},
    {"listRelic", readMember<&ContentSet::listRelic>},
    {"listDailyShopAsset", readMember<&ContentSet::listDailyShopAsset>},
    {"listProductPackage", readMember<&ContentSet::listProductPackage>},
    {"listQuestAsset", readMember<&ContentSet::listQuestAsset>},
    {"listBonusCardAsset", readMember<&ContentSet::listBonusCardAsset>},
    {"listBuildingAsset", readMember<&ContentSet::listBuildingAsset>},
    {"listFlagAsset", readMember<&ContentSet::listFlagAsset>},
    {"listQuizAsset", readMember<&ContentSet::listQuizAsset>},
    {"listTreasureAsset", readMember<&ContentSet::listTreasureAsset>},
    {"listRewardInGame", readMember<&ContentSet::listRewardInGame>},
    {"listPetAsset", readMember<&ContentSet::listPetAsset>},
    {"listStageAchievementAsset", readMember<&ContentSet::listStageAchievementAsset>},
    {"listLevelUpUpgradeAsset", readMember<&ContentSet::listLevelUpUpgradeAsset>},
    {"listOnlineRewardAsset", readMember<&ContentSet::listOnlineRewardAsset>},
    {"listEventAttendanceAsset", readMember<&ContentSet::listEventAttendanceAsset>},
    {"listDailyReward", readMember<&ContentSet::listDailyReward>},
    {"listAchievementAsset", readMember<&ContentSet::listAchievementAsset>},
    {"listTalentAsset", readMember<&ContentSet::listTalentAsset>},
    {"listResearchAsset", readMember<&ContentSet::listResearchAsset>},
    {"listHeroSkillAsset", readMember<&ContentSet::listHeroSkillAsset>},
    {"listEnemySkillAsset", readMember<&ContentSet::listEnemySkillAsset>},
    {"listFateAsset", readMember<&ContentSet::listFateAsset>},
    {"listSpellAsset", readMember<&ContentSet::listSpellAsset>},
    {"listTimedRewardInfo", readMember<&ContentSet::listTimedRewardInfo>},
    {"BattleHudAsset", readMember<&ContentSet::battleHud>},
    {"listResearchNode", readMember<&ContentSet::listResearchNode>},
    {"listTalentIcon", readMember<&ContentSet::listTalentIcon>},
};
// clang-format on

constexpr auto fileNameList = [] {
  // Built from the table at compile time, so a new table row shows up in fileNames() with no
  // second list to maintain.
  std::array<std::string_view, std::size(contentFiles)> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = contentFiles[i].name;
  return names;
}();

std::string configPath(std::string_view name) {
  return std::string(configFolder) + "/" + std::string(name) + std::string(extension);
}

// For single documents read outside a full load: the parsed JSON is dropped afterwards. On
// failure, out may already be partly filled, so a caller should discard it when a finding comes
// back.
template <class T>
std::optional<ContentFinding> readDocument(T& out, std::string_view file, std::string_view text) {
  ContentReader r{std::string(file)};
  if (auto doc = r.parse(text)) readValue(r, *doc, out);
  return r.error();
}

/// The parsed documents of one load by file, kept to resolve the placeholder pointers.
using Documents = std::map<std::string, Json, std::less<>>;

/// Parses text as file, fills what it holds through fill(reader, document) and keeps the document.
template <class Fill>
std::optional<ContentFinding> readKept(const std::string& file, std::string_view text, Documents& docs, Fill&& fill) {
  ContentReader r{file};
  if (auto doc = r.parse(text)) {
    // fill must run before the move below, since moving leaves doc without its content. The
    // document is stored under the same relative name that placeholder entries use in their "file"
    // key.
    fill(r, *doc);
    docs.emplace(file, std::move(*doc));
  }
  return r.error();
}

std::optional<ContentFinding> readEntry(const ContentFile& entry, ContentSet& set, std::string_view text, Documents& docs) {
  return readKept(configPath(entry.name), text, docs, [&](ContentReader& r, const Json& doc) { entry.read(r, doc, set); });
}

/// Every "<stage id>.json" of a folder under config, by id.
template <class T>
std::optional<ContentFinding> readFolder(std::map<int, AssetRef<T>>& out, const std::string& assetsRoot,
                                         std::string_view folder, Documents& docs) {
  const std::string dir = engine::Files::combine(assetsRoot, folder);
  // A missing folder is an error, but an existing folder without JSON files just leaves the map
  // empty.
  if (!engine::Files::directoryExists(dir)) return ContentFinding{std::string(folder), "", "missing folder"};
  for (const std::string& name : engine::Files::listFiles(dir)) {
    if (!name.ends_with(extension)) continue;
    const std::string file = std::string(folder) + "/" + name;
    // Cutting off the extension turns "12.json" into "12" and so into id 12. A name such as
    // "boss.json" or "0.json" ends the load with a finding, while a file with another extension
    // was already skipped.
    const auto id = engine::parseInt(std::string_view(name).substr(0, name.size() - extension.size()));
    if (!id || *id < 1) return ContentFinding{file, "", "the file name is not a stage id"};
    auto text = engine::Files::readAllText(engine::Files::combine(dir, name));
    if (!text) return ContentFinding{file, "", "unreadable file"};
    auto asset = std::make_shared<T>();
    if (auto error = readKept(file, *text, docs, [&](ContentReader& r, const Json& doc) { readValue(r, doc, *asset); }))
      return error;
    // Stored after a successful read, so the map does not receive a half-read asset.
    out[*id] = std::move(asset);
  }
  return std::nullopt;
}

/// The placeholder list: each entry names a value of a loaded document by JSON pointer, or a
/// resource file under the root (the placeholder images) with an empty pointer.
std::optional<ContentFinding> readPlaceholders(ContentSet& set, const std::string& assetsRoot, const Documents& docs) {
  const std::string file = configPath(placeholderList);
  auto text = engine::Files::readAllText(engine::Files::combine(assetsRoot, file));
  if (!text) return std::nullopt;  // a set with no stand-ins
  ContentReader r{file};
  if (auto doc = r.parse(*text)) readValue(r, *doc, set.placeholders);
  // The entries are checked only once the list itself has been read without error.
  if (r.error()) return r.error();
  for (std::size_t i = 0; i < set.placeholders.size(); ++i) {
    ContentFinding& p = set.placeholders[i];
    p.level = ContentFinding::Level::Warning;
    // Findings from here on point into the placeholder list and not into the file an entry names:
    // a bad pointer in the third entry is reported at "/2/pointer".
    const std::string at = "/" + std::to_string(i);
    const auto doc = docs.find(p.file);
    if (doc == docs.end()) {
      // Not a parsed document, so the entry has to be a resource file. confine may give no path
      // for the name, and that is reported just like a file that does not exist.
      const auto path = engine::Files::confine(assetsRoot, p.file);
      if (!path || !engine::Files::exists(*path)) return ContentFinding{file, at + "/file", "no content file or resource " + p.file};
      if (!p.pointer.empty()) return ContentFinding{file, at + "/pointer", "a resource file takes no pointer"};
      continue;
    }
    bool found = false;
    try {
      // An empty pointer stands for the whole document and is found. Malformed text, such as a
      // pointer without its leading slash, makes json_pointer throw; the handler turns that into
      // the same finding as a pointer to a value that is not there.
      found = doc->second.contains(Json::json_pointer(p.pointer));
    } catch (const Json::exception&) {
      found = false;
    }
    if (!found) return ContentFinding{file, at + "/pointer", p.pointer + " names no value of " + p.file};
  }
  return std::nullopt;
}

/// Serves StageAsset or LevelAsset files by resource path; a file that does not fit logs its
/// finding and gives nothing.
template <class T>
void registerFileLoader(std::optional<ContentFinding> (*read)(T&, std::string_view, std::string_view)) {
  // The lambda outlives this call, so read is captured by value. It is a plain function pointer,
  // which leaves nothing to dangle.
  engine::Resources::registerLoader<T>(std::string(extension), [read](const engine::AssetFile& f) -> AssetRef<T> {
    auto text = engine::Files::readAllText(f.file);
    if (!text) return nullptr;
    auto asset = std::make_shared<T>();
    if (auto error = read(*asset, f.path + f.extension, *text)) {
      engine::log::error("ContentLoader: " + error->toString());
      return nullptr;
    }
    return asset;
  });
}

// loaded records that an outcome exists, good or bad. After a failed load the set is an empty
// object and error holds the reason.
struct ProcessContent {
  bool loaded = false;
  std::shared_ptr<const ContentSet> set;
  std::optional<ContentFinding> error;
};
engine::StaticSlot<ProcessContent> processContent{"ContentLoader"};

void registerLoaders() {
  registerFileLoader<StageAsset>(readStage);
  registerFileLoader<LevelAsset>(readLevel);
}

}  // namespace

std::span<const std::string_view> fileNames() { return fileNameList; }

std::optional<ContentFinding> readFile(ContentSet& set, std::string_view name, std::string_view text) {
  const std::string file = configPath(name);
  // The name is matched exactly and without the folder or extension: "listHero" is found,
  // "config/listHero.json" is not.
  for (const ContentFile& entry : contentFiles) {
    if (entry.name != name) continue;
    // readEntry needs somewhere to keep the document, but nothing resolves pointers against it
    // here: placeholders are checked in a full load, not for a single file.
    Documents unused;
    return readEntry(entry, set, text, unused);
  }
  return ContentFinding{file, "", "not a content file"};
}

std::optional<ContentFinding> readStage(StageAsset& out, std::string_view file, std::string_view text) {
  return readDocument(out, file, text);
}

std::optional<ContentFinding> readLevel(LevelAsset& out, std::string_view file, std::string_view text) {
  return readDocument(out, file, text);
}

// The result holds either a set or a finding, not both. A set that is half filled when something
// fails is dropped with its shared pointer.
LoadResult loadFrom(const std::string& assetsRoot) {
  auto set = std::make_shared<ContentSet>();
  Documents docs;
  for (const ContentFile& entry : contentFiles) {
    const std::string file = configPath(entry.name);
    auto text = engine::Files::readAllText(engine::Files::combine(assetsRoot, file));
    // Each file in the table is required, so adding a row means shipping the file too. The
    // placeholder list is the one config file that may be absent.
    if (!text) return {nullptr, ContentFinding{file, "", "missing file"}};
    if (auto error = readEntry(entry, *set, *text, docs)) return {nullptr, std::move(error)};
  }
  if (auto error = readFolder<StageAsset>(set->stages, assetsRoot, ResourcePaths::stageAssets, docs))
    return {nullptr, std::move(error)};
  if (auto error = readFolder<LevelAsset>(set->levels, assetsRoot, ResourcePaths::levelAssets, docs))
    return {nullptr, std::move(error)};
  // Has to come last: an entry may name a stage or level document, and those enter docs through
  // the two folder reads above.
  if (auto error = readPlaceholders(*set, assetsRoot, docs)) return {nullptr, std::move(error)};
  return {std::move(set), std::nullopt};
}

std::optional<ContentFinding> loadContent() {
  ProcessContent& slot = processContent.get();
  if (slot.loaded) return slot.error;
  // Set before the load runs, so a failure is not retried, and a call to content() from inside the
  // load returns the still empty pointer instead of starting a second load.
  slot.loaded = true;
  LoadResult result = loadFrom(engine::Engine::current().config().assetsPath);
  if (result.error) {
    engine::log::error("ContentLoader: " + result.error->toString());
    // An empty set takes the place of the failed one, so content() still returns an object to look
    // things up in.
    slot.set = std::make_shared<ContentSet>();
    slot.error = std::move(result.error);
  } else {
    slot.set = std::move(result.content);
  }
  // Done after a failed load as well, so stages and levels can still be requested one by one by
  // path.
  registerLoaders();
  return slot.error;
}

std::shared_ptr<const ContentSet> content() {
  ProcessContent& slot = processContent.get();
  // The returned finding is not needed here: loadContent has logged it and keeps it in the slot.
  if (!slot.loaded) loadContent();
  return slot.set;
}

void useContent(std::shared_ptr<const ContentSet> set) {
  ProcessContent& slot = processContent.get();
  // Must be tested before the slot is overwritten. Once loaded is true, loadContent returns early
  // and would no longer register the loaders; if it is already true, they are registered.
  if (!slot.loaded) registerLoaders();
  // Replaces set and error together, so a finding from an earlier load does not linger. A null set
  // becomes an empty one, and code still holding the former set keeps it alive through its own
  // shared pointer.
  slot = {true, set ? std::move(set) : std::make_shared<ContentSet>(), std::nullopt};
}

}  // namespace ContentLoader
}  // namespace game
