// Card badges through their manager, level texts, locked looks, and notification-dot trees.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SceneObjectExtensions.h"
#include "engine/core/Log.h"
#include "WidgetTestSupport.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"
#include "ui/INotificationHolder.h"
#include "ui/Markers.h"
#include "ui/NotificationNode.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using game::LevelTextFormat;

using MarkersTest = engine::testing::Fixture;

using uitest::child;

// Bit flags, so that a number from 0 to 15 names one subset of the badges; 5, for example, is
// Alarm plus Level.
enum Badge { Alarm = 1, Icon = 2, Level = 4, Locking = 8 };

// Calls on the manager are forwarded to whichever badge components sit on the card, and the caller
// need not know which those are.
TEST_F(MarkersTest, TheManagerReachesOnlyTheBadgesTheCardCarries) {
  auto sprite = engine::Sprite::create(nullptr, engine::Rect(0, 0, 10, 10));
  // Every subset of the four badges: a request for a missing badge does nothing and still
  // returns the manager.
  for (int mask = 0; mask < 16; ++mask) {
    SCOPED_TRACE(mask);
    Ref<SceneObject> card = SceneObject::createUi("Card");
    // Added before the badges, so the manager cannot depend on having found them at the moment it
    // was created itself.
    auto& manager = card->addComponent<game::MarkerManager>();
    // Dot and lock start switched off, so finding them on later proves that the request reached
    // its badge.
    Ref<SceneObject> dot = child(*card, "Dot", false);
    Ref<SceneObject> lock = child(*card, "Lock", false);
    Ref<engine::Image> icon(child(*card, "Icon")->addComponent<engine::Image>());
    Ref<engine::Text> level(child(*card, "Level")->addComponent<engine::Text>());
    Ref<engine::Text> lockText(child(*card, "LockText")->addComponent<engine::Text>());
    // The target objects exist for each mask; only the component that links to them is left out.
    // An unwired target must therefore stay exactly as it was created.
    if (mask & Alarm) card->addComponent<game::MarkerAlarm>().alarm = dot;
    if (mask & Icon) card->addComponent<game::MarkerIcon>().markerIcon = icon;
    if (mask & Level) card->addComponent<game::MarkerLevel>().textLevel = level;
    if (mask & Locking) {
      auto& locking = card->addComponent<game::MarkerLockingSingle>();
      locking.markerLocked = lock;
      locking.textLockedContent = lockText;
    }

    game::IMarkerManager* found = game::SceneObjectExtensions::getMarkerManager(*card);
    ASSERT_EQ(found, &manager);
    // Each call returns the manager, so requests can be chained. The level format is given before
    // the level, because the text is written when the level is set: "L{0}" with 7 becomes "L7".
    game::IMarkerManager& same = found->setMarkerAlarm(true)
                                     .setMarkerIcon(sprite)
                                     .initMarkerLevel(LevelTextFormat::ShortText, "L{0}")
                                     .setMarkerLevel(7, LevelTextFormat::ShortText)
                                     .setMarkerLocked(true)
                                     .initLockedContent("Stage 3");
    EXPECT_EQ(&same, &manager);
    EXPECT_EQ(dot->activeSelf(), (mask & Alarm) != 0);
    EXPECT_EQ(icon->sprite() != nullptr, (mask & Icon) != 0);
    EXPECT_EQ(level->text(), (mask & Level) ? "L7" : "");
    EXPECT_EQ(lock->activeSelf(), (mask & Locking) != 0);
    EXPECT_EQ(lockText->text(), (mask & Locking) ? "Stage 3" : "");
    // Destroyed at once, not at the end of a frame, since the loop runs no frames between masks.
    destroyImmediate(*card);
  }
  Ref<SceneObject> bare = SceneObject::createUi("Bare");
  // A card without a manager is a normal case: the lookup gives null and the try form returns
  // false, so callers must check before chaining.
  EXPECT_EQ(game::SceneObjectExtensions::getMarkerManager(*bare), nullptr);
  game::IMarkerManager* none = nullptr;
  EXPECT_FALSE(game::SceneObjectExtensions::tryGetMarkerManager(*bare, none));
}

