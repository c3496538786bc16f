#pragma once
// The virtual screen size as the UI and the cameras read it (from the Screen facade).
#include "engine/core/Math.h"

namespace engine::detail {
/// Virtual screen size in pixels (default 1080 x 1920).
Vector2 virtualScreenSize();
/// Sets the device's portrait resolution (applies at the next frame, or at once before the first).
void setVirtualScreenSize(Vector2 size);
}  // namespace engine::detail
