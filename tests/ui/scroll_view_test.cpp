// The paged scroll view, the item carousel and the lobby page base, on small screens built here.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/io/Template.h"
#include "engine/testing/Fixture.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/Build.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/LobbyPageView.h"
#include "ui/ScrollIntCtrl.h"
#include "ui/ScrollRectBase.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using game::ScrollRectBase;

// Drags start here, so any view placed at the centre gets them without the test looking up its
// position.
constexpr Vector2 kCentre{540, 960};  // the screen's centre, where every view sits
// The length of one frame. The frame counts in these tests rest on it: 15 frames are 0.25 s and 30
// frames are half a second.
constexpr float kDt = 1.f / 60;

// Gives each test an empty canvas and a drag helper; the fixtures below build their view on that
// canvas.
class ScrollViewTest : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    screen = &engine::ui::canvas("Screen");
  }
  /// Moves the pointer by dx from the centre over seconds, then releases it and lets the frame of
  /// the release run.
  void dragBy(float dx, float seconds) {
    // This only queues the movement; the frames stepped on the next line carry it out.
    input().drag(kCentre, {kCentre.x + dx, kCentre.y}, seconds);
    // Rounds up to whole frames and adds two for the release: a drag of 1 s runs 62 frames.
    stepFrames(static_cast<int>(std::ceil(seconds / kDt)) + 2);
  }
  // Points at the canvas that SetUp creates, so it may be used only after ScrollViewTest::SetUp
  // has run.
  RectTransform* screen = nullptr;
};

// ---- pages ------------------------------------------------------------------------------------

constexpr float kPage = 250;
constexpr int kPages = 5;
// The way from the first page to the last: 250 x 4 = 1000 units. A drag of 100 units therefore
// shifts the normalized position by 0.1.
constexpr float kRange = kPage * (kPages - 1);

// A pager of five pages whose view is exactly one page wide, with the page chosen at each release
// collected in released.
class PagerTest : public ScrollViewTest {
 protected:
  void SetUp() override {
    ScrollViewTest::SetUp();
    RectTransform& view = engine::ui::panel(*screen, "Pager", engine::Color::white(), {kPage, 400});
    pager = &view.object().addComponent<ScrollRectBase>();
    content = &engine::ui::fill(view, "Content");
    content->setPivot({0, 0.5f});  // page k at anchored x = -k x kPage
    pager->setContent(content);
    pager->setVertical(false);
    pager->SetWhole(view, kPages);
    // Called with the chosen page when a drag ends, so an empty list means that no drag reached
    // the view.
    pager->EndDragItem = [this](int page) { released.push_back(page); };
    step();
  }
  // 0 on the first page and 1 on the last; page k is at k / 4, so page 3 is at 0.75.
  float position() const { return pager->horizontalNormalizedPosition(); }
  ScrollRectBase* pager = nullptr;
  RectTransform* content = nullptr;
  std::vector<int> released;
};

TEST_F(PagerTest, PageKSitsAtKOverCountMinusOne) {
  // The stretched content gets the range as its size delta: one page more than the range wide.
  EXPECT_FLOAT_EQ(content->sizeDelta().x, kRange);
  // The view's 250 plus the 1000 of range gives 1250, room for five pages.
  EXPECT_FLOAT_EQ(content->rect().width, kPage * kPages);
  for (int k = 0; k < kPages; ++k) {
    // For page 3 this gives a position of 0.75 and a content x of -750.
    pager->SetPage(k, false);
    EXPECT_NEAR(position(), k / float(kPages - 1), 1e-6) << k;
    EXPECT_NEAR(content->anchoredPosition().x, -kPage * k, 1e-3) << k;
  }
}

