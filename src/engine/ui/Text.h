#pragma once
// UTF-8 text in its rect. Headless measures with a fixed metric so layouts are exact: each code
// point advances 0.5 x fontSize and lines are 1.2 x fontSize apart; wrapping breaks at spaces,
// then inside words that do not fit.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor : std::uint8_t {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};
enum class HorizontalWrapMode : std::uint8_t { Wrap, Overflow };
enum class VerticalWrapMode : std::uint8_t { Truncate, Overflow };

/// Measures text for layout. The backend may install the real font's metric.
struct TextMetric {
  /// Width of one line of plain text.
  float (*width)(std::string_view font, int fontSize, std::string_view utf8);
  /// Distance between two lines.
  float (*lineHeight)(std::string_view font, int fontSize);
};

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void setText(std::string t);
  const std::string& font() const { return font_; }
  void setFont(std::string f);
  int fontSize() const { return fontSize_; }
  void setFontSize(int s);
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor a) { alignment_ = a; }
  HorizontalWrapMode horizontalOverflow() const { return hOverflow_; }
  void setHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return vOverflow_; }
  void setVerticalOverflow(VerticalWrapMode m) { vOverflow_ = m; }
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float s);
  bool richText() const { return richText_; }
  void setRichText(bool on);

  /// The text as shown: tags removed when rich text is on.
  const std::string& displayedText() const;
  /// Lines as wrapped at the given width (negative: no wrapping).
  std::vector<std::string> lines(float width) const;
  float preferredWidth() const;
  /// Height of the text wrapped at the current rect width.
  float preferredHeight() const;
  float lineHeight() const;
  float preferredLayoutSize(int axis) const override { return axis ? preferredHeight() : preferredWidth(); }

  static const TextMetric& metric();
  static void setMetric(const TextMetric& m);

 protected:
  virtual void textChanged() {}

 private:
  void invalidate();
  std::string text_;
  mutable std::string displayed_;
  mutable bool displayedValid_ = false;
  mutable float prefWidth_ = -1;
  mutable float heightForWidth_ = -1, prefHeight_ = 0;
  std::string font_ = "Fonts/Default";
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode hOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1;
  bool richText_ = true;
};

/// Text with a typewriter reveal.
class RichText : public Text {
 public:
  /// Code points shown after tag removal (spaces and line breaks included); -1 shows all.
  int maxVisibleCharacters() const { return maxVisible_; }
  void setMaxVisibleCharacters(int n) { maxVisible_ = n; }
  int visibleCharacterCount() const;
  int characterCount() const;
  /// Reveals from nothing at charsPerSecond on scaled time, in the tween phase.
  void startReveal(float charsPerSecond);
  /// Shows everything; completes a running reveal at once.
  void showAll();
  bool isRevealing() const { return revealing_; }
  Signal<>& onRevealComplete() { return onRevealComplete_; }
  /// Marks up text so it displays exactly as typed.
  static std::string escape(std::string_view text);

  void advanceReveal(float scaledDt);

 protected:
  void engineDestroy() override;

 private:
  int maxVisible_ = -1;
  bool revealing_ = false;
  float rate_ = 0;
  double revealed_ = 0;
  Signal<> onRevealComplete_;
};

}  // namespace engine
