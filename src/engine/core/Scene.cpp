/*
 * Holds the loaded scenes, applies queued loads and unloads, and searches the object trees. The
 * SceneManager functions go through the current engine's registry; loadScene and unloadScene only
 * queue a request, which applyRequests later carries out with build and unload. A scene is listed
 * and active before its builder runs, so objects made without a parent join it. The kept and
 * hidden scenes stay outside the loaded list, so loads pass them by and only teardownAll tears
 * them down.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectWorld.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Trace.h"

namespace engine {

void Scene::rootObjects(std::vector<SceneObject*>& out) const { out.insert(out.end(), roots_.begin(), roots_.end()); }

namespace detail {

SceneRegistry::SceneRegistry() : kept_(std::make_unique<Scene>()), hidden_(std::make_unique<Scene>()) {
  kept_->name_ = "DontDestroyOnLoad";
  kept_->kept_ = true;
  hidden_->name_ = "Hidden";
  hidden_->loaded_ = false;
}

SceneRegistry::~SceneRegistry() = default;

// Registering a name again replaces its builder; scenes already built from the old one are
// unaffected.
void SceneRegistry::registerScene(std::string name, std::function<void(Scene&)> builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneRegistry::has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

Scene* SceneRegistry::sceneForNewObjects() {
  if (!active_) createEmpty("Untitled");
  return active_;
}

// Takes over as the active scene without unloading the others, and does not raise sceneLoaded.
Scene& SceneRegistry::createEmpty(std::string name) {
  auto s = std::make_unique<Scene>();
  s->name_ = std::move(name);
  active_ = s.get();
  loaded_.push_back(std::move(s));
  return *active_;
}

bool SceneRegistry::loadNow(std::string_view name, LoadMode mode) {
  if (!has(name)) {
    log::error("scene '" + std::string(name) + "' is not registered");
    return false;
  }
  build(std::string(name), mode);
  return true;
}

bool SceneRegistry::setActive(std::string_view name) {
  for (auto& s : loaded_)
    if (s->name() == name) {
      active_ = s.get();
      return true;
    }
  return false;
}

// The name is checked here and not again when the request is applied; that holds because builders
// are replaced but never removed.
void SceneRegistry::request(std::string_view name, LoadMode mode) {
  if (!has(name)) {
    log::error("scene '" + std::string(name) + "' is not registered");
    return;
  }
  requests_.push_back({mode == LoadMode::Single ? Request::Single : Request::Additive, std::string(name)});
}

// Not checked here, since the scene may only be loaded by another request of the same batch;
// applyRequests warns if it is still absent.
void SceneRegistry::requestUnload(std::string_view name) { requests_.push_back({Request::Unload, std::string(name)}); }

// Destroys s, so the caller's reference is dead afterwards. The scene stays listed during teardown
// while its onDestroy hooks run, and leaves the list only after that. If it was active, the oldest
// remaining scene takes over, or none.
void SceneRegistry::unload(Scene& s) {
  s.loaded_ = false;
  teardownScene(s);
  std::erase_if(loaded_, [&](const std::unique_ptr<Scene>& p) { return p.get() == &s; });
  if (active_ == &s) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
}

// The name must be registered: the lookup below would insert an empty builder for an unknown one.
// Both callers make sure of this beforehand.
void SceneRegistry::build(const std::string& name, LoadMode mode) {
  trace::emit("scene.load", {{"scene", name}, {"mode", mode == LoadMode::Single ? "single" : "additive"}});
  if (mode == LoadMode::Single) {
    while (!loaded_.empty()) unload(*loaded_.front());
  }
  auto scene = std::make_unique<Scene>();
  scene->name_ = name;
  Scene& s = *scene;
  loaded_.push_back(std::move(scene));
  Scene* previousActive = active_;
  active_ = &s;
  auto builder = builders_[name];  // a copy: the builder may register scenes, even its own
  Engine& engine = Engine::current();
  guardCall("scene builder", nullptr, [&] { builder(s); });
  (void)engine;
  // An additive load hands the active role back once its builder is done, unless nothing was
  // active before. This happens ahead of sceneLoaded, so a listener sees the restored active scene
  // and may still change it with setActive.
  if (mode == LoadMode::Additive && previousActive) active_ = previousActive;
  sceneLoaded_.invoke(s);
  trace::emit("scene.loaded", {{"scene", name}});
}

// Runs the winning single load first, then additive loads and unloads in request order. For
// Additive A, Single B, Single C, Unload A, lastSingle is 2: B is dropped with a warning, C
// replaces everything, then A is built and unloaded again. An additive load requested before the
// single one therefore survives it.
void SceneRegistry::applyRequests() {
  if (requests_.empty()) return;
  std::vector<Request> reqs;
  // Swapping empties the queue first, so requests made by builders, listeners or onDestroy hooks
  // wait for the next call and cannot disturb this loop.
  reqs.swap(requests_);
  // The last single load wins; the dropped ones are reported.
  int lastSingle = -1;
  for (int i = 0; i < static_cast<int>(reqs.size()); ++i)
    if (reqs[static_cast<std::size_t>(i)].kind == Request::Single) lastSingle = i;
  for (int i = 0; i < static_cast<int>(reqs.size()); ++i) {
    auto& r = reqs[static_cast<std::size_t>(i)];
    if (r.kind == Request::Single && i != lastSingle)
      log::warning("scene load '" + r.name + "' dropped: a later load in the same frame wins");
  }
  if (lastSingle >= 0) build(reqs[static_cast<std::size_t>(lastSingle)].name, LoadMode::Single);
  for (auto& r : reqs) {
    if (r.kind == Request::Additive) {
      build(r.name, LoadMode::Additive);
    } else if (r.kind == Request::Unload) {
      Scene* target = nullptr;
      // No early exit, so among loaded scenes sharing a name the most recently loaded is unloaded,
      // whereas setActive picks the first.
      for (auto& s : loaded_)
        if (s->name() == r.name) target = s.get();
      if (target)
        unload(*target);
      else
        log::warning("unloadScene: '" + r.name + "' is not loaded");
    }
  }
}

void SceneRegistry::teardownAll() {
  requests_.clear();
  while (!loaded_.empty()) unload(*loaded_.front());
  teardownScene(*hidden_);
  teardownScene(*kept_);
  // onDestroy hooks of the kept scene may have made objects in a fresh scene.
  while (!loaded_.empty()) unload(*loaded_.front());
}

void SceneRegistry::teardownScene(Scene& s) {
  // onDestroy hooks may create objects in the scene being torn down; they go with it.
  s.unloading_ = true;
  // Each pass tears down the current roots and drops those that are done; new roots made by hooks
  // get another pass. The loop gives up after 100 passes (rounds 0 to 99), so hooks that always
  // create more cannot hang it.
  for (int round = 0; !s.roots_.empty(); ++round) {
    if (round == 100) {
      log::error("scene '" + s.name_ + "': onDestroy hooks keep creating objects; giving up on them");
      break;
    }
    Engine::current().world().teardownRoots(s.roots_);
    std::erase_if(s.roots_, [](SceneObject* o) { return o->isTornDown(); });
  }
  s.unloading_ = false;
}

}  // namespace detail

// ---- façade ----------------------------------------------------------------------------------

namespace {
// Null without an engine, after logging an error; the functions below then do nothing or return an
// empty result.
detail::SceneRegistry* registry() {
  Engine* e = Engine::currentOrNull();
  if (!e) {
    log::error("SceneManager used without an engine");
    return nullptr;
  }
  return &e->scenes();
}
}  // namespace

namespace SceneManager {
void registerScene(std::string name, std::function<void(Scene&)> builder) {
  if (auto* r = registry()) r->registerScene(std::move(name), std::move(builder));
}
bool hasScene(std::string_view name) {
  auto* r = registry();
  return r && r->has(name);
}
void loadScene(std::string_view name, LoadMode mode) {
  if (auto* r = registry()) r->request(name, mode);
}
void unloadScene(std::string_view name) {
  if (auto* r = registry()) r->requestUnload(name);
}
Scene* activeScene() {
  auto* r = registry();
  return r ? r->active() : nullptr;
}
bool setActiveScene(std::string_view name) {
  auto* r = registry();
  if (!r) return false;
  if (r->setActive(name)) return true;
  log::error("setActiveScene: no loaded scene is named '" + std::string(name) + "'");
  return false;
}
std::vector<Scene*> loadedScenes() {
  std::vector<Scene*> out;
  if (auto* r = registry())
    for (auto& s : r->loaded()) out.push_back(s.get());
  return out;
}
Signal<Scene&>& sceneLoaded() {
  // Stands in when there is no engine, so the returned reference stays valid; scene loads never
  // invoke it.
  static Signal<Scene&> none;
  auto* r = registry();
  return r ? r->sceneLoaded() : none;
}
}  // namespace SceneManager

void keepAcrossScenes(SceneObject& obj) {
  if (obj.transform().parent()) {
    log::warning("keepAcrossScenes on '" + obj.name() + "', a child: its root is kept instead");
  }
  SceneObject& root = obj.transform().root().object();
  auto* r = registry();
  // A root that is already kept returns early, which preserves its place in the root order.
  if (!r || root.scene() == &r->kept()) return;
  r->keep(root);
}

void detail::SceneRegistry::keep(SceneObject& root) { moveRoot(root, *kept_); }

void detail::SceneRegistry::moveRoot(SceneObject& root, Scene& target) {
  if (root.scene_) std::erase(root.scene_->roots_, &root);
  target.roots_.push_back(&root);
  // Every object stores its own scene pointer, so the whole subtree is rewritten, not just the
  // root. The lambda is a std::function because it calls itself.
  std::function<void(SceneObject&)> assign = [&](SceneObject& o) {
    o.scene_ = &target;
    for (Transform* ch : o.transform().children()) assign(ch->object());
  };
  assign(root);
}

namespace detail {
void forEachSearchableObject(const std::function<bool(SceneObject&)>& visit) {
  auto* r = registry();
  if (!r) return;
  // Visits parents before children. A false result ends the whole search, so a pending or inactive
  // object returns true: its subtree is skipped but its siblings are still visited.
  std::function<bool(SceneObject&)> walk = [&](SceneObject& o) {
    if (o.isPending() || !o.activeInHierarchy()) return true;
    if (!visit(o)) return false;
    for (Transform* ch : o.transform().children())
      if (!walk(ch->object())) return false;
    return true;
  };
  std::vector<Scene*> scenes;
  for (auto& s : r->loaded()) scenes.push_back(s.get());
  // Kept objects come last, so a match in a loaded scene wins over them.
  scenes.push_back(&r->kept());
  for (Scene* s : scenes)
    for (SceneObject* root : s->roots())
      if (!walk(*root)) return;
}
}  // namespace detail

// A slash anywhere selects the path search: "Root/Child/Leaf" looks for roots named "Root" and
// asks each for "Child/Leaf". If one root lacks that path, the next root of the same name is
// tried. Without a slash, objects at any depth are compared by name.
SceneObject* findObject(std::string_view nameOrPath) {
  auto slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    std::string_view rootName = nameOrPath.substr(0, slash);
    SceneObject* found = nullptr;
    auto* r = registry();
    if (!r) return nullptr;
    std::vector<Scene*> scenes;
    for (auto& s : r->loaded()) scenes.push_back(s.get());
    scenes.push_back(&r->kept());
    for (Scene* s : scenes)
      for (SceneObject* root : s->roots()) {
        if (found || root->isPending() || !root->activeInHierarchy() || root->name() != rootName) continue;
        Transform* t = root->transform().find(nameOrPath.substr(slash + 1));
        if (t && t->object().activeInHierarchy()) found = &t->object();
      }
    return found;
  }
  SceneObject* found = nullptr;
  detail::forEachSearchableObject([&](SceneObject& o) {
    if (o.name() == nameOrPath) found = &o;
    return found == nullptr;
  });
  return found;
}

}  // namespace engine
