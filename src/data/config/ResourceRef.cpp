/*
 * Defines load() out of line and instantiates it for three resource kinds, so the header needs
 * only forward declarations of the engine types.
 */
#include "data/config/ResourceRef.h"

#include "engine/io/Resources.h"
#include "engine/world/Material.h"
#include "engine/world/Sprite.h"

namespace game {

template <class T>
std::shared_ptr<const T> ResourceRef<T>::load() const {
  if (path.empty()) return nullptr;
  return engine::Resources::load<T>(path);
}

// A further kind needs a line here and a matching extern line in the header; without an
// instantiation its load() does not link.
template struct ResourceRef<engine::Sprite>;
template struct ResourceRef<engine::Template>;
template struct ResourceRef<engine::Material>;

}  // namespace game
