/*
 * Turns a resource path and an asset kind into a shared, type-erased asset. The free functions
 * look up the current engine's store and forward to it, so without one they log an error and have
 * no other effect. A load checks the path, then tries registered templates, the cache, assets
 * added by code and finally files under the assets folder, and it caches what the last two steps
 * yield. Registered templates are answered ahead of the cache, so registering a path again takes
 * effect at the next load.
 */
#include "engine/io/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectWorld.h"
#include "engine/core/SceneRegistry.h"
#include "engine/io/ResourceStore.h"

namespace engine {

namespace Resources {

// Walks the path one segment at a time: "Images/hero" passes as "Images" and "hero", while "a//b"
// and "a/" fail because each yields an empty segment. A ".." is refused because fileFor joins the
// path to the assets folder, and such a segment would step back out of it.
bool isValidPath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  // A NUL would end the name the file system sees: another file than the one named.
  if (path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = path.find('/', start);
    std::string_view seg = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (seg.empty() || seg == "." || seg == "..") return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

void registerTemplate(std::string path, std::function<void(SceneObject& root)> builder, TemplateOptions options) {
  if (auto* s = detail::resourceStore("Resources.registerTemplate"))
    s->registerTemplate(std::move(path), std::move(builder), options);
}

void setUiTransformFactory(std::function<std::unique_ptr<Transform>()> factory) {
  if (auto* s = detail::resourceStore("Resources.setUiTransformFactory")) s->setUiTransformFactory(std::move(factory));
}

}  // namespace Resources

namespace detail {

// The error is logged here, so callers simply return when they get nullptr.
ResourceStore* resourceStore(const char* caller) {
  Engine* e = Engine::currentOrNull();
  ResourceStore* s = e ? e->findModule<ResourceStore>() : nullptr;
  if (!s) log::error(std::string(caller) + " needs a running engine");
  return s;
}

ErasedAsset loadErased(const AssetKind& kind, std::string_view path) {
  auto* s = resourceStore("Resources.load");
  return s ? s->load(kind, path) : nullptr;
}

void addErased(const AssetKind& kind, std::string path, ErasedAsset asset) {
  if (auto* s = resourceStore("Resources.add")) s->add(kind, std::move(path), std::move(asset));
}

void registerLoaderErased(const AssetKind& kind, std::string extension, ErasedLoader loader) {
  if (auto* s = resourceStore("Resources.registerLoader")) s->registerLoader(kind, std::move(extension), std::move(loader));
}

namespace {
std::string lastSegment(std::string_view path) {
  auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Binary mode keeps the file's bytes as they are, line endings included. An empty file still gives
// an asset, one with empty text; nullptr means the file could not be opened.
ErasedAsset loadTextFile(const AssetFile& f) {
  std::ifstream in(f.file, std::ios::binary);
  if (!in) {
    log::error("Resources: cannot read " + f.file);
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return std::make_shared<const TextAsset>(lastSegment(f.path), text.str());
}

// Returns true when the path is refused, so callers bail out on true. A NUL is spelled out as a
// backslash and a zero to keep it visible in the log line.
bool refusePath(std::string_view caller, std::string_view path) {
  if (Resources::isValidPath(path)) return false;
  std::string shown;
  for (char c : path) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
  log::error(std::string(caller) + ": refused the resource path '" + shown +
             "' (it must be relative, '/'-separated, without '.', '..', '\\', ':', NUL or empty segments)");
  return true;
}
}  // namespace

ResourceStore::ResourceStore() {
  const AssetKind text = kindOf<TextAsset>();
  // Registration order decides between files: with both level.txt and level.json on disk, loading
  // "level" as text reads level.txt.
  registerLoader(text, ".txt", loadTextFile);
  registerLoader(text, ".json", loadTextFile);
}

ResourceStore::~ResourceStore() = default;

void ResourceStore::registerTemplate(std::string path, std::function<void(SceneObject&)> builder,
                                     TemplateOptions options) {
  if (refusePath("Resources.registerTemplate", path)) return;
  if (!builder) {
    log::error("Resources.registerTemplate: '" + path + "' has no builder");
    return;
  }
  auto tpl = std::make_shared<const Template>(path, std::move(builder), options);
  // try_emplace leaves an existing entry alone, so a replacement has to be assigned below. Code
  // still holding the old template keeps it alive through its shared pointer.
  auto [it, inserted] = templates_.try_emplace(path, tpl);
  if (!inserted) {
    log::warning("Resources.registerTemplate: '" + path + "' registered again; the new builder replaces the old");
    it->second = std::move(tpl);
  }
}

void ResourceStore::add(const AssetKind& kind, std::string path, ErasedAsset asset) {
  if (refusePath("Resources.add", path)) return;
  if (!asset) {
    log::error("Resources.add: empty " + kind.name + " for '" + path + "'");
    return;
  }
  // One path can hold several assets as long as their kinds differ; a second one of the same kind
  // replaces the first.
  auto& list = added_[path];
  for (auto& a : list)
    if (a.kind.type == kind.type) {
      log::warning("Resources.add: '" + path + "' already holds a " + kind.name + "; replaced");
      a.asset = std::move(asset);
      // Without this, load would go on returning the replaced asset from the cache.
      cache_.erase({kind.type, path});
      return;
    }
  list.push_back({kind, std::move(asset)});
}

void ResourceStore::registerLoader(const AssetKind& kind, std::string extension, ErasedLoader loader) {
  // "png" and ".png" end up as the same extension; the dot must be there because fileFor appends
  // the text directly to the path.
  if (extension.empty() || extension.front() != '.') extension.insert(extension.begin(), '.');
  loaders_.push_back({kind, std::move(extension), std::move(loader)});
}

std::string ResourceStore::fileFor(const std::string& path, const std::string& extension) const {
  // The extension is appended before the join: "Images/hero" and ".png" give Images/hero.png under
  // the assets folder. The error_code overload makes a file system error count as no file instead
  // of throwing.
  std::filesystem::path file = std::filesystem::path(Engine::current().config().assetsPath) / (path + extension);
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) ? file.string() : std::string();
}

// Serves the error text of a failed load: names another kind the path does hold, looking at
// templates, added assets and then files. Empty means no other kind was found there.
std::string ResourceStore::otherKindAt(const AssetKind& kind, const std::string& path) const {
  const AssetKind tpl = kindOf<Template>();
  if (kind.type != tpl.type && templates_.count(path)) return tpl.name;
  if (auto it = added_.find(path); it != added_.end())
    for (auto& a : it->second)
      if (a.kind.type != kind.type) return a.kind.name;
  for (auto& l : loaders_)
    if (l.kind.type != kind.type && !fileFor(path, l.extension).empty()) return l.kind.name;
  return {};
}

ErasedAsset ResourceStore::load(const AssetKind& kind, std::string_view pathView) {
  if (refusePath("Resources.load", pathView)) return nullptr;
  std::string path(pathView);
  if (kind.type == std::type_index(typeid(Template))) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
  }
  if (auto it = cache_.find({kind.type, path}); it != cache_.end()) return it->second;
  ErasedAsset found;
  if (auto it = added_.find(path); it != added_.end())
    for (auto& a : it->second)
      if (a.kind.type == kind.type) found = a.asset;
  if (!found) {
    // The first loader of this kind whose file exists settles the load; if it fails, later
    // extensions are not tried. Failures are not cached, so the next load runs the loader again.
    for (auto& l : loaders_) {
      if (l.kind.type != kind.type) continue;
      std::string file = fileFor(path, l.extension);
      if (file.empty()) continue;
      AssetFile f{path, file, l.extension};
      bool ok = guardCall("resource loader", nullptr, [&] { found = l.load(f); });
      if (!found) {
        // ok is false when the guarded call itself failed; this line covers a loader that returned
        // normally but with an empty pointer.
        if (ok) log::error("Resources.load: the " + kind.name + " loader gave nothing for " + file);
        return nullptr;
      }
      break;
    }
  }
  if (!found) {
    std::string other = otherKindAt(kind, path);
    if (!other.empty())
      log::error("Resources.load: '" + path + "' holds a " + other + ", not a " + kind.name);
    else
      log::error("Resources.load: no " + kind.name + " at '" + path + "'");
    return nullptr;
  }
  // The key includes the kind, so one path can be cached separately for each type it is loaded as.
  cache_.emplace(std::make_pair(kind.type, path), found);
  return found;
}

std::unique_ptr<Transform> ResourceStore::makeUiTransform() {
  // A factory that returns null is treated like a missing one: the root gets a plain Transform,
  // with one warning per store.
  if (uiFactory_)
    if (auto t = uiFactory_()) return t;
  if (!warnedUiFactory_) {
    warnedUiFactory_ = true;
    log::warning("UI template roots get a plain Transform: no UI transform factory is installed");
  }
  return std::make_unique<Transform>();
}

// Creates the holder on first use and keeps it in slot. It is already inactive and in the hidden
// scene when its transform is handed out.
Transform& ResourceStore::holder(Ref<SceneObject>& slot, const char* name) {
  if (!slot) {
    Engine& e = Engine::current();
    slot = SceneObject::create(name);
    slot->setActive(false);
    e.scenes().moveRoot(*slot, e.scenes().hidden());
  }
  return slot->transform();
}

}  // namespace detail

}  // namespace engine
