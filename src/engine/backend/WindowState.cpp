/*
 * Turns raw window events into one leave and one return, with minimised_ as the latch that makes
 * repeated minimise or restore events queue nothing more.
 */
#include "engine/backend/WindowState.h"

#include "engine/platform/Application.h"

namespace engine {

void WindowState::minimised() {
  if (minimised_) return;
  minimised_ = true;
  Application::queueFocus(false);
  Application::queuePause(true);
}

void WindowState::restored() {
  if (!minimised_) return;
  minimised_ = false;
  Application::queuePause(false);
  Application::queueFocus(true);
}

void WindowState::focusLost() {
  if (!minimised_) Application::queueFocus(false);
}

void WindowState::focusGained() {
  if (!minimised_) Application::queueFocus(true);
}

}  // namespace engine
