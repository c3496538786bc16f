// The shared widget helpers: the sizes they hold every screen to, the grade and currency colours,
// and the walk that finds texts and buttons below the minimum.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/testing/Fixture.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace {

using game::Palette::minButtonHeight;
using game::Palette::minFontSize;
namespace Widgets = game::Widgets;

using LooksTest = engine::testing::Fixture;

// Colours are compared channel by channel, alpha included, with a small tolerance, since float
// channels may differ in their last digits.
bool same(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
         std::abs(a.a - b.a) < 1e-4f;
}

// Asks the helpers for sizes below, at and above the font minimum and reads back what was built.
// The font size is raised silently, so a caller asking for 20 gets minFontSize, while 64 passes
// through unchanged.
TEST_F(LooksTest, HelpersNeverBuildBelowTheMinimum) {
  engine::RectTransform& root = engine::ui::canvas("Screen");
  struct Case {
    const char* why;
    int asked;
    int font;
  } cases[] = {
      {"a small size is raised", 20, minFontSize},
      {"the minimum stays", minFontSize, minFontSize},
      {"a larger size stays", 64, 64},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Widgets::label(root, "L", "text", {}, c.asked).fontSize(), c.font) << c.why;
    // The 90 px height is below minButtonHeight in each case, so the height check always exercises
    // the raise, whatever font size was asked for.
    engine::Button& b = Widgets::button(root, "B", "go", {}, {300, 90}, game::Palette::button, c.asked);
    EXPECT_EQ(b.object().getComponentInChildren<engine::Text>()->fontSize(), c.font) << c.why;
    EXPECT_FLOAT_EQ(engine::rectOf(b.object())->sizeDelta().y, minButtonHeight) << "a low button is raised";
  }
  // Ties the helpers to the walk: whatever they have built on this canvas must also pass the check
  // that screens are held to.
  EXPECT_TRUE(Widgets::tooSmall(root.object()).empty());
}

// The helper picks the label colour from the button's own colour, so callers pass only the
// background and get a readable text.
TEST_F(LooksTest, ButtonLabelsContrastWithTheirButton) {
  engine::RectTransform& root = engine::ui::canvas("Screen");
  // Builds a throwaway button in the given colour and returns the colour of the text found beneath
  // it.
  const auto labelOf = [&](engine::Color c) {
    return Widgets::button(root, "B", "x", {}, {300, 130}, c).object().getComponentInChildren<engine::Text>()->color();
  };
  EXPECT_TRUE(same(labelOf(game::Palette::button), game::Palette::labelDark)) << "amber is light";
  EXPECT_TRUE(same(labelOf(game::Palette::buttonBack), game::Palette::label)) << "red is dark";
  EXPECT_TRUE(same(Widgets::label(root, "L", "x").color(), game::Palette::label)) << "labels are white";
}

// A grade can reach a frame in two ways, at creation or later through setGrade, and both must give
// the same colour. Grades outside 1 to 6 fall back to Common.
TEST_F(LooksTest, GradeFramesTakeTheGradesColour) {
  engine::RectTransform& root = engine::ui::canvas("Screen");
  const struct {
    int grade;
    engine::Color color;
  } cases[] = {
      {1, game::Palette::gradeCommon},    {2, game::Palette::gradeMagic},
      {3, game::Palette::gradeRare},      {4, game::Palette::gradeEpic},
      {5, game::Palette::gradeLegendary}, {6, game::Palette::gradeMythic},
      {0, game::Palette::gradeCommon},  // no grade reads as Common
      {99, game::Palette::gradeCommon},  // nor does an unknown one
  };
  engine::Image& frame = Widgets::gradeFrame(root, "Frame", 1, {200, 300});
  // The frame has a separate child for its inner face; the grade colour checked below is on the
  // frame's own image.
  ASSERT_NE(frame.object().transform().find("Face"), nullptr);
  for (const auto& c : cases) {
    // The same frame is recoloured from case to case. Grade 0 comes right after Mythic, so the
    // fallback has to really set Common; a setter that ignored unknown grades would leave the
    // Mythic colour.
    Widgets::setGrade(frame, c.grade);
    EXPECT_TRUE(same(frame.color(), c.color)) << "grade " << c.grade;
    EXPECT_TRUE(same(Widgets::gradeFrame(root, "F", c.grade, {100, 100}).color(), c.color)) << "grade " << c.grade;
  }
}

// Icons are recognised by letter, colour and shape. Hammer and Logs share brown, so only the
// letter and the wide shape tell those two apart.
TEST_F(LooksTest, CurrencyIconsAreLetteredInTheirColour) {
  engine::RectTransform& root = engine::ui::canvas("Screen");
  const struct {
    Widgets::Icon icon;
    const char* letter;
    engine::Color color;
    bool wide;  // logs are a bar
  } cases[] = {
      {Widgets::Icon::Gold, "G", game::Palette::gold, false},
      {Widgets::Icon::Diamond, "D", game::Palette::diamond, false},
      {Widgets::Icon::Hammer, "H", game::Palette::brown, false},
      {Widgets::Icon::Logs, "L", game::Palette::brown, true},
  };
  for (const auto& c : cases) {
    engine::RectTransform& icon = Widgets::currencyIcon(root, c.icon, 60);
    EXPECT_TRUE(same(icon.object().getComponent<engine::Image>()->color(), c.color)) << c.letter;
    engine::Transform* letter = icon.find("Letter");
    ASSERT_NE(letter, nullptr) << c.letter;
    EXPECT_EQ(letter->object().getComponent<engine::Text>()->text(), c.letter);
    // Wide means more than 1.2 times the height: at a height of 50, a width above 60 counts as a
    // bar.
    EXPECT_EQ(icon.sizeDelta().x > icon.sizeDelta().y * 1.2f, c.wide) << c.letter;
  }
}

// The walk reports each problem as a path from the root followed by the measured size. The lists
// are compared in order, so findings must come in the order in which the children were added.
TEST_F(LooksTest, TheWalkFindsWhatIsTooSmall) {
  engine::RectTransform& root = engine::ui::canvas("Screen");
  engine::RectTransform& hidden = engine::ui::fill(root, "Hidden");
  hidden.object().setActive(false);
  engine::ui::text(hidden, "Tiny", "x", 24);  // inactive parts count: they show later
  // The engine's own builder is used here because the Widgets helper would raise the button to the
  // minimum and leave nothing to find.
  engine::ui::button(root, "Low", "x", {300, 100});
  engine::RectTransform& half = engine::ui::fill(root, "Half");
  // Sizes are judged after the scale of the parents: the text below asks for 40 but shows at 40 *
  // 0.5 = 20.
  half.setLocalScale({0.5f, 0.5f, 1});
  engine::ui::text(half, "Shrunk", "x", 40);  // 40 at half scale is 20 on screen
  // Exactly the minimum is allowed, so this text must not appear in the result.
  engine::ui::text(root, "Fine", "x", minFontSize);
  const std::vector<std::string> found = Widgets::tooSmall(root.object());
  const std::vector<std::string> want = {"Screen/Hidden/Tiny: text 24 px", "Screen/Low: button 100 px tall",
                                         "Screen/Half/Shrunk: text 20 px"};
  EXPECT_EQ(found, want);
}

}  // namespace
