#pragma once
// Resources by path: templates and assets registered by code, then files under the resources root
// read by the loaders registered for each kind. Every asset is loaded once per engine.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/io/Template.h"
#include "engine/io/TextAsset.h"

namespace engine {

/// What a loader gets: the resource path, the file found for it and the extension that matched.
struct AssetFile {
  std::string path;       // resource path, e.g. "Images/hero"
  std::string file;       // file on disk, e.g. "<root>/Images/hero.png"
  std::string extension;  // as registered, e.g. ".png" or ".skel.json"
};

namespace detail {
/// The class name of a type without namespaces (the engine's own helper).
std::string shortTypeName(const std::type_info& t);
using ErasedAsset = std::shared_ptr<const void>;
using ErasedLoader = std::function<ErasedAsset(const AssetFile&)>;
struct AssetKind {
  std::type_index type;
  std::string name;
};
template <class T>
AssetKind kindOf() {
  return {std::type_index(typeid(T)), shortTypeName(typeid(T))};
}
ErasedAsset loadErased(const AssetKind& kind, std::string_view path);
void addErased(const AssetKind& kind, std::string path, ErasedAsset asset);
void registerLoaderErased(const AssetKind& kind, std::string extension, ErasedLoader loader);
}  // namespace detail

namespace Resources {

/// True for a path loads accept: relative, '/'-separated, no "..", '\\', ':' or empty segment.
bool isValidPath(std::string_view path);

void registerTemplate(std::string path, std::function<void(SceneObject& root)> builder, TemplateOptions options = {});

/// An asset built by code (configuration records and the like), served before files.
template <class T>
void add(std::string path, std::shared_ptr<const T> asset) {
  detail::addErased(detail::kindOf<T>(), std::move(path), std::move(asset));
}

/// Reads files of extension ext (".png", ".skel.json", ...) as T. Loaders of one kind are tried in
/// registration order; the first whose file exists answers.
template <class T>
void registerLoader(std::string extension, std::function<std::shared_ptr<const T>(const AssetFile&)> loader) {
  detail::registerLoaderErased(detail::kindOf<T>(), std::move(extension),
                               [fn = std::move(loader)](const AssetFile& f) -> detail::ErasedAsset { return fn(f); });
}

/// The same object every time for the life of the engine; empty plus one error line when the path
/// is refused, missing, or holds another kind.
template <class T>
Asset<T> load(std::string_view path) {
  return std::static_pointer_cast<const T>(detail::loadErased(detail::kindOf<T>(), path));
}

/// A template whose prototype root carries a T; empty plus an error otherwise.
template <class T>
TemplateOf<T> loadTemplate(std::string_view path) {
  Asset<Template> tpl = load<Template>(path);
  if (!tpl) return {};
  SceneObject* proto = tpl->prototype();
  if (!proto) return {};
  if (!proto->getComponent<T>()) {
    log::error("Resources.loadTemplate: the template '" + std::string(path) + "' has no " +
               detail::shortTypeName(typeid(T)) + " on its root");
    return {};
  }
  return TemplateOf<T>(std::move(tpl));
}

/// Makes the transform of UI template roots; the UI toolkit installs a RectTransform factory.
void setUiTransformFactory(std::function<std::unique_ptr<Transform>()> factory);

}  // namespace Resources

}  // namespace engine
