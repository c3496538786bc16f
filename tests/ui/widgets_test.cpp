// The switches, text holders, delayed enabling, visibility followers and the trail reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/TrailRenderer.h"
#include "ui/ImageText.h"
#include "ui/ItemNode.h"
#include "ui/ItemText.h"
#include "ui/RatingStar.h"
#include "ui/SetEnableDelay.h"
#include "ui/SyncActiveState.h"
#include "ui/TrailCleaner.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using game::TriState;

using WidgetsTest = engine::testing::Fixture;

using uitest::child;

// Each row starts from given flags, performs one action and checks both objects. toggle() negates
// the positive flag and gives the negative object the opposite, so both hidden turns into positive
// shown, and both shown into negative shown.
TEST_F(WidgetsTest, ItemNodeShowsOneOfItsTwoObjects) {
  enum class Act { SetTrue, SetFalse, Toggle, Inactive };
  struct Case {
    const char* why;
    // Set directly on the objects, so a row can start from states the node itself never produces,
    // such as both shown.
    bool posBefore, negBefore;
    Act act;
    bool pos, neg;
  };
  const Case cases[] = {
      {"toggle with both hidden by hand ends positive", false, false, Act::Toggle, true, false},
      {"toggle from positive", true, false, Act::Toggle, false, true},
      {"toggle reads only the positive flag", true, true, Act::Toggle, false, true},
      {"setPositive(true) sets both in one call", false, true, Act::SetTrue, true, false},
      {"setPositive(false)", true, false, Act::SetFalse, false, true},
      {"setInactive hides both", true, true, Act::Inactive, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Ref<SceneObject> parent = SceneObject::createUi("Button");
    Ref<SceneObject> on = child(*parent, "On", c.posBefore);
    // Has to be created right after "On": the default wiring takes the node's own object as the
    // positive one and its next sibling as the negative.
    Ref<SceneObject> off = child(*parent, "Off", c.negBefore);
    auto& node = on->addComponent<game::ItemNode>();
    node.wireDefaults();
    ASSERT_EQ(node.itemPositive, on);
    ASSERT_EQ(node.itemNegative, off);
    switch (c.act) {
      case Act::SetTrue: node.setPositive(true); break;
      case Act::SetFalse: node.setPositive(false); break;
      case Act::Toggle: node.toggle(); break;
      case Act::Inactive: node.setInactive(); break;
    }
    EXPECT_EQ(on->activeSelf(), c.pos);
    EXPECT_EQ(off->activeSelf(), c.neg);
    destroyImmediate(*parent);
  }
}

// Wiring goes by sibling order, starting at the component's own object, and leaves a slot empty
// when the siblings run out. With two children, an ItemNode3 on the first fills item1 and item2
// only.
TEST_F(WidgetsTest, DefaultWiringTakesTheNextSiblingsThatExist) {
  Ref<SceneObject> parent = SceneObject::createUi("Row");
  Ref<SceneObject> first = child(*parent, "First");
  Ref<SceneObject> last = child(*parent, "Last");
  auto& lastNode = last->addComponent<game::ItemNode>();
  lastNode.wireDefaults();
  EXPECT_EQ(lastNode.itemPositive, last);
  EXPECT_FALSE(lastNode.itemNegative);  // the last child has no next sibling
  auto& three = first->addComponent<game::ItemNode3>();
  three.wireDefaults();
  EXPECT_EQ(three.item1, first);
  EXPECT_EQ(three.item2, last);
  EXPECT_FALSE(three.item3);

  // isPositive reads the object's own flag, not its parents'.
  parent->setActive(false);
  EXPECT_TRUE(lastNode.isPositive());
}

// Runs one node through its three states and through values outside them, without rebuilding it,
// so each state must also hide what the one before it showed.
TEST_F(WidgetsTest, ItemNode3ShowsTheObjectOfItsState) {
  Ref<SceneObject> parent = SceneObject::createUi("Status");
  Ref<SceneObject> a = child(*parent, "A"), b = child(*parent, "B"), c = child(*parent, "C");
  auto& node = a->addComponent<game::ItemNode3>();
  node.wireDefaults();
  struct Case {
    const char* why;
    // A plain int, so that 3 and -1 can be cast to states that have no name. setState then hides
    // all three objects, yet getItem still returns item3, so a non-null item does not mean it is
    // showing.
    int state;
    bool a, b, c;
    SceneObject* item;
  };
  const Case cases[] = {
      {"State1", 0, true, false, false, a.get()},
      {"State2", 1, false, true, false, b.get()},
      {"State3", 2, false, false, true, c.get()},
      {"above the range hides all; getItem gives item3", 3, false, false, false, c.get()},
      {"below the range the same", -1, false, false, false, c.get()},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.why);
    node.setState(static_cast<TriState>(k.state));
    EXPECT_EQ(a->activeSelf(), k.a);
    EXPECT_EQ(b->activeSelf(), k.b);
    EXPECT_EQ(c->activeSelf(), k.c);
    EXPECT_EQ(node.getItem(static_cast<TriState>(k.state)), k.item);
  }
  // Shows the first object again, as the last row left all of them hidden and setInactive would
  // have had nothing to do.
  node.setState(TriState::State1);
  node.setInactive();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(game::ItemNode3::getStateFromRewardTriStatus(game::RewardTriStatus::InProgress), TriState::State1);
  EXPECT_EQ(game::ItemNode3::getStateFromRewardTriStatus(game::RewardTriStatus::ReadyClaim), TriState::State2);
  EXPECT_EQ(game::ItemNode3::getStateFromRewardTriStatus(game::RewardTriStatus::Claimed), TriState::State3);
}

