#pragma once
// Scene objects, components, transforms and behaviours: the object model of the engine.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Engine;
class Scene;
class SceneObject;
class Transform;
class Behaviour;
class Collider2D;
class IGuiDrawer;
class Routine;
class RoutineHandle;
namespace detail {
struct RoutineState;
struct HookProbe;
class ObjectWorld;
class SceneRegistry;
class BehaviourList;
class RoutineScheduler;
}  // namespace detail

/// Searches skip inactive objects unless asked otherwise; they always skip pending ones.
enum class Search : std::uint8_t { ActiveOnly, IncludeInactive };

namespace detail {
void* allocateObject(std::size_t size);
void freeObject(void* p, std::size_t size);
}  // namespace detail

/// Base of SceneObject and Component: the id and the weak-reference block.
class Object {
 public:
  // Objects come from size-class slabs, so behaviours created together lie together in memory and
  // the per-frame passes walk them with few cache misses. Main thread only, like all engine state.
  static void* operator new(std::size_t size) { return detail::allocateObject(size); }
  static void operator delete(void* p, std::size_t size) { detail::freeObject(p, size); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();
  InstanceId instanceId() const { return id_; }
  /// Marked by destroy(); stays usable until its teardown.
  bool isPending() const { return pending_; }
  /// Torn down: Refs to it read empty, memory is about to be released.
  bool isTornDown() const { return tornDown_; }

 protected:
  Object();

 private:
  friend detail::RefBlock* detail::refBlockOf(Object&);
  friend void detail::emptyRefs(Object&);
  friend class detail::ObjectWorld;
  friend class SceneObject;
  detail::RefBlock* refBlock_ = nullptr;
  InstanceId id_;
  bool pending_ = false;
  bool tornDown_ = false;
};

class Component : public Object {
 public:
  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  template <class T>
  T* getComponent() const;

 protected:
  Component() = default;

 private:
  friend class SceneObject;
  friend class detail::ObjectWorld;
  SceneObject* object_ = nullptr;
  Behaviour* behaviour_ = nullptr;  // this component as a behaviour, found once when it is attached
};

class Transform : public Component {
 public:
  Transform() = default;

  Transform* parent() const { return parent_; }
  /// Moves this object under p (nullptr: to the root of its scene). With worldPositionStays, world
  /// position, rotation and scale are kept; otherwise the local values are kept.
  void setParent(Transform* p, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& child(int i) const { return *children_[static_cast<std::size_t>(i)]; }
  std::span<Transform* const> children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  /// A direct child by name, or a relative path "a/b/c". Skips pending children.
  Transform* find(std::string_view nameOrPath) const;
  bool isChildOf(const Transform& ancestor) const;

  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(Quaternion q);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vector3 e) { setLocalRotation(Quaternion::euler(e)); }
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(Vector3 s);

  Vector3 position() const;
  void setPosition(Vector3 p);
  Quaternion rotation() const;
  void setRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vector3 e) { setRotation(Quaternion::euler(e)); }
  Vector3 lossyScale() const;

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  /// Sets the z rotation so the object's right (or up) axis points along v in the xy plane.
  void setRight(Vector3 v);
  void setUp(Vector3 v);

  Vector3 transformPoint(Vector3 local) const;
  /// transformPoint of each point in place, the world matrix built once.
  void transformPoints(std::span<Vector3> points) const;
  Vector3 inverseTransformPoint(Vector3 world) const;
  Vector3 transformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 inverseTransformDirection(Vector3 world) const { return rotation().inverse() * world; }
  Vector3 transformVector(Vector3 local) const;
  void translate(Vector3 delta, bool worldSpace = false);
  void rotate(Vector3 eulerDegrees, bool worldSpace = false);

  /// Grows whenever this transform or an ancestor changed: lets caches notice movement cheaply.
  std::uint64_t worldStamp() const;
  /// The newest stamp given to any transform: unchanged means no transform anywhere changed.
  static std::uint64_t latestStamp();
  /// Grows whenever any transform is placed under a parent or leaves one.
  static std::uint64_t hierarchyVersion();

  /// Facilities that cache world shapes (trigger colliders) watch the transforms they follow. A
  /// change to a watched transform, or to an ancestor of one, lists that transform once in the
  /// engine's moved list (ObjectWorld::takeMoved), so movement elsewhere costs them nothing.
  void addWatcher();
  void removeWatcher();
  /// Watchers on this transform and its descendants.
  std::uint32_t watchersBelow() const { return watchersBelow_; }

 protected:
  /// UI transforms recompute their local position from anchors when the parent changes.
  virtual void parentChanged() {}
  void touch();

