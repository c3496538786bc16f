/*
 * Looks up the object's renderer once, in awake, then on each update compares its layer and order
 * with the wanted values and writes only what differs.
 */
#include "core/RendererSortingOrder.h"

#include "engine/world/Renderer.h"
#include "engine/world/SortingLayers.h"

namespace game {

void keepSorting(engine::Renderer& renderer, std::string_view layerName, int order) {
  // With an undefined layerName and the renderer already on "Default", the names differ on every
  // call; the inner test stops the setter from running each time.
  if (!layerName.empty() && renderer.sortingLayerName() != layerName) {
    // The engine puts a renderer asked for an unknown layer on "Default".
    if (engine::SortingLayers::exists(layerName) || renderer.sortingLayerName() != "Default")
      renderer.setSortingLayerName(layerName);
  }
  if (renderer.sortingOrder() != order) renderer.setSortingOrder(order);
}

void RendererSortingOrder::awake() {
  if (auto* own = object().getComponent<engine::Renderer>()) renderer_ = engine::Ref<engine::Renderer>(*own);
  applySorting();
}

void RendererSortingOrder::update() { applySorting(); }

void RendererSortingOrder::applySorting() {
  engine::Renderer* renderer = renderer_.get();
  if (updateEveryFrame && renderer) keepSorting(*renderer, layerName, order);
}

}  // namespace game
