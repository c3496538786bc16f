/*
 * Keeps a renderer listed with the world system while it is enabled, and manages its sorting
 * layer, its material and a cached world position. The registered flag links enabling, disabling
 * and destruction, so removal is asked for only after a successful add.
 */
#include "engine/world/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/world/Material.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/WorldSystem.h"

namespace engine {

Renderer::~Renderer() {
  // Covers a renderer destroyed without engineDisable having run first.
  if (registered_)
    if (Engine* e = Engine::currentOrNull())
      if (auto* w = e->findModule<detail::WorldSystem>()) w->removeRenderer(*this);
}

Vector3 Renderer::worldPosition() const {
  const std::uint64_t stamp = transform().worldStamp();
  // The known flag forces the first read, since a real stamp could equal the initial 0.
  if (!worldPositionKnown_ || stamp != worldPositionStamp_) {
    worldPosition_ = transform().position();
    worldPositionStamp_ = stamp;
    worldPositionKnown_ = true;
  }
  return worldPosition_;
}

void Renderer::setSortingLayerName(std::string_view name) {
  if (SortingLayers::exists(name)) {
    sortingLayerName_ = std::string(name);
    sortingLayerIndex_ = SortingLayers::indexOf(name);
  } else {
    sortingLayerIndex_ = SortingLayers::indexOf(name);  // warns
    sortingLayerName_ = "Default";
  }
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
  sharedMaterial_ = std::move(m);
  // Forgets any private copy, so the next material() call copies the newly shared one.
  ownMaterial_ = false;
}

Material& Renderer::material() {
  if (!ownMaterial_) {
    // Copying first keeps edits away from other renderers that share the material; with none set,
    // a default one is made.
    sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
    ownMaterial_ = true;
  }
  return *sharedMaterial_;
}

Bounds Renderer::bounds() const { return {transform().position(), {}}; }

void Renderer::engineEnable() {
  if (Engine* e = Engine::currentOrNull())
    if (auto* w = e->findModule<detail::WorldSystem>()) w->addRenderer(*this), registered_ = true;
}

void Renderer::engineDisable() {
  if (!registered_) return;
  registered_ = false;
  if (Engine* e = Engine::currentOrNull())
    if (auto* w = e->findModule<detail::WorldSystem>()) w->removeRenderer(*this);
}

}  // namespace engine
