#pragma once
// Scenes: a name plus a builder function; loads and unloads apply in phase 13.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace engine {
namespace detail {
class SceneRegistry;
}

class Scene {
 public:
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  /// Roots in order, pending ones included.
  void rootObjects(std::vector<SceneObject*>& out) const;
  const std::vector<SceneObject*>& roots() const { return roots_; }
  bool isKeptScene() const { return kept_; }

 private:
  friend class Engine;
  friend class Transform;
  friend class SceneObject;
  friend class detail::ObjectWorld;
  friend class detail::SceneRegistry;
  std::string name_;
  bool loaded_ = true;
  bool kept_ = false;
  bool unloading_ = false;  // roots torn down by the unload leave the list in one sweep
  std::vector<SceneObject*> roots_;
};

enum class LoadMode : std::uint8_t { Single, Additive };

namespace SceneManager {
void registerScene(std::string name, std::function<void(Scene&)> builder);
bool hasScene(std::string_view name);
/// Applied in phase 13 of this frame (Engine::start builds the first scene at once).
void loadScene(std::string_view name, LoadMode mode = LoadMode::Single);
void unloadScene(std::string_view name);
Scene* activeScene();
/// Makes the first loaded scene of that name (load order) the active one, at once: objects made
/// without a parent join it from now on. False, with an error line, when none is loaded.
bool setActiveScene(std::string_view name);
/// Loaded scenes in load order (the kept scene is not among them).
std::vector<Scene*> loadedScenes();
Signal<Scene&>& sceneLoaded();
}  // namespace SceneManager

/// Moves obj's root into the kept scene, which no load touches. On a child: keeps the root, warns.
void keepAcrossScenes(SceneObject& obj);

/// First object active in the hierarchy, not pending, by name or by a path "Root/Child/Leaf".
SceneObject* findObject(std::string_view nameOrPath);
namespace detail {
void forEachSearchableObject(const std::function<bool(SceneObject&)>& visit);
}

template <class T>
T* findObjectOfType() {
  T* found = nullptr;
  detail::forEachSearchableObject([&](SceneObject& o) {
    found = o.getComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> findObjectsOfType() {
  std::vector<T*> out;
  detail::forEachSearchableObject([&](SceneObject& o) {
    o.getComponents<T>(out);
    return true;
  });
  return out;
}

}  // namespace engine