 private:
  friend class SceneObject;
  friend class detail::ObjectWorld;
  void attach(Transform* p, int index);
  void detach();
  void listMoved();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  std::uint64_t stamp_ = 0;
  std::uint32_t watchersBelow_ = 0;
  bool movedListed_ = false;  // in the engine's moved list
};

/// Hooks a behaviour class declares; only declared hooks put it on the engine's per-frame lists.
enum HookBits : std::uint16_t {
  HookStart = 1 << 0,
  HookUpdate = 1 << 1,
  HookLateUpdate = 1 << 2,
  HookAppPause = 1 << 3,
  HookAppFocus = 1 << 4,
  HookAppQuit = 1 << 5,
  HookTriggerStay = 1 << 6,
  HookGui = 1 << 7,  ///< implements IGuiDrawer
  HookTriggerEnter = 1 << 8,
  HookTriggerExit = 1 << 9,
};

class Behaviour : public Component {
 public:
  ~Behaviour() override;
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  /// Enabled and its object active in the hierarchy, not torn down.
  bool isLive() const;
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  std::uint16_t hooks() const { return hooks_; }

  /// Runs the routine synchronously to its first wait. Refused (warning, routine destroyed unrun)
  /// when this behaviour's object is not active in the hierarchy.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& handle);
  void stopAllRoutines();

 protected:
  Behaviour() = default;
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationFocus(bool /*focused*/) {}
  virtual void onApplicationQuit() {}
  virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void onTriggerStay2D(Collider2D& /*other*/) {}
  virtual void onTriggerExit2D(Collider2D& /*other*/) {}

  // Engine bookkeeping of built-in components. They run beside the overridable hooks, so a
  // subclass that overrides onEnable or onDisable without calling the base stays correct.
  virtual void engineAwake() {}
  virtual void engineEnable() {}
  virtual void engineDisable() {}
  virtual void engineDestroy() {}

 private:
  friend class SceneObject;
  friend class Engine;
  friend class detail::ObjectWorld;
  friend struct detail::HookProbe;
  friend struct detail::RoutineState;
  friend class detail::BehaviourList;
  friend class detail::RoutineScheduler;
  friend class BehaviourCalls;
  void becomeLive();
  void stopBeingLive();
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool started_ = false;
  std::uint16_t hooks_ = 0;
  std::int32_t slots_[7] = {-1, -1, -1, -1, -1, -1, -1};
  detail::RoutineState* routines_ = nullptr;  // intrusive list of hosted routines
};

/// Calls a behaviour's hooks on behalf of engine facilities (triggers, input, modules) under the
/// engine guard.
class BehaviourCalls {
 public:
  static void triggerEnter(Behaviour& b, Collider2D& other);
  static void triggerStay(Behaviour& b, Collider2D& other);
  static void triggerExit(Behaviour& b, Collider2D& other);
  static void applicationPause(Behaviour& b, bool paused);
  static void applicationFocus(Behaviour& b, bool focused);
  static void applicationQuit(Behaviour& b);
};

namespace detail {
/// Which hooks T declares, found at compile time: a hook that still names Behaviour's own member
/// is not declared. A hook made non-public by T is declared by T.
struct HookProbe {
#define ENGINE_HOOK_DECLARED(hook, params)                                                     \
  template <class T>                                                                           \
  static constexpr bool hook() {                                                               \
    if constexpr (requires { &T::hook; })                                                      \
      return !std::is_same_v<decltype(&T::hook), void (Behaviour::*) params>;                  \
    else                                                                                       \
      return true;                                                                             \
  }
  ENGINE_HOOK_DECLARED(start, ())
  ENGINE_HOOK_DECLARED(update, ())
  ENGINE_HOOK_DECLARED(lateUpdate, ())
  ENGINE_HOOK_DECLARED(onApplicationPause, (bool))
  ENGINE_HOOK_DECLARED(onApplicationFocus, (bool))
  ENGINE_HOOK_DECLARED(onApplicationQuit, ())
  ENGINE_HOOK_DECLARED(onTriggerEnter2D, (Collider2D&))
  ENGINE_HOOK_DECLARED(onTriggerStay2D, (Collider2D&))
  ENGINE_HOOK_DECLARED(onTriggerExit2D, (Collider2D&))
#undef ENGINE_HOOK_DECLARED
  template <class T>
  static constexpr std::uint16_t bits() {
    std::uint16_t b = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
      if (start<T>()) b |= HookStart;
      if (update<T>()) b |= HookUpdate;
      if (lateUpdate<T>()) b |= HookLateUpdate;
      if (onApplicationPause<T>()) b |= HookAppPause;
      if (onApplicationFocus<T>()) b |= HookAppFocus;
      if (onApplicationQuit<T>()) b |= HookAppQuit;
      if (onTriggerEnter2D<T>()) b |= HookTriggerEnter;
      if (onTriggerStay2D<T>()) b |= HookTriggerStay;
      if (onTriggerExit2D<T>()) b |= HookTriggerExit;
      if (std::is_base_of_v<IGuiDrawer, T>) b |= HookGui;
    }
    return b;
  }
};
}  // namespace detail

