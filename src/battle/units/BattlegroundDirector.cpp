/*
 * Lays a scrolling backdrop out of repeated blocks. init builds one block per layer and starts a
 * routine that waits, then runs updateView; each layer there compares its outer blocks' edges with
 * its own viewport markers, which ride along with the camera. Layers, templates and viewports are
 * matched by index alone, so their order must agree.
 */
#include "battle/units/BattlegroundDirector.h"

#include "battle/units/BattlegroundBlock.h"
#include "battle/units/BattlegroundDynamic.h"
#include "engine/core/Object.h"

namespace game {

void BattlegroundDirector::init(engine::Transform& movingCamera) {
  layers_.clear();
  for (const auto& layerTemplate : layerTemplates) {
    // The layer is added before its block is created, so a failed creation leaves an empty layer
    // and later layers keep their template's index.
    std::vector<engine::Ref<BattlegroundBlock>>& layer = layers_.emplace_back();
    if (engine::Ref<BattlegroundBlock> block = engine::instantiate(layerTemplate, scaler.get())) layer.push_back(block);
  }
  viewportSet_ = engine::instantiate(viewportSetTemplate, &movingCamera,
                                     engine::InstantiateOptions::at(transform().position()));
  startRoutine(runViewUpdates());
}

engine::Routine BattlegroundDirector::runViewUpdates() {
  for (;;) {
    co_await engine::seconds(updateInterval);
    updateView();
  }
}

void BattlegroundDirector::updateView() {
  for (std::size_t i = 0; i < layers_.size(); ++i) updateLayer(i);
}

void BattlegroundDirector::updateLayer(std::size_t index) {
  std::vector<engine::Ref<BattlegroundBlock>>& layer = layers_[index];
  const BattlegroundDynamic* set = viewportSet_.get();
  // An empty layer is skipped for good, since a new block is placed from the last one.
  if (layer.empty() || !set || index >= set->listViewports.size()) return;
  const BattlegroundViewport& viewport = set->listViewports[index];
  const BattlegroundBlock* last = layer.back().get();
  const BattlegroundBlock* first = layer.front().get();
  if (!last || !first || !last->edgeLeft || !last->edgeRight || !first->edgeRight || !viewport.viewportLeft ||
      !viewport.viewportRight)
    return;
  const float lastRight = last->edgeRight->position().x;
  if (viewport.viewportRight->position().x > lastRight) {
    // Shifts by the last block's width: a block at x 10 with edges at 5 and 15 puts the next at
    // 20.
    const engine::Vector3 at = last->transform().position() + engine::Vector3{lastRight - last->edgeLeft->position().x, 0, 0};
    if (engine::Ref<BattlegroundBlock> block =
            engine::instantiate(layerTemplates[index], scaler.get(), engine::InstantiateOptions::at(at)))
      layer.push_back(block);
    // One change per update: a layer that wants to grow drops nothing this time.
    return;
  }
  // The last block of a layer stays, so the next update still has an edge to lay against.
  if (layer.size() > 1 && viewport.viewportLeft->position().x > first->edgeRight->position().x) {
    engine::destroy(first->object());
    layer.erase(layer.begin());
  }
}

}  // namespace game
