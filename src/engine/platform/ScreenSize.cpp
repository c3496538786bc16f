#include "engine/platform/ScreenSize.h"

#include <optional>

#include "engine/core/StaticRegistry.h"

namespace engine::detail {
namespace {
StaticSlot<std::optional<Vector2>> screenOverride("virtual screen size");
}

Vector2 virtualScreenSize() {
  if (screenOverride.has() && *screenOverride) return **screenOverride;
  return {1080.f, 1920.f};
}

void setVirtualScreenSize(Vector2 size) { *screenOverride = size; }
}  // namespace engine::detail
