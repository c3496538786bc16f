#pragma once
// Shrinks a reward cell made inside a smaller box so it fits the box, keeping its proportions; a cell
// that already fits keeps its size.
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace game {

inline void fitCellInto(engine::SceneObject& cell, const engine::Transform& box) {
  engine::RectTransform* rect = engine::rectOf(cell);
  const auto* area = dynamic_cast<const engine::RectTransform*>(&box);
  if (!rect || !area) return;
  const engine::Vector2 size = rect->size();
  const engine::Vector2 room = area->size();
  if (size.x <= 0 || size.y <= 0) return;
  const float scale = std::min({1.f, room.x / size.x, room.y / size.y});
  rect->setLocalScale({scale, scale, 1});
}

}  // namespace game
