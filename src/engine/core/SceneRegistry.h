#pragma once
// Engine-internal: registered scene builders, loaded scenes and pending load requests.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine::detail {

class SceneRegistry {
 public:
  SceneRegistry();
  ~SceneRegistry();

  void registerScene(std::string name, std::function<void(Scene&)> builder);
  bool has(std::string_view name) const;
  /// Builds a scene at once (Engine::start); false for an unknown name.
  bool loadNow(std::string_view name, LoadMode mode);
  /// An empty scene made active at once (tests).
  Scene& createEmpty(std::string name);
  void request(std::string_view name, LoadMode mode);
  void requestUnload(std::string_view name);
  /// Phase 13.
  void applyRequests();

  Scene* active() const { return active_; }
  /// The first loaded scene of that name becomes the active one; false when none is loaded.
  bool setActive(std::string_view name);
  Scene& kept() { return *kept_; }
  /// Where objects created without a parent go: the scene being built, else the active one.
  Scene* sceneForNewObjects();
  const std::vector<std::unique_ptr<Scene>>& loaded() const { return loaded_; }
  Signal<Scene&>& sceneLoaded() { return sceneLoaded_; }
  /// Moves a root object into the kept scene.
  void keep(SceneObject& root);
  /// A scene outside the load list: never active, untouched by loads, torn down at shutdown before
  /// the kept scene. Holds inactive holder objects (template staging and prototypes).
  Scene& hidden() { return *hidden_; }
  /// Moves a root object, with its subtree, to the end of another scene's root list.
  void moveRoot(SceneObject& root, Scene& target);
  /// Tears down every scene, the kept scene last.
  void teardownAll();

 private:
  void unload(Scene& s);
  void teardownScene(Scene& s);
  void build(const std::string& name, LoadMode mode);
  struct Request {
    enum Kind { Single, Additive, Unload } kind;
    std::string name;
  };
  std::map<std::string, std::function<void(Scene&)>, std::less<>> builders_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> kept_;
  std::unique_ptr<Scene> hidden_;
  Scene* active_ = nullptr;
  std::vector<Request> requests_;
  Signal<Scene&> sceneLoaded_;
};

}  // namespace engine::detail
