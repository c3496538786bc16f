/*
 * Stores the string, font and layout settings of a text renderer; the setters only replace the
 * stored value, so a change takes effect when the getters are next read.
 */
#pragma once
// Text in the world. The text keeps its rich-text tags; the text engine interprets them.
#include <string>

#include "engine/core/Math.h"
#include "engine/world/Renderer.h"

namespace engine {

class WorldText : public Renderer {
 public:
  enum class Anchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
  enum class Alignment { Left, Center, Right };
  WorldText() = default;
  const std::string& text() const { return text_; }
  // Taken by value and moved in, so passing a temporary string costs no copy of its characters.
  void setText(std::string t) { text_ = std::move(t); }
  const std::string& font() const { return font_; }
  void setFont(std::string f) { font_ = std::move(f); }
  int fontSize() const { return fontSize_; }
  void setFontSize(int s) { fontSize_ = s; }
  /// World units per font pixel.
  float characterSize() const { return characterSize_; }
  void setCharacterSize(float s) { characterSize_ = s; }
  Anchor anchor() const { return anchor_; }
  void setAnchor(Anchor a) { anchor_ = a; }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a) { alignment_ = a; }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }

 private:
  std::string text_;
  std::string font_;
  int fontSize_ = 32;
  // At this default, a stretch of 32 font pixels comes to 32 * 0.01 = 0.32 world units.
  float characterSize_ = 0.01f;
  Anchor anchor_ = Anchor::MiddleCenter;
  Alignment alignment_ = Alignment::Center;
  Color color_ = Color::white();
};

}  // namespace engine
