/*
 * Stores the callbacks and the timing flag that a dialog reads later. Setting a callback again
 * replaces the earlier one, and an empty function clears it.
 */
#include "ui/DialogListener.h"

namespace game {

DialogListener& DialogListener::setActionOnButtonClick(std::function<void()> action) {
  return setActionOnLeftButtonClick(std::move(action));
}

DialogListener& DialogListener::setActionOnLeftButtonClick(std::function<void()> action) {
  button1Action = std::move(action);
  return *this;
}

DialogListener& DialogListener::setActionOnRightButtonClick(std::function<void()> action) {
  button2Action = std::move(action);
  return *this;
}

DialogListener& DialogListener::setIsCallbackOnClosed(bool on) {
  isCallbackOnClosed = on;
  return *this;
}

// Returns nothing, unlike the other setters, so it can only end a chain.
void DialogListener::setClosedListener(std::function<void()> listener) { closedListener = std::move(listener); }

}  // namespace game
