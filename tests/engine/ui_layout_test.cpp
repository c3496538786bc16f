/*
 * Checks where layout groups, the grid and the content size fitter put and size rectangles. A test
 * builds a small tree under a canvas, sets the layout components, triggers a rebuild and compares
 * positions and sizes. The rebuild is either forced at once with forceRebuildLayoutImmediate or
 * left to the next step(); reading before one of the two would not show the new layout. Positions
 * go through topLeft, so the expected values do not depend on pivots.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class UiLayoutTest : public testing::Fixture {
 protected:
  /// Left edge from the parent's left and top edge from the parent's top, in canvas units.
  static Vector2 topLeft(RectTransform& r) {
    // localPosition runs from the parent's pivot to the child's pivot with y up, so both rects are
    // needed to get from pivots to edges. For a parent with xMin -200 and yMax 150 and a 100 x 50
    // child centred at (-150, 25), x is -150 - 50 + 200 = 0 and y is 150 - (25 + 25) = 100.
    // Rotation and scale are not taken into account.
    RectTransform& p = *r.parentRect();
    Rect pr = p.rect();
    Rect cr = r.rect();
    Vector3 lp = r.localPosition();
    return {lp.x + cr.xMin() - pr.xMin(), pr.yMax() - (lp.y + cr.yMax())};
  }
};

TEST_F(UiLayoutTest, VerticalGroupTable) {
  struct Case {
    const char* name;
    Padding padding;
    float spacing;
    TextAnchor align;
    bool controlW, controlH, expandW, expandH;
    // three children ask for 100 x 50 (preferred); expected top-left and size of the third
    Vector2 thirdPos, thirdSize;
  };
  // Padding reads left, right, top, bottom: the second row gives x = 10 and y = 20 + 2 x (50 + 5)
  // = 130. Centring leaves (300 - 150) / 2 = 75 above the stack, so the third child starts at 75 +
  // 100 = 175. Expanding shares the 300 height as 100 each. Without size control the children keep
  // their own 30 x 30, and the third starts at 60.
  const Case cases[] = {
      {"packed", {0, 0, 0, 0}, 0, TextAnchor::UpperLeft, true, true, false, false, {0, 100}, {100, 50}},
      {"padding and spacing", {10, 0, 20, 0}, 5, TextAnchor::UpperLeft, true, true, false, false, {10, 130}, {100, 50}},
      {"centred", {0, 0, 0, 0}, 0, TextAnchor::MiddleCenter, true, true, false, false, {150, 175}, {100, 50}},
      {"lower right", {0, 0, 0, 0}, 0, TextAnchor::LowerRight, true, true, false, false, {300, 250}, {100, 50}},
      {"expand both", {0, 0, 0, 0}, 0, TextAnchor::UpperLeft, true, true, true, true, {0, 200}, {400, 100}},
      {"no size control", {0, 0, 0, 0}, 0, TextAnchor::UpperLeft, false, false, false, false, {0, 60}, {30, 30}},
  };
  for (const Case& k : cases) {
    RectTransform& c = uitest::canvas();
    RectTransform& g = uitest::box(c, "group", {}, {400, 300}, false);
    auto& v = g.object().addComponent<VerticalLayoutGroup>();
    v.setPadding(k.padding);
    v.setSpacing(k.spacing);
    v.setChildAlignment(k.align);
    v.setChildControlSize(k.controlW, k.controlH);
    v.setChildForceExpand(k.expandW, k.expandH);
    // Four children are made but index 1 is switched off, so index 3 is the third one laid out.
    RectTransform* kids[4];
    for (int i = 0; i < 4; ++i) {
      kids[i] = &uitest::box(g, "child", {}, {30, 30}, false);
      kids[i]->object().addComponent<LayoutElement>().setPreferredSize(100, 50);
    }
    kids[1]->object().setActive(false);  // an inactive child takes no place
    LayoutRebuilder::forceRebuildLayoutImmediate(g);
    EXPECT_EQ(topLeft(*kids[3]), k.thirdPos) << k.name;
    EXPECT_EQ(kids[3]->size(), k.thirdSize) << k.name;
    destroyImmediate(c.object());
  }
}

TEST_F(UiLayoutTest, HorizontalGroupFlexibleAndReverse) {
  RectTransform& c = uitest::canvas();
  RectTransform& g = uitest::box(c, "row", {}, {500, 100}, false);
  auto& h = g.object().addComponent<HorizontalLayoutGroup>();
  // Spare width goes only to a child with flexible width, while height is stretched to the row's
  // 100. Of 500, the spacing takes 10 and the preferred widths 200; the remaining 290 goes to b,
  // making it 390 wide.
  h.setChildForceExpand(false, true);
  h.setSpacing(10);
  RectTransform& a = uitest::box(g, "a", {}, {}, false);
  RectTransform& b = uitest::box(g, "b", {}, {}, false);
  a.object().addComponent<LayoutElement>().setPreferredSize(100, -1);
  auto& eb = b.object().addComponent<LayoutElement>();
  eb.setPreferredSize(100, -1);
  eb.setFlexibleSize(1, -1);
  LayoutRebuilder::forceRebuildLayoutImmediate(g);
  EXPECT_EQ(topLeft(a), (Vector2{0, 0}));
  EXPECT_EQ(a.size(), (Vector2{100, 100}));
  EXPECT_EQ(topLeft(b), (Vector2{110, 0}));
  EXPECT_EQ(b.size(), (Vector2{390, 100}));
  h.setReverseArrangement(true);
  LayoutRebuilder::forceRebuildLayoutImmediate(g);
  EXPECT_EQ(topLeft(b), (Vector2{0, 0}));
  EXPECT_EQ(topLeft(a), (Vector2{400, 0}));
  // Ignoring layout takes a child out.
  eb.setIgnoreLayout(true);
  LayoutRebuilder::forceRebuildLayoutImmediate(g);
  EXPECT_EQ(topLeft(a), (Vector2{0, 0}));
}

TEST_F(UiLayoutTest, GridTable) {
  struct Case {
    GridLayoutGroup::Constraint constraint;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::StartAxis axis;
    Vector2 fifth;  // top-left of child 5 (index 4)
  };
  using G = GridLayoutGroup;
  // Cells advance by 110 and the fifth has index 4. With 3 columns it is in column 1, row 1, hence
  // (110, 110); with 2 columns it opens row 2, hence y = 220. UpperRight mirrors the columns
  // inside the 210 wide block, so column 0 sits at x = 110. LowerLeft mirrors the rows, but the
  // middle one of three stays at 110.
  const Case cases[] = {
      {G::Constraint::Flexible, G::Corner::UpperLeft, G::StartAxis::Horizontal, {110, 110}},      // 3 columns fit
      {G::Constraint::FixedColumnCount, G::Corner::UpperLeft, G::StartAxis::Horizontal, {0, 220}},  // 2 columns
      {G::Constraint::FixedColumnCount, G::Corner::UpperRight, G::StartAxis::Horizontal, {110, 220}},
      {G::Constraint::FixedRowCount, G::Corner::UpperLeft, G::StartAxis::Vertical, {220, 0}},
      // Columns first: a column holds the 3 cells the height fits, so the fifth is second in the second.
      {G::Constraint::Flexible, G::Corner::UpperLeft, G::StartAxis::Vertical, {110, 110}},
      {G::Constraint::Flexible, G::Corner::LowerLeft, G::StartAxis::Vertical, {110, 110}},
  };
  for (const Case& k : cases) {
    RectTransform& c = uitest::canvas();
    RectTransform& g = uitest::box(c, "grid", {}, {330, 400}, false);
    auto& grid = g.object().addComponent<GridLayoutGroup>();
    grid.setCellSize({100, 100});
    grid.setSpacing({10, 10});
    // The count of 2 is passed in the Flexible cases too, where it must have no effect.
    grid.setConstraint(k.constraint, 2);
    grid.setStartCorner(k.corner);
    grid.setStartAxis(k.axis);
    RectTransform* kids[5];
    // Cells start at 1 x 1, so the 100 x 100 checked below can only come from the grid.
    for (auto*& r : kids) r = &uitest::box(g, "cell", {}, {1, 1}, false);
    LayoutRebuilder::forceRebuildLayoutImmediate(g);
    EXPECT_EQ(topLeft(*kids[4]), k.fifth) << static_cast<int>(k.constraint) << static_cast<int>(k.corner);
    EXPECT_EQ(kids[4]->size(), (Vector2{100, 100}));
    destroyImmediate(c.object());
  }
}

TEST_F(UiLayoutTest, FitterSizedByTheHeadlessMetric) {
  RectTransform& c = uitest::canvas();
  RectTransform& t = uitest::box(c, "label", {}, {100, 10}, false);
  Text& text = t.object().addComponent<Text>();
  text.setFontSize(20);  // 10 per code point, 24 per line
  text.setText("hello world");
  auto& fit = t.object().addComponent<ContentSizeFitter>();
  fit.setHorizontalFit(FitMode::PreferredSize);
  fit.setVerticalFit(FitMode::PreferredSize);
  step();  // dirty roots rebuild in the render phase
  EXPECT_EQ(t.size(), (Vector2{110, 24}));
  // Wrapped at a fixed width: at spaces, then inside words that do not fit.
  fit.setHorizontalFit(FitMode::Unconstrained);
  // A width of 60 holds six code points, so the ten-letter word splits 6 + 4. Four lines at 24
  // make the fitted height 96, replacing the 0 set here.
  t.setSizeDelta({60, 0});
  text.setText("hello world abcdefghij");
  step();
  EXPECT_EQ(text.lines(60), (std::vector<std::string>{"hello", "world", "abcdef", "ghij"}));
  EXPECT_EQ(t.size(), (Vector2{60, 96}));
}

TEST_F(UiLayoutTest, NestedForcedRebuildIsReadableInTheSameCall) {
  RectTransform& c = uitest::canvas();
  RectTransform& list = uitest::box(c, "list", {}, {400, 0}, false);
  auto& v = list.object().addComponent<VerticalLayoutGroup>();
  v.setChildForceExpand(true, false);
  v.setSpacing(10);
  list.object().addComponent<ContentSizeFitter>().setVerticalFit(FitMode::PreferredSize);
  RectTransform* lastLabel = nullptr;
  for (int i = 0; i < 3; ++i) {
    RectTransform& row = uitest::box(list, "row", {}, {0, 0}, false);
    auto& h = row.object().addComponent<HorizontalLayoutGroup>();
    h.setPadding({5, 5, 5, 5});
    RectTransform& label = uitest::box(row, "label", {}, {0, 0}, false);
    Text& t = label.object().addComponent<Text>();
    t.setFontSize(10);
    t.setText(i == 2 ? "two\nlines" : "one");
    lastLabel = &label;
  }
  // No step() follows: this one call has to settle the labels and rows as well as the list's
  // fitted height. The last row starts at 22 + 10 + 22 + 10 = 64, and its label is 400 - 5 - 5 =
  // 390 wide.
  LayoutRebuilder::forceRebuildLayoutImmediate(list);
  // rows: 12 + 10, 12 + 10, 24 + 10 high; spacing 10
  EXPECT_EQ(list.size().y, 22 + 22 + 34 + 20);
  EXPECT_EQ(lastLabel->size(), (Vector2{390, 24}));
  EXPECT_EQ(topLeft(*lastLabel->parentRect()), (Vector2{0, 64}));
}

}  // namespace
}  // namespace engine
