#pragma once
// The outcome of one dialog showing: button callbacks and a closed callback, set by the caller on
// the listener returned by CanvasGlobal's dialog openers (chainable).
#include <functional>

#include "core/IClosable.h"

namespace game {

class DialogListener : public IClosable {
 public:
  /// The left (or only) button's callback; the same as setActionOnLeftButtonClick.
  DialogListener& setActionOnButtonClick(std::function<void()> action);
  DialogListener& setActionOnLeftButtonClick(std::function<void()> action);
  DialogListener& setActionOnRightButtonClick(std::function<void()> action);
  /// When set, a button's callback runs after the close sequence instead of at the click.
  DialogListener& setIsCallbackOnClosed(bool isCallbackOnClosed);
  /// Run when the dialog has closed.
  void setClosedListener(std::function<void()> closedListener) override;

  std::function<void()> button1Action;
  std::function<void()> button2Action;
  std::function<void()> closedListener;
  bool isCallbackOnClosed = false;
};

}  // namespace game
