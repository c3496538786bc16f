#pragma once
// The rich-text tag set: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <size=N> (or <size=N%>
// of the text's font size), <b>, their
// closing tags, and <noparse>...</noparse>. Unknown or malformed tags show as text; an unclosed
// tag runs to the end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::markup {

struct Span {
  std::string text;
  std::optional<Color> color;  // none: the graphic's colour
  int size = 0;                // 0: the text's font size
  int sizePercent = 0;         // <size=N%>: N percent of the text's font size (0: none)
  bool bold = false;
  bool operator==(const Span&) const = default;
};

/// Splits marked-up text into styled spans (adjacent spans of one style are merged).
std::vector<Span> parse(std::string_view text);
/// The displayed text: tags removed.
std::string strip(std::string_view text);
/// Text that displays exactly as given, whatever tags it contains.
std::string escape(std::string_view text);
/// A named or #RRGGBB[AA] colour.
std::optional<Color> parseColor(std::string_view value);

/// Number of code points of UTF-8 text.
int codePointCount(std::string_view utf8);
/// Byte length of the first n code points.
std::size_t codePointPrefix(std::string_view utf8, int n);
/// Length in UTF-16 units.
int utf16Length(std::string_view utf8);

}  // namespace engine::markup
