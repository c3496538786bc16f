/*
 * Finds the renderer once in awake, then passes the current layerName and order to keepSorting
 * there and on every update, so edits to either field are picked up by the next update.
 */
#include "core/MeshSortingOrder.h"

#include "core/RendererSortingOrder.h"
#include "engine/world/Renderer.h"

namespace game {

void MeshSortingOrder::awake() {
  if (auto* own = object().getComponent<engine::Renderer>()) meshRenderer_ = engine::Ref<engine::Renderer>(*own);
  apply();
}

void MeshSortingOrder::update() { apply(); }

void MeshSortingOrder::apply() {
  if (engine::Renderer* renderer = meshRenderer_.get()) keepSorting(*renderer, layerName, order);
}

}  // namespace game
