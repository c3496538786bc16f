/*
 * Hands a message to the canvas that instance() returns; a null result drops the message.
 */
#include "ui/ToastMessenger.h"

#include "ui/CanvasGlobal.h"
#include "ui/Texts.h"

namespace game {

void ToastMessenger::showToast(std::string_view message) {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(message, Texts::toastDefaultLifetime);
}

}  // namespace game
