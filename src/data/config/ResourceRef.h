#pragma once
// An engine resource named by a configuration asset (an image, a template, a material): its
// resource path, loaded on demand. An empty path names nothing.
#include <memory>
#include <string>

namespace engine {
class Material;
class Sprite;
class Template;
}  // namespace engine

namespace game {

template <class T>
struct ResourceRef {
  std::string path;

  bool empty() const { return path.empty(); }
  /// The resource (the same object every time); empty for an empty path, and empty with the
  /// engine's error line when the path holds nothing of this kind.
  std::shared_ptr<const T> load() const;

  friend bool operator==(const ResourceRef&, const ResourceRef&) = default;
};

extern template struct ResourceRef<engine::Sprite>;
extern template struct ResourceRef<engine::Template>;
extern template struct ResourceRef<engine::Material>;

/// An image.
using SpriteRef = ResourceRef<engine::Sprite>;
/// A scene-object template.
using TemplateRef = ResourceRef<engine::Template>;
using MaterialRef = ResourceRef<engine::Material>;

}  // namespace game
