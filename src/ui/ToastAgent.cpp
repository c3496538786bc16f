/*
 * Hands a message to the canvas with the default lifetime; if no canvas exists, the message is
 * dropped.
 */
#include "ui/ToastAgent.h"

#include "ui/CanvasGlobal.h"
#include "ui/Texts.h"

namespace game {

void ToastAgent::show(std::string_view message) {
  if (CanvasGlobal* canvas = CanvasGlobal::existing()) canvas->showToast(message, Texts::toastDefaultLifetime);
}

}  // namespace game
