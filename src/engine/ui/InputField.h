#pragma once
// A one-line text entry: a click focuses it, typed text is appended (up to characterLimit UTF-16
// units), Backspace removes the last code point, Return or a press elsewhere ends the edit.
#include <string>

#include "engine/ui/Selectable.h"

namespace engine {

class Text;
class Graphic;

class InputField : public Selectable, public IPointerClickHandler {
 public:
  const std::string& text() const { return text_; }
  /// Sets the text (cut to the limit) and notifies onValueChanged when it changed.
  void setText(std::string t);
  void setTextWithoutNotify(std::string t);
  /// In UTF-16 units; 0 means no limit.
  int characterLimit() const { return limit_; }
  void setCharacterLimit(int n);
  void setTextComponent(Text* t);
  Text* textComponent() const { return textComponent_.get(); }
  void setPlaceholder(Graphic* g);
  bool isFocused() const { return focused_; }
  void activateInputField();
  void deactivateInputField();
  Signal<const std::string&>& onValueChanged() { return onValueChanged_; }
  Signal<const std::string&>& onEndEdit() { return onEndEdit_; }

  void onPointerClick(PointerEvent&) override;
  void deselected() override;
  /// Applies the frame's typed text and keys (called by the UI facility in the input phase).
  void processTyping();

 private:
  std::string clip(std::string t) const;
  void show();
  std::string text_;
  int limit_ = 0;
  bool focused_ = false;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  Signal<const std::string&> onValueChanged_;
  Signal<const std::string&> onEndEdit_;
};

}  // namespace engine
