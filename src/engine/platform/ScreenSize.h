#pragma once
// The virtual screen size as the UI and the cameras read it. One accessor, so switching to the
// platform's Screen facade is a one-line change here.
#include "engine/core/Math.h"

namespace engine::detail {
/// Virtual screen size in pixels (default 1080 x 1920).
Vector2 virtualScreenSize();
/// Overrides the size until the statics are reset (tests of the scaler).
void setVirtualScreenSize(Vector2 size);
}  // namespace engine::detail
