/*
 * Puts copies of a model template under a container and clears them away. The load calls share one
 * path: find the template, then instantiate it under the container transform.
 */
#include "battle/units/GenericModeler.h"

#include "core/ResourceLoader.h"

namespace game {

engine::Transform& GenericModeler::containerTransform() {
  // Falls back to the modeler's own transform, in which case clear removes the modeler's own
  // children.
  engine::Transform* own = container.get();
  return own ? *own : transform();
}

engine::Asset<engine::Template> GenericModeler::loadTemplate(std::span<const std::string> paths) {
  return ResourceLoader::load(paths);
}

engine::Ref<engine::SceneObject> GenericModeler::instantiate(std::span<const std::string> paths,
                                                             const engine::InstantiateOptions& options) {
  engine::Asset<engine::Template> model = loadTemplate(paths);
  if (!model) return {};
  return engine::instantiate(model, &containerTransform(), options);
}

engine::Ref<engine::SceneObject> GenericModeler::load(std::span<const std::string> paths) {
  return instantiate(paths, {});
}

engine::Ref<engine::SceneObject> GenericModeler::load(engine::Vector3 pos, std::span<const std::string> paths) {
  return instantiate(paths, engine::InstantiateOptions::at(pos));
}

engine::Ref<engine::SceneObject> GenericModeler::reload(std::span<const std::string> paths) {
  // Clearing comes before the template is looked up, so a missing template leaves the container
  // empty.
  clear();
  return load(paths);
}

// At once rather than at the end of the frame, so a load in the same call finds the container
// empty.
void GenericModeler::clear() {
  engine::Transform& parent = containerTransform();
  // Counts down because each removal shifts later children forward; counting up would skip every
  // second one.
  for (int i = parent.childCount() - 1; i >= 0; --i) engine::destroyImmediate(parent.child(i).object());
}

}  // namespace game
