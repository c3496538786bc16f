#pragma once
// GenericModeler: loads a model template by a resource path given in parts and places copies of
// it under a container (its own transform unless one is set). Copies are made on every load and
// never pooled.
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"

namespace game {

class GenericModeler : public engine::Behaviour {
 public:
  /// Where the copies go; the modeler's own transform when unset.
  engine::Ref<engine::Transform> container;

  /// The template at the parts joined as one resource path; empty (logged) when there is none.
  static engine::Asset<engine::Template> loadTemplate(std::span<const std::string> paths);
  /// A new copy under the container; earlier copies stay. Empty when the template is missing.
  engine::Ref<engine::SceneObject> load(std::span<const std::string> paths);
  /// The same, the copy placed at world position pos before it wakes.
  engine::Ref<engine::SceneObject> load(engine::Vector3 pos, std::span<const std::string> paths);
  /// clear, then load: the new copy is the container's only child.
  engine::Ref<engine::SceneObject> reload(std::span<const std::string> paths);
  /// Removes every child of the container at once.
  void clear();

 protected:
  engine::Transform& containerTransform();

 private:
  engine::Ref<engine::SceneObject> instantiate(std::span<const std::string> paths,
                                               const engine::InstantiateOptions& options);
};

}  // namespace game
