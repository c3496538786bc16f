// Every template of the app core.
#include "core/Register.h"

#include <string>

#include "core/ObjectPooler.h"
#include "core/ResourcePaths.h"
#include "engine/io/Resources.h"

namespace game {

void registerCore() {
  // The pooler template: one pool, its template set by whoever spawns it.
  engine::Resources::registerTemplate(std::string(ResourcePaths::poolerTemplate),
                                      [](engine::SceneObject& root) { root.addComponent<ObjectPooler>(); });
}

}  // namespace game
