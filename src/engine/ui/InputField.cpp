/*
 * Holds the text of an entry field and mirrors it into a Text component and a placeholder. Typing,
 * setText and limit changes pass through clip and then show, and listeners hear only of real
 * changes. Focus gates processTyping, and losing it reports the final text once.
 */
#include "engine/ui/InputField.h"

#include "engine/platform/Input.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace engine {

// Cuts between code points, never inside one. With a limit of 3, "ab" followed by a two-unit emoji
// stays "ab", since 2 + 2 exceeds 3.
std::string InputField::clip(std::string t) const {
  if (limit_ <= 0) return t;
  std::string out;
  int units = 0;
  std::size_t i = 0;
  while (i < t.size()) {
    std::size_t n = markup::codePointPrefix(std::string_view(t).substr(i), 1);
    int u = markup::utf16Length(std::string_view(t).substr(i, n));
    if (units + u > limit_) break;
    units += u;
    out.append(t, i, n);
    i += n;
  }
  return out;
}

void InputField::setText(std::string t) {
  t = clip(std::move(t));
  if (t == text_) return;
  text_ = std::move(t);
  show();
  onValueChanged_.invoke(text_);
}
void InputField::setTextWithoutNotify(std::string t) {
  text_ = clip(std::move(t));
  show();
}
void InputField::setCharacterLimit(int n) {
  limit_ = n < 0 ? 0 : n;
  // Cuts the present text to the new limit, notifying if that shortens it.
  setText(text_);
}
void InputField::setTextComponent(Text* t) {
  textComponent_ = t ? refOf(*t) : Ref<Text>();
  show();
}
void InputField::setPlaceholder(Graphic* g) {
  placeholder_ = g ? refOf(*g) : Ref<Graphic>();
  show();
}

void InputField::show() {
  // Escaping makes typed markup show as plain characters.
  if (Text* t = textComponent_.get()) t->setText(t->richText() ? markup::escape(text_) : text_);
  if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

void InputField::activateInputField() {
  if (!isInteractable()) return;
  focused_ = true;
}
void InputField::deactivateInputField() {
  if (!focused_) return;
  // Cleared before the signal, so a handler that ends the edit again does not fire it twice.
  focused_ = false;
  onEndEdit_.invoke(text_);
}

void InputField::onPointerClick(PointerEvent&) {
  if (isLive()) activateInputField();
}
void InputField::deselected() {
  Selectable::deselected();
  deactivateInputField();
}

void InputField::processTyping() {
  if (!focused_ || !isLive()) return;
  const std::string& typed = Input::inputString();
  if (!typed.empty()) setText(text_ + typed);
  if (Input::getKeyDown(KeyCode::Backspace) && !text_.empty()) {
    // Steps back over UTF-8 continuation bytes, then the lead byte, so a two-byte "é" goes as a
    // whole.
    std::size_t cut = text_.size();
    while (cut > 0 && (static_cast<unsigned char>(text_[cut - 1]) & 0xC0) == 0x80) --cut;
    if (cut > 0) --cut;
    setText(text_.substr(0, cut));
  }
  if (Input::getKeyDown(KeyCode::Return)) deactivateInputField();
}

}  // namespace engine