class SceneObject final : public Object {
 public:
  /// A new active object under parent, or at the root of the active scene.
  static Ref<SceneObject> create(std::string name, Transform* parent = nullptr);
  /// The same with a UI transform (RectTransform).
  static Ref<SceneObject> createUi(std::string name, Transform* parent = nullptr);
  /// The same with a transform of the caller's choosing (used by createUi).
  static Ref<SceneObject> createWithTransform(std::string name, Transform* parent, std::unique_ptr<Transform> t);
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int layer);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Runs the activation or deactivation walk inside the call.
  void setActive(bool active);
  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }

  template <class T, class... A>
  T& addComponent(A&&... args);
  /// The existing T, or a new one.
  template <class T>
  T& addUniqueComponent();
  template <class T>
  T* getComponent() const;
  template <class T>
  void getComponents(std::vector<T*>& out) const;
  template <class T>
  T* getComponentInChildren(Search s = Search::ActiveOnly) const;
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, Search s = Search::ActiveOnly) const;
  template <class T>
  T* getComponentInParent(Search s = Search::ActiveOnly) const;
  std::span<const std::unique_ptr<Component>> components() const { return components_; }
  /// Grows whenever a component is added to any object (lets caches of component lists notice).
  static std::uint64_t componentVersion();

 private:
  friend class Transform;
  friend class Engine;
  friend class Scene;
  friend class detail::ObjectWorld;
  friend class detail::SceneRegistry;
  SceneObject() = default;
  Component& attachComponent(std::unique_ptr<Component> c, std::uint16_t hooks);
  /// A component destroyed on its own is skipped from its destroy on; those of a pending object
  /// stay findable until the object's teardown, so its own teardown hooks still find siblings.
  bool findable(const Component& c) const { return !c.isTornDown() && (!c.isPending() || isPending()); }
  static bool searchable(const SceneObject& o, Search s) {
    return !o.isPending() && (s == Search::IncludeInactive || o.activeInHierarchy_);
  }
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

/// Marks x pending and tears it down in phase 12 of this frame.
void destroy(SceneObject& x);
void destroy(Component& x);
/// Destroys x in phase 12 of the first frame by which `seconds` of scaled time have passed
/// (at once for 0 or less). x stays fully live until then; a destroy in between wins.
void destroy(SceneObject& x, float seconds);
void destroy(Component& x, float seconds);
/// The same through a Ref: an empty Ref does nothing.
template <class T>
void destroy(const Ref<T>& x) {
  if (T* p = x.get()) destroy(*p);
}
template <class T>
void destroy(const Ref<T>& x, float seconds) {
  if (T* p = x.get()) destroy(*p, seconds);
}
/// Tears x down inside the call (memory waits while a callback of x is still running).
void destroyImmediate(SceneObject& x);
void destroyImmediate(Component& x);

// ---- templates -------------------------------------------------------------------------------

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}

template <class T, class... A>
T& SceneObject::addComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "addComponent takes a component type");
  auto c = std::make_unique<T>(std::forward<A>(args)...);
  T& ref = *c;
  attachComponent(std::move(c), detail::HookProbe::bits<T>());
  return ref;
}

template <class T>
T& SceneObject::addUniqueComponent() {
  if (T* t = getComponent<T>()) return *t;
  return addComponent<T>();
}

template <class T>
T* SceneObject::getComponent() const {
  for (auto& c : components_)
    if (findable(*c))
      if (T* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
void SceneObject::getComponents(std::vector<T*>& out) const {
  for (auto& c : components_)
    if (findable(*c))
      if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T>
T* SceneObject::getComponentInChildren(Search s) const {
  if (!searchable(*this, s)) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (Transform* ch : transform_->children())
    if (T* t = ch->object().getComponentInChildren<T>(s)) return t;
  return nullptr;
}

template <class T>
void SceneObject::getComponentsInChildren(std::vector<T*>& out, Search s) const {
  if (!searchable(*this, s)) return;
  getComponents<T>(out);
  for (Transform* ch : transform_->children()) ch->object().getComponentsInChildren<T>(out, s);
}

template <class T>
T* SceneObject::getComponentInParent(Search s) const {
  for (const SceneObject* o = this; o; o = o->transform_->parent() ? &o->transform_->parent()->object() : nullptr) {
    if (!searchable(*o, s)) continue;
    if (T* t = o->getComponent<T>()) return t;
  }
  return nullptr;
}

}  // namespace engine
