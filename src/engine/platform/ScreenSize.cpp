/*
 * Converts between the Screen facade's whole pixels and Vector2; setting drops fractions, so
 * 1080.9 becomes 1080.
 */
#include "engine/platform/ScreenSize.h"

#include "engine/platform/Screen.h"

namespace engine::detail {

Vector2 virtualScreenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void setVirtualScreenSize(Vector2 size) {
  Screen::setResolution(static_cast<int>(size.x), static_cast<int>(size.y));
}

}  // namespace engine::detail
