/*
 * Fills a popup's texts and turns a button click into one listener callback and a close. The
 * callback runs either at the click or from the function handed to Close, as the listener's flag
 * decides.
 */
#include "ui/Dialog.h"

#include <utility>

#include "engine/ui/Text.h"
#include "ui/DialogListener.h"

namespace game {

void Dialog::setText(std::string_view title, std::string_view content, std::string_view button,
                     std::shared_ptr<DialogListener> listener) {
  if (title.empty()) {
    if (auto* t = textTitle.get()) engine::destroy(t->object());
    textTitle = nullptr;
  } else if (auto* t = textTitle.get()) {
    t->setText(std::string(title));
  }
  if (auto* t = textContent.get()) t->setText(std::string(content));
  if (auto* t = textButtonLeft.get()) t->setText(std::string(button));
  listener_ = std::move(listener);
}

void Dialog::setText(std::string_view title, std::string_view content, std::string_view buttonLeft,
                     std::string_view buttonRight, std::shared_ptr<DialogListener> listener) {
  setText(title, content, buttonLeft, std::move(listener));
  if (auto* t = textButtonRight.get()) t->setText(std::string(buttonRight));
}

void Dialog::onClickButtonLeft() { onClickButton(&DialogListener::button1Action); }

void Dialog::onClickButtonRight() { onClickButton(&DialogListener::button2Action); }

void Dialog::onClickButton(std::function<void()> DialogListener::*action) {
  // This copy keeps the clicked showing's listener alive even if its callback puts another one in
  // listener_.
  std::shared_ptr<DialogListener> l = listener_;
  // Taken before the callback so that the comparison below can tell whether a new showing began
  // meanwhile.
  const std::uint64_t showing = generation();
  // exchange empties the action before running it, so a second click on the same listener finds
  // nothing to run.
  if (l && !l->isCallbackOnClosed)
    if (auto callback = std::exchange((*l).*action, nullptr)) callback();
  // The callback showed this dialog again: the click belongs to the old showing, so the new one
  // stays open.
  if (generation() != showing || isTornDown()) return;
  Close([l, action] {
    if (l && l->isCallbackOnClosed)
      if (auto callback = std::exchange((*l).*action, nullptr)) callback();
  });
}

void Dialog::onPopupAction(PopupState action) {
  if (action != PopupState::Closed || !listener_) return;
  // Calls a copy, so the callback can replace the listener without destroying the function being
  // run.
  if (auto callback = listener_->closedListener) callback();
}

}  // namespace game
