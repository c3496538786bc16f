/*
 * A renderer assigned beforehand wins; otherwise awake takes the one on the same object, and start
 * applies the queue once, or does nothing when neither exists.
 */
#include "core/MeshCustomRenderQueue.h"

#include "engine/world/Material.h"
#include "engine/world/Renderer.h"

namespace game {

void MeshCustomRenderQueue::awake() {
  if (meshRenderer) return;
  if (auto* own = object().getComponent<engine::Renderer>()) meshRenderer = engine::Ref<engine::Renderer>(*own);
}

void MeshCustomRenderQueue::start() {
  if (auto* renderer = meshRenderer.get()) renderer->material().setRenderQueue(renderQueue);
}

}  // namespace game