// A slow release takes the position times the page count and cuts off the fraction; a flick
// ignores the position and goes to the next unlocked page in its direction. If the target is
// locked or there is none, the view returns to the page it came from.
TEST_F(PagerTest, ReleaseChoosesThePage) {
  using Locks = std::optional<std::vector<bool>>;
  const bool F = false, T = true;
  struct Case {
    const char* why;
    int from;
    float dx;       // pointer movement; left (negative) moves towards later pages
    float seconds;  // 1 s: about 2 px a step (slow); 0.05 s: 30 px a step (a flick)
    Locks locks;
    int page;
  };
  // The slow rows worked through: 0.15 x 5 = 0.75 gives page 0, 0.56 x 5 = 2.8 gives page 2, 0.63
  // x 5 = 3.15 gives page 3 and 0.37 x 5 = 1.85 gives page 1. In the lock lists true means locked,
  // and an empty optional means no locks at all.
  const Case cases[] = {
      {"slow at 0.15 truncates to page 0", 0, -162, 1, {}, 0},
      {"slow at 0.56 truncates to page 2", 2, -70, 1, {}, 2},
      {"slow past 0.6 lands on page 3, half a page short of it", 2, -140, 1, {}, 3},
      {"slow back to 0.37 truncates to page 1", 2, 140, 1, {}, 1},
      {"slow onto a locked page stays", 2, -140, 1, Locks{{F, F, F, T, F}}, 2},
      {"slow onto a page past the locks' end stays", 2, -140, 1, Locks{{F, F, F}}, 2},
      {"flick left turns one page where a slow release would stay", 2, -90, 0.05f, {}, 3},
      {"flick left jumps over a locked page", 2, -90, 0.05f, Locks{{F, F, F, T, F}}, 4},
      {"flick left with every later page locked stays", 2, -90, 0.05f, Locks{{F, F, F, T, T}}, 2},
      {"flick right goes back one page", 2, 90, 0.05f, {}, 1},
      {"flick right jumps back over a locked page", 2, 90, 0.05f, Locks{{F, T, F, F, F}}, 0},
      {"flick past the last page without locks stays in range", 4, -90, 0.05f, {}, 4},
      {"flick before the first page with locks stays put", 0, 90, 0.05f, Locks{{F, F, F, F, F}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // All cases share one pager, so each sets its own locks; the empty optional takes away those
    // of the case before.
    pager->SetLocks(c.locks);
    pager->SetPage(c.from, false);
    step();
    // Drops what came before, so that the comparison sees only the page of this release.
    released.clear();
    dragBy(c.dx, c.seconds);
    EXPECT_EQ(released, std::vector<int>{c.page});
    EXPECT_EQ(pager->getCurrentPage(), c.page);
    // Two seconds, enough for the view to ease onto the page and for any leftover speed to show.
    stepFrames(120);
    EXPECT_NEAR(position(), c.page / float(kPages - 1), 1e-5) << "the view settles on the page";
    EXPECT_EQ(pager->velocity().x, 0) << "no fling left to carry it off the page";
  }
}

TEST_F(PagerTest, SetPageEasesThereOrGoesAtOnce) {
  int arrivals = 0;
  // The arrival callback belongs to the animated move: this jump doesn't call it, since the loop
  // below still expects arrivals to be 0.
  pager->SetPage(3, false, [&] { ++arrivals; });
  EXPECT_NEAR(position(), 0.75f, 1e-6) << "without animation the view is there at once";
  pager->SetPage(0, false);

  pager->SetPage(3, true, [&] { ++arrivals; });
  EXPECT_EQ(position(), 0) << "animated, nothing moves before the next frame";
  // Each frame covers 7 x dt of what is left; within 2 content units the view lands.
  const double t = 7 * kDt;
  double expected = 0;
  int frame = 0;
  // Repeats the easing next to the real view. The distance is turned into content units with
  // kRange, because the landing threshold is 2 units and not a share of the range.
  while (std::fabs(0.75 - expected) * kRange >= 2) {
    expected += (0.75 - expected) * t;
    step();
    ++frame;
    // On the last frame the view jumps to the page instead of following the formula, so that frame
    // is left out of the comparison and checked after the loop.
    if (std::fabs(0.75 - expected) * kRange >= 2) {
      EXPECT_NEAR(position(), expected, 1e-4) << frame;
      EXPECT_EQ(arrivals, 0) << frame;
    }
  }
  // 750 units shrink to about 2.2 after 47 frames and to about 1.9 after 48, which is the first
  // value below 2.
  EXPECT_EQ(frame, 48);
  EXPECT_EQ(position(), 0.75f) << "lands exactly";
  EXPECT_EQ(arrivals, 1);
  stepFrames(60);
  EXPECT_EQ(arrivals, 1) << "once per arrival";
}

TEST_F(PagerTest, GotoMovesTheContentEasedOrAtOnce) {
  struct Case {
    const char* why;
    bool animate;
    std::vector<float> sampleX;  // the content's x after frames 1, 2, 3, then once it has stopped
  };
  // Eased, 300 becomes 240, 192 and 153.6 units left after three frames. After 21 frames about 2.8
  // are left; frame 22 finds that within 3, moves once more and stops, so the content rests about
  // 2.2 units short of -300.
  const Case cases[] = {
      {"at once", false, {-300, -300, -300, -300}},
      // A fifth of what is left each frame; the frame that finds it within 3 still moves.
      {"eased", true, {-60, -108, -146.4f, -300 + 300 * std::pow(0.8f, 22.f)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The cases share the content, so each one starts again from 0.
    content->setAnchoredPosition({0, 0});
    pager->Goto(-300, c.animate);
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
      step();
      seen.push_back(content->anchoredPosition().x);
    }
    stepFrames(40);
    seen.push_back(content->anchoredPosition().x);
    ASSERT_EQ(seen.size(), c.sampleX.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.sampleX[i], 1e-2) << i;
  }
  // An instant jump ends an eased one on its way.
  content->setAnchoredPosition({0, 0});
  // Left alone, this move would run for 22 frames. It is interrupted after 3, and the 30 frames
  // that follow would show it still pulling the content towards -300.
  pager->Goto(-300, true);
  stepFrames(3);
  pager->Goto(-100, false);
  stepFrames(30);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -100);
}

// Each of the three switches alone must block a drag completely: the view doesn't move, no begin
// is reported and no page is chosen.
TEST_F(PagerTest, DragsAreIgnoredUnderEachSwitch) {
  struct Case {
    const char* why;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*apply)(ScrollRectBase&);
    bool moves;
  };
  const Case cases[] = {
      {"all switches on: the drag moves the view", [](ScrollRectBase&) {}, true},
      {"scroll events off", [](ScrollRectBase& s) { s.bUseScrollEvent = false; }, false},
      {"drag not allowed", [](ScrollRectBase& s) { s.setUseDrag(false); }, false},
      {"drag forced off", [](ScrollRectBase& s) { s.DragDisableForce = true; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Turns all three switches back to letting drags through, because the previous case changed
    // one on the same pager.
    pager->bUseScrollEvent = true;
    pager->setUseDrag(true);
    pager->DragDisableForce = false;
    c.apply(*pager);
    pager->SetPage(2, false);
    step();
    released.clear();
    int begins = 0;
    float maxShift = 0;
    pager->BeginDrag = [&](engine::PointerEvent&) { ++begins; };
    // Measures inside the drag handler as well as after each frame, so a shift that is undone
    // before the frame ends is still seen. 0.5 is the position of page 2.
    pager->Drag = [&](engine::PointerEvent&) { maxShift = std::max(maxShift, std::fabs(position() - 0.5f)); };
    // Queued directly instead of through dragBy, so that the loop can look at the position after
    // each frame.
    input().drag(kCentre, {kCentre.x - 140, kCentre.y}, 1);
    for (int i = 0; i < 62; ++i) {
      step();
      maxShift = std::max(maxShift, std::fabs(position() - 0.5f));
    }
    // 140 units of the 1000 are a shift of at most 0.14 while dragging, so 0.1 separates a drag
    // that worked from one that was ignored.
    EXPECT_EQ(maxShift > 0.1f, c.moves);
    EXPECT_EQ(begins, c.moves ? 1 : 0);
    EXPECT_EQ(released.size(), c.moves ? 1u : 0u);
  }
}

TEST_F(PagerTest, ClicksForwardAndADragOverAButtonNeverClicksIt) {
  int viewClicks = 0, buttonClicks = 0;
  pager->OnClick = [&] { ++viewClicks; };
  engine::Button& button = engine::ui::button(*content, "Button", "Go", {200, 200});
  button.onClick().add([&] { ++buttonClicks; });
  pager->SetPage(0, false);
  // 150 above the centre is beyond the button's half height of 100 but still within the view's
  // 200.
  input().tap({kCentre.x, kCentre.y + 150});  // on the view, above the button
  stepFrames(3);
  EXPECT_EQ(viewClicks, 1);
  dragBy(-140, 1);  // starts on the button
  EXPECT_EQ(buttonClicks, 0);
  EXPECT_EQ(released.size(), 1u) << "the drag went to the view";
  // A real tap does click the same button, so the zero above is due to the drag and not to a
  // button that never responds.
  ASSERT_TRUE(input().tap(button.object()));
  stepFrames(3);
  EXPECT_EQ(buttonClicks, 1);
}

// ---- carousel ---------------------------------------------------------------------------------

class Card : public engine::Behaviour {};
using Carousel = game::ScrollIntCtrl<Card>;

// The width of a card and also the distance between the centres of two neighbours.
constexpr float kItem = 100;

// Builds carousels from a card template made in code and records what they report: created counts
// the items set up, ends lists the items the view settled on.
class CarouselTest : public ScrollViewTest {
 protected:
  void SetUp() override {
    ScrollViewTest::SetUp();
    card = engine::TemplateOf<Card>(std::make_shared<engine::Template>(
        "Test/Card",
        [](engine::SceneObject& root) {
          root.addComponent<Card>();
          engine::rectOf(root)->setSizeDelta({kItem, kItem});
        },
        engine::TemplateOptions{true}));
  }
  // The content, the row and both callbacks have to be in place before Init, because Init already
  // creates the items and reports the first settled item through them. Tests that call this more
  // than once get separate lists sharing the same counters.
  Carousel& make(int count) {
    RectTransform& view = engine::ui::panel(*screen, "Carousel", engine::Color::white(), {500, 300});
    Carousel& list = view.object().addComponent<Carousel>();
    RectTransform& content = engine::ui::fill(view, "Content");
    list.setContent(&content);
    list.setVertical(false);
    list.mScrollChild = engine::Ref<RectTransform>(engine::ui::fill(content, "Row"));
    list.OnUpdateOne = [this](int, Card&) { ++created; };
    list.OnScrollEnd = [this](int i, Card&) { ends.push_back(i); };
    list.Init(card, count);
    return list;
  }
  // The index must be inside the list, because getItem returns null outside it.
  static float scaleOf(Carousel& list, int i) { return list.getItem(i)->transform().localScale().x; }
  /// How far the item's centre is from the view's centre, in world units.
  static float offCentre(Carousel& list, int i) {
    return list.getItem(i)->transform().position().x - list.transform().position().x;
  }
  // The row's own offset inside the content, which is 0 at rest and differs from 0 only while a
  // settle is playing out.
  static float rowX(Carousel& list) { return list.mScrollChild->anchoredPosition().x; }

  engine::TemplateOf<Card> card;
  int created = 0;
  std::vector<int> ends;
};

TEST_F(CarouselTest, TheCentreItemIsLargestAndInFront) {
  Carousel& list = make(27);
  EXPECT_EQ(ends, std::vector<int>{0}) << "Init settles on the first item";
  EXPECT_FLOAT_EQ(scaleOf(list, 0), 1.5f);

  list.GotoInt(13, false);
  // Item i of 27 is at i / 26, so item 13 is exactly in the middle.
  EXPECT_EQ(list.horizontalNormalizedPosition(), 0.5f);
  EXPECT_EQ(list.getCurrentIndex(), 13);
  EXPECT_NEAR(offCentre(list, 13), 0, 1e-3);
  EXPECT_NEAR(offCentre(list, 14), kItem, 1e-3);
  // The scale falls from 1.5 at the centre to 1 at a distance of one item, and stays 1 further
  // out.
  EXPECT_FLOAT_EQ(scaleOf(list, 13), 1.5f);
  EXPECT_FLOAT_EQ(scaleOf(list, 12), 1);
  EXPECT_FLOAT_EQ(scaleOf(list, 14), 1);
  EXPECT_FLOAT_EQ(scaleOf(list, 0), 1);
  // 26 is the last of 27 siblings. The order of the siblings changes with the centre item, so
  // items must be looked up with getItem and not by child index.
  EXPECT_EQ(list.getItem(13)->transform().siblingIndex(), 26) << "drawn in front";

  // Halfway between 13 and 14 both are drawn halfway between the scales; the first wins the tie.
  list.setHorizontalNormalizedPosition(13.5f / 26);
  // Setting the position alone is followed by this call so that the scales and the current index
  // are worked out without running a frame.
  list.UpdateScrollEndPos();
  // Half an item from the centre leaves half of the extra 0.5: 1 + 0.25 = 1.25.
  EXPECT_FLOAT_EQ(scaleOf(list, 13), 1.25f);
  EXPECT_FLOAT_EQ(scaleOf(list, 14), 1.25f);
  EXPECT_EQ(list.getCurrentIndex(), 13);
  EXPECT_EQ(list.getItem(27), nullptr);
  EXPECT_EQ(list.getItem(-1), nullptr);
}

TEST_F(CarouselTest, OneItemOrNone) {
  // With one item there is no range to scroll, and i / (count - 1) would divide by zero, yet the
  // item must still be centred and reported.
  Carousel& one = make(1);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(ends, std::vector<int>{0});
  EXPECT_FLOAT_EQ(scaleOf(one, 0), 1.5f) << "a lone item is centred and largest";
  EXPECT_NEAR(offCentre(one, 0), 0, 1e-3);
  EXPECT_EQ(one.getCurrentIndex(), 0);

  // Both counters hold results from the first carousel, and the second one writes to the same
  // fields.
  ends.clear();
  created = 0;
  Carousel& none = make(0);
  // Index 0 is already outside an empty list, so the call must neither report an item nor create
  // one.
  none.GotoInt(0, false);
  EXPECT_EQ(none.mScrollChild->childCount(), 0);
  EXPECT_EQ(created, 0);
  EXPECT_TRUE(ends.empty());
}

// A drag of 80 is more than half of the 100 between two items, so the neighbour becomes the
// largest and the release settles on it.
TEST_F(CarouselTest, AReleasedDragSettlesOnTheLargestItemWithAnOvershoot) {
  struct Case {
    const char* why;
    float dx;
    int item;
  };
  const Case cases[] = {
      {"left past 13.5 settles forward on 14", -80, 14},
      {"right past 12.5 settles back on 12", 80, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A fresh list for each case, destroyed at the end of the loop so that the next drag doesn't
    // meet two carousels at the screen's centre.
    Carousel& list = make(27);
    list.GotoInt(13, false);
    step();
    // Forgets the first item reported by Init; the wait below would otherwise end at once.
    ends.clear();
    dragBy(c.dx, 0.5f);
    ASSERT_TRUE(stepUntil([&] { return !ends.empty(); }, 120));
    EXPECT_EQ(ends, std::vector<int>{c.item});
    // The normalized position is exact as soon as the settle is reported; only the row's offset
    // still has to run out.
    EXPECT_FLOAT_EQ(list.horizontalNormalizedPosition(), c.item / 26.f);
    // The row takes back the correction d, so the items have not moved yet; then it swings past
    // its rest place on the side opposite to d, and back.
    const float d = rowX(list);
    EXPECT_GT(std::fabs(d), 0);
    // The largest item is the one nearest to the centre, so the correction is less than half an
    // item.
    EXPECT_LT(std::fabs(d), kItem / 2);
    // 12 frames, or 0.2 s, bring the row to 10 units beyond its rest place, and 12 more bring it
    // back to 0.
    stepFrames(12);
    EXPECT_NEAR(rowX(list), d > 0 ? -10 : 10, 1e-3);
    // After a drag to the left, item 14 is still a little to the right of the centre, so d is
    // positive; after a drag to the right it is negative.
    EXPECT_EQ(c.dx < 0, d > 0) << "the correction follows the drag's direction";
    stepFrames(12);
    EXPECT_EQ(rowX(list), 0);
    stepFrames(60);
    EXPECT_EQ(ends.size(), 1u) << "one settle";
    EXPECT_FLOAT_EQ(scaleOf(list, c.item), 1.5f);
    engine::destroyImmediate(list.object());
  }
}

// An animated move reports its item only on arrival, after 30 frames, even if the item is the
// current one. An index outside the list starts no move and reports nothing.
TEST_F(CarouselTest, GotoIntGlidesOverHalfASecond) {
  struct Case {
    const char* why;
    int index;
    float midway;  // normalized position after 0.25 s (quadratic ease-out: 3/4 of the way)
    std::vector<int> ends;
  };
  // For item 20, half the time gives 1 - 0.5 x 0.5 = 0.75 of the 7 items, so the view is at 18.25
  // / 26, about 0.70.
  const Case cases[] = {
      {"to another item", 20, (13 + 7 * 0.75f) / 26, {20}},
      {"to the current item it stays in place", 13, 0.5f, {13}},
      {"below the list it is ignored", -1, 0.5f, {}},
      {"past the list it is ignored", 27, 0.5f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Carousel& list = make(27);
    list.GotoInt(13, false);
    ends.clear();
    list.GotoInt(c.index, true);
    stepFrames(15);
    EXPECT_NEAR(list.horizontalNormalizedPosition(), c.midway, 1e-5);
    // Frames 16 to 29; the single step after them is frame 30, which completes the half second.
    stepFrames(14);
    EXPECT_TRUE(ends.empty()) << "nothing before the half second is over";
    step();
    EXPECT_EQ(ends, c.ends);
    // An ignored index leaves the view on item 13, where the case started.
    const int at = c.ends.empty() ? 13 : c.index;
    EXPECT_NEAR(list.horizontalNormalizedPosition(), at / 26.f, 1e-6);
    EXPECT_EQ(list.getCurrentIndex(), at);
    engine::destroyImmediate(list.object());
  }
}

TEST_F(CarouselTest, DestroyingTheListKillsItsMoves) {
  Carousel& list = make(27);
  list.GotoInt(20, true);
  stepFrames(5);
  engine::destroyImmediate(list.object());
  stepFrames(40);  // the glide would end here; nothing runs on the dead list
  // The 0 was reported by Init; a 20 here would mean the glide had gone on after the list was
  // destroyed.
  EXPECT_EQ(ends, std::vector<int>{0});
}

// ---- lobby pages ------------------------------------------------------------------------------

class Host : public engine::Behaviour {};

class LobbyPageTest : public ScrollViewTest {
 protected:
  void SetUp() override {
    ScrollViewTest::SetUp();
    page = &engine::ui::fill(*screen, "Page").object().addComponent<game::LobbyPageView>();
    // The routine from init switches the page off, so it is started on a separate object that
    // stays active.
    host = &engine::SceneObject::create("Pager")->addComponent<Host>();
  }
  bool pageOn() const { return page->object().activeSelf(); }
  game::LobbyPageView* page = nullptr;
  Host* host = nullptr;
};

// The index is available as soon as the routine has been started, but the page stays on until the
// next frame.
TEST_F(LobbyPageTest, InitStoresTheIndexThenSwitchesThePageOff) {
  std::vector<int> asked;
  host->startRoutine(page->init(3, [&](int index) {
    asked.push_back(index);
    return true;
  }));
  EXPECT_EQ(page->pageIndex(), 3);
  EXPECT_TRUE(pageOn()) << "on until the next frame";
  step();
  EXPECT_FALSE(pageOn());
  EXPECT_TRUE(page->isPageUnlocked());
  // Exactly one call, made by isPageUnlocked: init only stores the checker and doesn't ask it.
  EXPECT_EQ(asked, std::vector<int>{3}) << "the checker is asked about the page's own index";
}

TEST_F(LobbyPageTest, AShowWithinTheHideDelayKeepsThePageOn) {
  struct Case {
    const char* why;
    int showAtFrame;  // -1: never shown again
    bool onAfterASecond;
  };
  // The delay of 0.5 s is 30 frames, so the page must still be on at frame 29, and a show at frame
  // 18 comes 12 frames before the hide is due.
  const Case cases[] = {
      {"hidden after its half second", -1, false},
      {"shown again at 0.3 s: the pending hide is cancelled", 18, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The cases share one page, and this turns it back on whatever state the previous case left it
    // in.
    page->show();
    page->hide(0.5f);
    // Runs to twice the delay, so a hide that was not really cancelled would have taken effect by
    // then.
    for (int frame = 1; frame <= 60; ++frame) {
      step();
      if (frame == c.showAtFrame) page->show();
      if (frame == 29) {
        EXPECT_TRUE(pageOn()) << "still on just before the delay ends";
      }
    }
    EXPECT_EQ(pageOn(), c.onAfterASecond);
  }
  // Hiding a page that is already off does nothing, and it can be shown again.
  page->hide(0);
  step();
  page->show();
  EXPECT_TRUE(pageOn());
}

// Notifications follow the lock state, and an empty checker counts as locked. Being enabled is
// separate from having something to show: hasNotification stays false in each case.
TEST_F(LobbyPageTest, NotificationsOnlyWhileThePageIsUnlocked) {
  struct Case {
    const char* why;
    game::TzCallback<bool, int> checker;
    bool enabled;
  };
  const Case cases[] = {
      {"no checker yet: a page not yet set up counts as locked", {}, false},
      {"unlocked", [](int) { return true; }, true},
      {"locked", [](int) { return false; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Set directly instead of through init, so the cases need no routine, and the empty callback
    // stands for a page before its setup.
    page->pageUnlockedChecker = c.checker;
    EXPECT_EQ(page->isNotificationEnabled(), c.enabled);
    EXPECT_FALSE(page->hasNotification()) << "the base has nothing to show";
  }
}

}  // namespace
