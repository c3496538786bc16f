#pragma once
// Dialog: a popup with a title, a text and one or two buttons whose outcomes the caller sets on a
// DialogListener. Opened by CanvasGlobal under one custom id per layout.
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace engine {
class Text;
}

namespace game {

class DialogListener;

class Dialog : public Popup {
 public:
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textContent;
  engine::Ref<engine::Text> textButtonLeft;
  engine::Ref<engine::Text> textButtonRight;

  /// An empty title destroys the title text for good (this dialog object has none from then on).
  void setText(std::string_view title, std::string_view content, std::string_view button,
               std::shared_ptr<DialogListener> listener);
  void setText(std::string_view title, std::string_view content, std::string_view buttonLeft,
               std::string_view buttonRight, std::shared_ptr<DialogListener> listener);
  void setListener(std::shared_ptr<DialogListener> listener) { listener_ = std::move(listener); }
  const std::shared_ptr<DialogListener>& listener() const { return listener_; }

  void onClickButtonLeft();
  void onClickButtonRight();

 protected:
  void onPopupAction(PopupState action) override;

 private:
  void onClickButton(std::function<void()> DialogListener::*action);
  std::shared_ptr<DialogListener> listener_;
};

}  // namespace game
