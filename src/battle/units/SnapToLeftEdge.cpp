#include "battle/units/SnapToLeftEdge.h"

#include "core/SceneObjectExtensions.h"
#include "engine/world/Renderer.h"

namespace game {

namespace {
constexpr float snapDelay = 0.04f;
constexpr float widthShare = 0.7f;
constexpr float margin = 0.25f;
}  // namespace

// The delayed call runs on this component and ends with its object, so it may use this.
void SnapToLeftEdge::onEnable() {
  SceneObjectExtensions::invokeDelayed(*this, snapDelay, [this] { snap(); });
}

void SnapToLeftEdge::snap() {
  if (const engine::Renderer* mesh = meshRenderer.get()) {
    const float width = mesh->bounds().size.x;
    if (width != lastWidth_) {
      lastWidth_ = width;
      offset_ = {-(widthShare * width + margin), 0, 0};
    }
  }
  transform().setLocalPosition(offset_);
}

}  // namespace game
