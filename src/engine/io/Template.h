#pragma once
// A template (prefab): a named factory that builds fresh copies of an object tree.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

template <class T>
using Asset = std::shared_ptr<const T>;

struct TemplateOptions {
  /// The root gets a UI transform (RectTransform).
  bool ui = false;
};

struct InstantiateOptions {
  /// World-space placement of the root; unset keeps the local values the builder left.
  std::optional<Vector3> position;
  std::optional<Quaternion> rotation;
  /// false: the root stays inactive and awake waits until it is activated.
  bool active = true;

  // Shorthands (designated initialisers that skip members trip -Wmissing-field-initializers).
  static InstantiateOptions at(Vector3 p) {
    InstantiateOptions o;
    o.position = p;
    return o;
  }
  static InstantiateOptions at(Vector3 p, Quaternion r) {
    InstantiateOptions o = at(p);
    o.rotation = r;
    return o;
  }
  static InstantiateOptions inactive() {
    InstantiateOptions o;
    o.active = false;
    return o;
  }
};

class Template {
 public:
  Template(std::string path, std::function<void(SceneObject& root)> builder, TemplateOptions options);
  ~Template();
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  const std::string& path() const { return path_; }
  /// The root's name: the last segment of the path.
  const std::string& rootName() const { return rootName_; }
  const TemplateOptions& options() const { return options_; }
  /// One copy, built on first use in a holder that is never active: its component data can be
  /// read, no hook ever runs on it. nullptr when the builder threw.
  SceneObject* prototype() const;

 private:
  friend Ref<SceneObject> instantiate(const Asset<Template>&, Transform*, const InstantiateOptions&);
  /// Builds a copy under the inactive staging holder; empty when the builder threw.
  Ref<SceneObject> build(Transform& holder) const;
  std::string path_;
  std::string rootName_;
  std::function<void(SceneObject&)> builder_;
  TemplateOptions options_;
  mutable Ref<SceneObject> prototype_;
  mutable bool prototypeFailed_ = false;
};

/// A template whose root is known to carry a T.
template <class T>
class TemplateOf {
 public:
  TemplateOf() = default;
  explicit TemplateOf(Asset<Template> t) : template_(std::move(t)) {}
  const Asset<Template>& asset() const { return template_; }
  explicit operator bool() const { return static_cast<bool>(template_); }
  const Template* operator->() const { return template_.get(); }
  /// The T on the prototype's root (read-only use: no hook runs on it).
  T* prototype() const {
    SceneObject* p = template_ ? template_->prototype() : nullptr;
    return p ? p->getComponent<T>() : nullptr;
  }

 private:
  Asset<Template> template_;
};

/// Builds a fresh copy under parent (nullptr: the active scene) and activates it unless asked not to.
/// Empty (with an error or exception line) for an empty template or a throwing builder.
Ref<SceneObject> instantiate(const Asset<Template>& tpl, Transform* parent = nullptr,
                             const InstantiateOptions& options = {});

template <class T>
Ref<T> instantiate(const TemplateOf<T>& tpl, Transform* parent = nullptr, const InstantiateOptions& options = {}) {
  Ref<SceneObject> copy = instantiate(tpl.asset(), parent, options);
  if (!copy) return {};
  T* t = copy->getComponent<T>();
  return t ? Ref<T>(*t) : Ref<T>();
}

}  // namespace engine