// A text is written only if it is active in the scene at the time of the call. The state must
// therefore be set before the text, as a text meant for the hidden side is lost.
TEST_F(WidgetsTest, ItemNodeTextSetsOnlyTextsActiveInTheScene) {
  Ref<SceneObject> parent = SceneObject::createUi("Buy");
  Ref<SceneObject> on = child(*parent, "On"), off = child(*parent, "Off");
  auto& node = on->addComponent<game::ItemNodeText>();
  node.wireDefaults();
  // The positive object: a hidden text first, then a shown one; depth first, the shown one wins.
  auto& hidden = child(*on, "Hidden", false)->addComponent<engine::Text>();
  auto& shown = child(*on, "Shown")->addComponent<engine::Text>();
  auto& offText = child(*off, "Label")->addComponent<engine::Text>();
  offText.setText("before");

  node.setPositive(true);  // the negative object is hidden now
  // The setters return the node itself, so both texts can be given in one chain, even though only
  // the visible side takes its text.
  game::ItemNodeText& same = node.setTextPositive("Buy").setTextNegative("Sold out");
  EXPECT_EQ(&same, &node);
  EXPECT_EQ(shown.text(), "Buy");
  EXPECT_EQ(hidden.text(), "");
  EXPECT_EQ(offText.text(), "before");  // dropped: set on a hidden object
  // Showing the negative side does not bring back the text dropped earlier; it has to be set
  // again.
  node.setPositive(false);
  node.setTextNegative("Sold out");
  EXPECT_EQ(offText.text(), "Sold out");
}

// Without keepNegativeOnActive exactly one of the two looks shows. With it the negative look stays
// on in both states and only the positive one switches.
TEST_F(WidgetsTest, RatingStarKeepsItsNegativeLookWhenAsked) {
  struct Case {
    bool keep, active;
    bool positive, negative;
  };
  const Case cases[] = {
      {false, true, true, false},
      {false, false, false, true},
      {true, true, true, true},  // the negative look stays under the positive one
      {true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.keep) + std::to_string(c.active));
    Ref<SceneObject> star = SceneObject::createUi("Star");
    auto& s = star->addComponent<game::RatingStar>();
    s.keepNegativeOnActive = c.keep;
    // Both looks start opposite to the plain outcome, so setActive has to change them. Only the
    // negative look of the row with both flags true is expected to stay as it starts.
    s.positive = child(*star, "Full", !c.active);
    s.negative = child(*star, "Empty", c.active);
    s.setActive(c.active);
    EXPECT_EQ(s.positive->activeSelf(), c.positive);
    EXPECT_EQ(s.negative->activeSelf(), c.negative);
    destroyImmediate(*star);
  }
}

// Covers a holder with just a text, then one with text and icon in a row that fits its width to
// its content.
TEST_F(WidgetsTest, TextHoldersSetTheirTexts) {
  Ref<SceneObject> holder = SceneObject::createUi("Holder");
  auto& label = child(*holder, "Label", false)->addComponent<engine::Text>();
  auto& item = holder->addComponent<game::ItemText>();
  item.wireDefaults();  // finds a text on a hidden child too: wiring is about structure
  item.setText("12");
  EXPECT_EQ(label.text(), "12");
  item.setActive(false);
  EXPECT_FALSE(item.activeSelf());

  // ImageText on an object that sizes itself to its content: the new size holds at once.
  engine::RectTransform& root = engine::ui::canvas("Canvas");
  auto& row = engine::ui::horizontalList(root, "Price");
  row.setChildControlSize(true, true);
  auto& fitter = row.object().addComponent<engine::ContentSizeFitter>();
  fitter.setHorizontalFit(engine::FitMode::PreferredSize);
  row.object().addComponent<engine::Image>();
  engine::Text& amount = engine::ui::text(row.transform(), "Amount", "", 40);
  auto& priced = row.object().addComponent<game::ImageText>();
  priced.wireDefaults();
  EXPECT_EQ(priced.textContent.get(), &amount);
  // No frame runs between this call and the width check, so setText itself has to bring the layout
  // up to date.
  priced.setText("1234");
  // Four characters, each half the font size of 40 wide, make 80.
  EXPECT_FLOAT_EQ(engine::rectOf(row.object())->size().x, 4 * 0.5f * 40);
  // Colours the icon along with the text; the icon was found by wireDefaults, as the test never
  // sets it.
  priced.setColor(engine::Color::red());
  EXPECT_EQ(amount.color(), engine::Color::red());
  EXPECT_EQ(priced.icon->color(), engine::Color::red());
}