// Each format type has a built-in pattern, which a custom one overrides for that type alone. The
// level takes the place of {0}, so "#{0}" with level 5 reads "#5".
TEST_F(MarkersTest, LevelTextsUseTheBuiltInFormatUntilACustomOneIsGiven) {
  struct Init {
    LevelTextFormat type;
    const char* format;
  };
  struct Case {
    const char* why;
    // Applied in order before the level is set, so when a type appears twice the later entry
    // counts.
    std::vector<Init> inits;
    LevelTextFormat type;
    const char* expected;
  };
  const Case cases[] = {
      {"built-in number only", {}, LevelTextFormat::NumberOnly, "5"},
      {"built-in short", {}, LevelTextFormat::ShortText, "Lv.5"},
      {"built-in long", {}, LevelTextFormat::LongText, "Level 5"},
      {"a value outside the enumeration reads as number only", {}, static_cast<LevelTextFormat>(9), "5"},
      {"a custom format wins", {{LevelTextFormat::NumberOnly, "#{0}"}}, LevelTextFormat::NumberOnly, "#5"},
      {"a second custom format of a type replaces the first",
       {{LevelTextFormat::NumberOnly, "#{0}"}, {LevelTextFormat::NumberOnly, "No.{0}"}},
       LevelTextFormat::NumberOnly,
       "No.5"},
      {"a custom format of another type leaves this one built-in",
       {{LevelTextFormat::ShortText, "S{0}"}},
       LevelTextFormat::LongText,
       "Level 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Ref<SceneObject> card = SceneObject::createUi("Card");
    auto& marker = card->addComponent<game::MarkerLevel>();
    marker.textLevel = Ref<engine::Text>(card->addComponent<engine::Text>());
    // The custom formats stay unset until the first initFormat call, so a card that uses only
    // built-in texts carries none.
    EXPECT_FALSE(marker.customFormats.has_value());
    for (const Init& i : c.inits) marker.initFormat(i.type, i.format);
    marker.setLevel(5, c.type);
    EXPECT_EQ(marker.textLevel->text(), c.expected);
    destroyImmediate(*card);
  }
}

// The marker works with two lists, one shown while unlocked and one shown while locked. An object
// in both lists ends up following the locked list.
TEST_F(MarkersTest, LockedLooksShowAndHideTheirObjects) {
  Ref<SceneObject> card = SceneObject::createUi("Card");
  auto& marker = card->addComponent<game::MarkerLockingDouble>();
  Ref<SceneObject> open = child(*card, "Open"), shut = child(*card, "Shut"), both = child(*card, "Both");
  marker.listUnlocked = {open, both, {}};  // an empty entry is skipped
  marker.listLocked = {shut, both};
  marker.textLockedContent = Ref<engine::Text>(card->addComponent<engine::Text>());

  marker.setLocked(true);
  EXPECT_FALSE(open->activeSelf());
  EXPECT_TRUE(shut->activeSelf());
  EXPECT_TRUE(both->activeSelf());  // the locked list is applied last
  // On unlocking, the unlocked list switches `both` on and then the locked list switches it off
  // again. Reversing the two passes would flip its result in both states.
  marker.setLocked(false);
  EXPECT_TRUE(open->activeSelf());
  EXPECT_FALSE(shut->activeSelf());
  EXPECT_FALSE(both->activeSelf());

  marker.initLockedContent("Clear stage 4");
  marker.initLockedContent("");  // an empty content keeps the previous one
  EXPECT_EQ(marker.textLockedContent->text(), "Clear stage 4");
}

// ---- notification trees ----

/// A holder that records when it is asked to recompute.
class Holder : public engine::Behaviour, public game::INotificationHolder {
 public:
  std::string name;
  // May stay null for a holder whose place in the sequence does not matter, as with one added
  // directly in a test.
  std::vector<std::string>* order = nullptr;
  // While this is false the node must neither refresh this holder nor go down into its sub-nodes.
  bool enabled = true;
  // The holder's own answer; a node combines it with the answers of its sub-nodes.
  bool pending = false;
  int refreshes = 0;
  void refreshNotification() override {
    // Counts the requests, so a test can tell a holder that was skipped from one that was asked
    // and had nothing to show.
    ++refreshes;
    if (order) order->push_back(name);
  }
  bool hasNotification() const override { return pending; }
  bool isNotificationEnabled() const override { return enabled; }
};

class NotificationTest : public engine::testing::Fixture {
 protected:
  /// A node with a shown dot, and its own holder when named.
  game::NotificationNode& node(const char* holderName = nullptr, bool pending = false) {
    Ref<SceneObject> obj = SceneObject::createUi(holderName ? holderName : "Node");
    auto& n = obj->addComponent<game::NotificationNode>();
    n.iconAlarm = child(*obj, "Dot");
    if (holderName) {
      // Added after the node, so the node has to look for its holder later than its own creation.
      auto& h = obj->addComponent<Holder>();
      h.name = holderName;
      // The named holders of a test write to one shared list, which makes the order across the
      // whole tree visible.
      h.order = &order;
      h.pending = pending;
    }
    return n;
  }
  // Only for nodes created with a holder name; on others there is no component and the dereference
  // is invalid.
  static Holder& holderOf(game::NotificationNode& n) { return *n.getComponent<Holder>(); }
  static bool dot(game::NotificationNode& n) { return n.iconAlarm->activeSelf(); }
  std::vector<std::string> order;
};

// A refresh works from the leaves up: a node refreshes its sub-nodes, then asks its holder, and
// shows its dot if either has something pending. A is lit only through A1, and the root only
// through A.
TEST_F(NotificationTest, NodesCollectTheirSubNodesThenTheirHolder) {
  // root(R) <- A(A) <- A1(A1, pending); root <- B(B)
  auto& root = node("R");
  auto& a = node("A");
  auto& a1 = node("A1", true);
  auto& b = node("B");
  root.addSubNode(a);
  root.addSubNode(b);
  // Attached after A itself joined the root, which must make no difference: the tree is walked at
  // refresh time.
  a.addSubNode(a1);
  EXPECT_FALSE(root.hasNotification());  // false until the first refresh

  root.refreshNotification();
  EXPECT_EQ(order, (std::vector<std::string>{"A1", "A", "B", "R"}));  // depth first, holder last
  EXPECT_TRUE(root.hasNotification());
  EXPECT_TRUE(dot(root));
  EXPECT_TRUE(dot(a));
  EXPECT_FALSE(dot(b));

  // Changing a holder updates nothing by itself. The dots follow only when a refresh passes
  // through, here from the root down to A1.
  holderOf(a1).pending = false;
  root.refreshNotification();
  EXPECT_FALSE(root.hasNotification());
  EXPECT_FALSE(dot(root));
}

// The enabled check comes before everything else in a refresh, so a disabled holder hides even
// notifications pending in its sub-nodes.
TEST_F(NotificationTest, ADisabledHolderKeepsTheDotOffAndLeavesItsSubNodesAlone) {
  auto& root = node("R", true);
  auto& sub = node("S", true);
  root.addSubNode(sub);
  holderOf(root).enabled = false;
  // S has a notification pending, so a refresh would switch this dot back on. Turning it off first
  // makes an unwanted visit visible.
  sub.iconAlarm->setActive(false);

  root.refreshNotification();
  EXPECT_FALSE(root.hasNotification());
  EXPECT_FALSE(dot(root));
  EXPECT_EQ(holderOf(sub).refreshes, 0);
  EXPECT_FALSE(dot(sub));  // the sub-node's own dot is as it was
  EXPECT_EQ(holderOf(root).refreshes, 0);
}

// Covers the ways a node can find its answer: nothing at all, sub-nodes alone, a holder given from
// elsewhere, and the one on its own object.
TEST_F(NotificationTest, HolderlessNodesAndGivenHolders) {
  // Neither holder nor sub-nodes: the dot goes off.
  auto& lone = node();
  // The dot was created shown, so finding it off means the refresh switched it off.
  lone.refreshNotification();
  EXPECT_FALSE(dot(lone));

  // No holder: the sub-nodes alone decide.
  auto& parent = node();
  parent.addSubNode(node("S", true));
  parent.refreshNotification();
  EXPECT_TRUE(dot(parent));

  // A holder set on the node is asked instead of the one on its object; once that holder's
  // component is destroyed, the object's own holder is asked again.
  auto& own = node("Own", false);
  Ref<SceneObject> page = SceneObject::createUi("Page");
  auto& given = page->addComponent<Holder>();
  given.pending = true;
  // Lets a node mirror a holder that lives on another object. The node does not own that holder
  // and must cope with its destruction.
  own.setNotificationHolder(&given);
  own.refreshNotification();
  EXPECT_TRUE(dot(own));
  EXPECT_EQ(given.refreshes, 1);
  EXPECT_EQ(holderOf(own).refreshes, 0);
  // Removes the given holder at once. The node must then report no holder, not keep a pointer to
  // the dead component, and the next refresh returns to its own, which has nothing pending.
  destroyImmediate(*page);
  EXPECT_EQ(own.notificationHolder(), nullptr);
  own.refreshNotification();
  EXPECT_FALSE(dot(own));
  EXPECT_EQ(holderOf(own).refreshes, 1);
}

// The loop is R to S and back to R. The refresh meets R while R is still being refreshed, logs one
// error and skips it; without that check the recursion would never end.
TEST_F(NotificationTest, ANodeWiredIntoItsOwnTreeIsSkippedWithALine) {
  auto& root = node("R", true);
  auto& sub = node("S");
  root.addSubNode(sub);
  sub.addSubNode(root);
  root.refreshNotification();
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "own sub-node"), 1);
  EXPECT_TRUE(dot(root));
  // Skipping the repeated visit does not cost the root its own turn: its holder is still asked
  // exactly once.
  EXPECT_EQ(holderOf(root).refreshes, 1);
}

}  // namespace
