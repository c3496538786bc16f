/*
 * Tests rich text at three levels: the markup functions on bare strings, a timed reveal on a
 * RichText component, and the sizes a Text reports. The markup cases need no frame, while the
 * reveal moves on only as the test steps the engine, so its expected counts are tied to the 0.1 s
 * step.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class UiTextTest : public testing::Fixture {};

TEST_F(UiTextTest, TagParsingTable) {
  struct Case {
    const char* input;
    const char* shown;
    int spans;
  };
  // A tag whose value cannot be read stays in the text, and so does the closing tag after it: the
  // colour nope gives one span of literal text. An opening tag that is not closed still applies to
  // the rest of the string.
  const Case cases[] = {
      {"plain", "plain", 1},
      {"a<color=#FF0000>red</color>b", "aredb", 3},
      {"<color=#00FF0080>x</color>", "x", 1},
      {"<color=orange>o</color>", "o", 1},
      {"<size=40>big</size> small", "big small", 2},
      {"<b>bold</b>", "bold", 1},
      {"<color=nope>x</color>", "<color=nope>x</color>", 1},
      {"<size=x>y", "<size=x>y", 1},
      {"<size=120%>up</size>", "up", 1},
      {"<size=%>y", "<size=%>y", 1},
      {"a < b > c", "a < b > c", 1},
      {"<unknown>t", "<unknown>t", 1},
      {"<b>unclosed", "unclosed", 1},
      {"<noparse><b>x</b></noparse>", "<b>x</b>", 1},
      {"</b>stray", "</b>stray", 1},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(markup::strip(k.input), k.shown) << k.input;
    EXPECT_EQ(static_cast<int>(markup::parse(k.input).size()), k.spans) << k.input;
  }
  auto red = markup::parse("<color=#FF0000>r</color>");
  ASSERT_TRUE(red[0].color);
  EXPECT_EQ(*red[0].color, (Color{1, 0, 0, 1}));
  EXPECT_TRUE(markup::parse("<b>x").front().bold);
  EXPECT_EQ(markup::parse("<size=40>x").front().size, 40);
  EXPECT_EQ(markup::parse("<size=120%>x").front().sizePercent, 120);
  // Escaped input must come back unchanged from strip, even when it holds the very tag that ends a
  // noparse section.
  for (const char* typed : {"<b>name</b>", "a</noparse>b", "<<>>", "x<color=red>"})
    EXPECT_EQ(markup::strip(RichText::escape(typed)), typed);
}

TEST_F(UiTextTest, RevealTiming) {
  RectTransform& c = uitest::canvas();
  RichText& t = uitest::box(c, "t", {}, {100, 100}, false).object().addComponent<RichText>();
  t.setText("<b>ab</b> c");  // 4 shown code points
  int completes = 0;
  t.onRevealComplete().add([&] { ++completes; });
  // At 10 characters a second, a 0.1 s step shows one more character.
  t.startReveal(10);
  EXPECT_EQ(t.visibleCharacterCount(), 0);
  const int expected[] = {1, 2, 3, 4};
  for (int i = 0; i < 4; ++i) {
    step(0.1f);
    EXPECT_EQ(t.visibleCharacterCount(), expected[i]) << i;
    EXPECT_EQ(completes, i == 3 ? 1 : 0) << i;
  }
  step(0.1f);
  EXPECT_EQ(completes, 1);
  // showAll during a reveal completes it at once; an empty text completes in the first pass.
  t.startReveal(1);
  t.showAll();
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(t.visibleCharacterCount(), 4);
  t.setText("");
  t.startReveal(5);
  EXPECT_EQ(completes, 2);
  step(0.01f);
  EXPECT_EQ(completes, 3);
}

TEST_F(UiTextTest, PreferredSizeAndUtf16Length) {
  RectTransform& c = uitest::canvas();
  RectTransform& r = uitest::box(c, "t", {}, {1000, 100}, false);
  Text& t = r.object().addComponent<Text>();
  t.setFontSize(30);
  t.setText("<color=red>ab</color>\ncdef");
  // The longer line, cdef, sets the width: 4 characters of 15, half the font size. Two lines of
  // 36, 1.2 times the font size, make the height.
  EXPECT_FLOAT_EQ(t.preferredWidth(), 60);
  EXPECT_FLOAT_EQ(t.preferredHeight(), 72);
  // 1 unit for the a, 1 for the two-byte letter, 2 for the four-byte emoji.
  EXPECT_EQ(markup::utf16Length("a\xC3\xA9\xF0\x9F\x98\x80"), 4);
}

}  // namespace
}  // namespace engine