// Builds a carrier whose SetEnableDelay looks after one component on the same object. Tests step
// the frames and watch only that component's enabled flag.
class SetEnableDelayTest : public engine::testing::Fixture {
 protected:
  /// Builds the carrier with one listed component, switched off by the builder step.
  void build(float delay) {
    carrier = SceneObject::create("Carrier");
    listed = Ref<SyncProbe>(carrier->addComponent<SyncProbe>());
    auto& d = carrier->addComponent<game::SetEnableDelay>();
    d.delay = delay;
    // The second entry is an empty reference: the list may have holes, and both the switching off
    // and the delayed switching on have to get past them.
    d.listBehaviour = {listed, {}};
    d.wireDefaults();
  }
  // Has no behaviour of its own; only its enabled flag matters. build() can name it although it is
  // declared further down, because member function bodies see the whole class.
  class SyncProbe : public engine::Behaviour {};
  Ref<SceneObject> carrier;
  Ref<SyncProbe> listed;
};

// The component is off right after the build, before any frame has run. The wait begins in frame 1
// and lasts 30 frames, so it is still off after 30 steps and on after the 31st.
TEST_F(SetEnableDelayTest, SwitchesItsListOnOncePerLife) {
  build(0.5f);
  EXPECT_FALSE(listed->enabled());
  stepFrames(30);  // started in frame 1, due 0.5 s later
  EXPECT_FALSE(listed->enabled());
  step();
  EXPECT_TRUE(listed->enabled());

  // Not again on a later enable.
  listed->setEnabled(false);
  carrier->setActive(false);
  carrier->setActive(true);
  // Twice the delay, long enough for a second wait to show itself if hiding and showing the
  // carrier had started one.
  stepFrames(60);
  EXPECT_FALSE(listed->enabled());
}

// Hiding the carrier after 10 of the 30 frames ends the wait for good. Showing it again neither
// resumes nor restarts it, so an interrupted wait uses up the one chance and the listed component
// stays off.
TEST_F(SetEnableDelayTest, HiddenBeforeTheWaitEndsTheListStaysOff) {
  build(0.5f);
  stepFrames(10);
  carrier->setActive(false);
  stepFrames(10);
  carrier->setActive(true);
  stepFrames(60);
  EXPECT_FALSE(listed->enabled());
}

// The target follows two switches, the component's own enabled flag and the carrier's active flag:
// it is shown when either comes back on and hidden when either goes off.
TEST_F(WidgetsTest, SyncActiveStateMakesItsTargetFollow) {
  Ref<SceneObject> carrier = SceneObject::create("Carrier");
  Ref<SceneObject> target = SceneObject::create("Target");
  target->setActive(false);
  auto& sync = carrier->addComponent<game::SyncActiveState>();  // no target yet: nothing happens
  sync.target = target;
  // The component was first enabled without a target, and assigning one later does not sync it.
  // Switching it off and on gives it an enable that reaches the target.
  sync.setEnabled(false);
  sync.setEnabled(true);
  EXPECT_TRUE(target->activeSelf());
  carrier->setActive(false);
  EXPECT_FALSE(target->activeSelf());
  carrier->setActive(true);
  EXPECT_TRUE(target->activeSelf());
  sync.setEnabled(false);
  EXPECT_FALSE(target->activeSelf());
}

// Without the clearing, a reused object would draw a line from where it was hidden, x = 2, to
// where it reappears, x = 50.
TEST_F(WidgetsTest, TrailCleanerStartsTheTrailAfreshAfterAHide) {
  Ref<SceneObject> bullet = SceneObject::create("Bullet");
  auto& trail = bullet->addComponent<engine::TrailRenderer>();
  // Ten seconds is far longer than the test runs, so no point fades by age and an empty trail can
  // only come from the hide.
  trail.setTime(10);
  auto& cleaner = bullet->addComponent<game::TrailCleaner>();
  // The cleaner found the trail on its own object without being given it, so the trail is added
  // first here.
  ASSERT_EQ(cleaner.trailRenderer.get(), &trail);
  for (int i = 0; i < 3; ++i) {
    bullet->transform().setPosition({float(i), 0, 0});
    step();
  }
  EXPECT_EQ(trail.points().size(), 3u);
  bullet->setActive(false);
  EXPECT_TRUE(trail.points().empty());
  // Moved while hidden: the trail must begin at the new place, with a single point after one
  // frame.
  bullet->transform().setPosition({50, 0, 0});
  bullet->setActive(true);
  step();
  ASSERT_EQ(trail.points().size(), 1u);
  EXPECT_EQ(trail.points()[0].position, engine::Vector3(50, 0, 0));
}

}  // namespace
