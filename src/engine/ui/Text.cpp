#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {
float headlessWidth(std::string_view, int fontSize, std::string_view utf8) {
  return 0.5f * static_cast<float>(fontSize) * static_cast<float>(markup::codePointCount(utf8));
}
float headlessLineHeight(std::string_view, int fontSize) { return 1.2f * static_cast<float>(fontSize); }
TextMetric currentMetric{&headlessWidth, &headlessLineHeight};

void wrapParagraph(std::string_view para, float width, const std::string& font, int size,
                   std::vector<std::string>& out) {
  const TextMetric& m = currentMetric;
  auto w = [&](std::string_view s) { return m.width(font, size, s); };
  if (width < 0 || w(para) <= width) {
    out.emplace_back(para);
    return;
  }
  std::string line;
  auto pushWord = [&](std::string_view word) {
    // A word wider than the line is split where it stops fitting (at least one code point a line).
    while (!word.empty() && w(word) > width) {
      int n = markup::codePointCount(word);
      int fit = 1;
      while (fit < n && w(word.substr(0, markup::codePointPrefix(word, fit + 1))) <= width) ++fit;
      std::size_t bytes = markup::codePointPrefix(word, fit);
      out.emplace_back(word.substr(0, bytes));
      word.remove_prefix(bytes);
    }
    line = std::string(word);
  };
  std::size_t i = 0;
  bool first = true;
  while (i <= para.size()) {
    std::size_t j = para.find(' ', i);
    if (j == std::string_view::npos) j = para.size();
    std::string_view word = para.substr(i, j - i);
    if (first) {
      pushWord(word);
      first = false;
    } else if (w(line + " " + std::string(word)) <= width) {
      line += " ";
      line += word;
    } else {
      out.push_back(line);
      pushWord(word);
    }
    i = j + 1;
  }
  out.push_back(line);
}
}  // namespace

const TextMetric& Text::metric() { return currentMetric; }
void Text::setMetric(const TextMetric& m) { currentMetric = m; }

void Text::invalidate() {
  displayedValid_ = false;
  prefWidth_ = -1;
  heightForWidth_ = -1;
  setLayoutDirty();
}

void Text::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  invalidate();
  setLayoutDirty();
  textChanged();
}
void Text::setFont(std::string f) {
  font_ = std::move(f);
  invalidate();
}
void Text::setFontSize(int s) {
  if (s == fontSize_) return;
  fontSize_ = s;
  invalidate();
}
void Text::setHorizontalOverflow(HorizontalWrapMode m) {
  hOverflow_ = m;
  invalidate();
}
void Text::setLineSpacing(float s) {
  lineSpacing_ = s;
  invalidate();
}
void Text::setRichText(bool on) {
  richText_ = on;
  invalidate();
}

const std::string& Text::displayedText() const {
  if (!displayedValid_) {
    displayed_ = richText_ ? markup::strip(text_) : text_;
    displayedValid_ = true;
  }
  return displayed_;
}

std::vector<std::string> Text::lines(float width) const {
  std::vector<std::string> out;
  std::string_view s = displayedText();
  std::size_t i = 0;
  while (true) {
    std::size_t j = s.find('\n', i);
    std::string_view para = s.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i);
    wrapParagraph(para, width, font_, fontSize_, out);
    if (j == std::string_view::npos) break;
    i = j + 1;
  }
  return out;
}

float Text::lineHeight() const { return currentMetric.lineHeight(font_, fontSize_) * lineSpacing_; }

float Text::preferredWidth() const {
  if (prefWidth_ >= 0) return prefWidth_;
  float best = 0;
  for (const std::string& l : lines(-1)) best = std::max(best, currentMetric.width(font_, fontSize_, l));
  prefWidth_ = best;
  return best;
}

float Text::preferredHeight() const {
  if (text_.empty()) return 0;
  float width = hOverflow_ == HorizontalWrapMode::Wrap ? rectTransform().size().x : -1.f;
  if (width != heightForWidth_ || heightForWidth_ < 0) {
    prefHeight_ = static_cast<float>(lines(width).size()) * lineHeight();
    heightForWidth_ = width;
  }
  return prefHeight_;
}

// ---- RichText --------------------------------------------------------------------------------

std::string RichText::escape(std::string_view text) { return markup::escape(text); }

int RichText::characterCount() const { return markup::codePointCount(displayedText()); }

int RichText::visibleCharacterCount() const {
  int n = characterCount();
  return maxVisible_ < 0 ? n : std::min(n, maxVisible_);
}

void RichText::startReveal(float charsPerSecond) {
  maxVisible_ = 0;
  revealed_ = 0;
  rate_ = charsPerSecond;
  if (!revealing_)
    if (UiModule* m = UiModule::find()) m->addReveal(*this);
  revealing_ = true;
}

void RichText::advanceReveal(float dt) {
  if (!revealing_) return;
  revealed_ += static_cast<double>(rate_) * dt;
  int total = characterCount();
  int shown = static_cast<int>(revealed_ + 1e-6);
  if (shown >= total) {
    revealing_ = false;
    maxVisible_ = -1;
    onRevealComplete_.invoke();
    return;
  }
  maxVisible_ = shown;
}

void RichText::showAll() {
  maxVisible_ = -1;
  if (revealing_) {
    revealing_ = false;
    onRevealComplete_.invoke();
  }
}

void RichText::engineDestroy() {
  Text::engineDestroy();
  if (UiModule* m = UiModule::find()) m->forgetReveal(*this);
}

}  // namespace engine
