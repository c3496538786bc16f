/*
 * Drives the static EventBus through its add, remove, trigger and query calls and compares who
 * heard what. Recorders append their name and the event's value to a shared Calls list, so one
 * vector comparison covers both delivery and order; their action hook changes or raises on the bus
 * from inside onEvent. Behaviour listeners then tie subscription to enabling and destruction of
 * scene objects. Because the bus is reached through static calls, tests with listeners on the
 * stack leave none of them subscribed when they end.
 */
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>
#include <unistd.h>

#include "core/EventBus.h"
#include "core/EventListenerExtensions.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace game;
using engine::LogLevel;

// The value tells one raise from the next: Ping{2} heard by the recorder "a" is logged as "a2".
struct Ping {
  int value = 0;
};
// Carries no data, so a listener can recognise it by its type alone.
struct Pong {};

using Calls = std::vector<std::string>;

// A plain listener that records its calls and may run an action inside onEvent.
struct Recorder : IEventListener<Ping> {
  // Keeps a reference to the list, which must therefore outlive the recorder; the tests declare
  // calls first.
  Recorder(std::string n, Calls& c) : name(std::move(n)), calls(c) {}
  void onEvent(Ping e) override {
    // Logged before the action runs, so an outer call stands ahead of anything the action raises,
    // and a call that then throws is still on record.
    calls.push_back(name + std::to_string(e.value));
    e.value = 99;  // a listener's copy: later listeners still see the raised value
    // Calling an empty std::function would itself throw, hence the check.
    if (action) action();
  }
  std::string name;
  Calls& calls;
  std::function<void()> action;
};

using Bus = engine::testing::Fixture;

// The Ping listener proves that entries are kept per type: a Pong raise must neither reach it nor
// create an entry for Pong.
TEST_F(Bus, RaiseWithoutListenersReachesNobodyWhileOtherTypesListen) {
  Calls calls;
  Recorder a("a", calls);
  EventBus::addListener<Ping>(a);
  EventBus::triggerEvent(Pong{});
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(EventBus::hasEntry<Pong>());
  EXPECT_EQ(EventBus::listenerCount<Ping>(), 1);
  EventBus::removeListener<Ping>(a);
}

TEST_F(Bus, DuplicateSubscriptionIsOneAndOrderFollowsResubscription) {
  Calls calls;
  Recorder a("a", calls), b("b", calls), c("c", calls);
  // The second start of a adds nothing: Ping{1} yields a single "a1", and a keeps its first place.
  startEventListener<Ping>(a);
  startEventListener<Ping>(a);
  startEventListener<Ping>(b);
  startEventListener<Ping>(c);
  EventBus::triggerEvent(Ping{1});
  EXPECT_EQ(calls, (Calls{"a1", "b1", "c1"}));
  // Leaving and returning puts b behind c. The order goes from a, b, c to a, c, b, and once a has
  // left, Ping{2} gives c2, b2.
  stopEventListener<Ping>(b);
  startEventListener<Ping>(b);
  stopEventListener<Ping>(a);  // one unsubscription undoes the doubled subscription
  calls.clear();
  EventBus::triggerEvent(Ping{2});
  EXPECT_EQ(calls, (Calls{"c2", "b2"}));
  stopEventListener<Ping>(b);
  stopEventListener<Ping>(c);
  stopEventListener<Ping>(c);  // not subscribed: ignored
}

TEST_F(Bus, LastUnsubscriptionRemovesTheEntryAndANewOneWorksAsTheFirst) {
  Calls calls;
  Recorder a("a", calls);
  EventBus::addListener<Ping>(a);
  EventBus::removeListener<Ping>(a);
  // The entry goes with its last listener, so hasEntry tells a type without listeners from one
  // that has some.
  EXPECT_FALSE(EventBus::hasEntry<Ping>());
  EventBus::triggerEvent(Ping{1});
  EXPECT_TRUE(calls.empty());
  EventBus::addListener<Ping>(a);
  EXPECT_TRUE(EventBus::hasEntry<Ping>());
  EventBus::triggerEvent(Ping{2});
  EXPECT_EQ(calls, (Calls{"a2"}));
  EventBus::removeListener<Ping>(a);
}

// Changing the listeners of the type being raised, from inside that raise: the raise goes on over
// what stood when it began, minus those removed before their turn; newcomers hear the next one.
TEST_F(Bus, ChangesDuringARaiseOfTheSameTypeKeepTheRaiseWhole) {
  // One row of the table: inB runs within b's first onEvent, first holds the calls expected from
  // Ping{1}, and second those from Ping{2}, when the change has settled.
  struct Case {
    const char* what;
    std::function<void(Recorder&, Recorder&, Recorder&, Recorder&)> inB;  // b acts on a, b, c, d
    Calls first, second;
  };
  const Case cases[] = {
      {"b removes itself", [](Recorder&, Recorder& b, Recorder&, Recorder&) { EventBus::removeListener<Ping>(b); },
       {"a1", "b1", "c1"}, {"a2", "c2"}},
      {"b removes a later one", [](Recorder&, Recorder&, Recorder& c, Recorder&) { EventBus::removeListener<Ping>(c); },
       {"a1", "b1"}, {"a2", "b2"}},
      {"b removes an earlier one",
       [](Recorder& a, Recorder&, Recorder&, Recorder&) { EventBus::removeListener<Ping>(a); }, {"a1", "b1", "c1"},
       {"b2", "c2"}},
      {"b adds a newcomer", [](Recorder&, Recorder&, Recorder&, Recorder& d) { EventBus::addListener<Ping>(d); },
       {"a1", "b1", "c1"}, {"a2", "b2", "c2", "d2"}},
      {"b removes and re-adds a later one",
       [](Recorder&, Recorder&, Recorder& c, Recorder&) {
         // Removal cancels c's turn in the running raise, and the new subscription does not give
         // it back: Ping{1} ends at b1, and c hears again from Ping{2}.
         EventBus::removeListener<Ping>(c);
         EventBus::addListener<Ping>(c);
       },
       {"a1", "b1"}, {"a2", "b2", "c2"}},
      {"b re-adds an existing one",
       [](Recorder& a, Recorder&, Recorder&, Recorder&) { EventBus::addListener<Ping>(a); }, {"a1", "b1", "c1"},
       {"a2", "b2", "c2"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Calls calls;
    Recorder a("a", calls), b("b", calls), c("c", calls), d("d", calls);
    // Limits the change to the first raise. Without it, the row that removes and re-adds c would
    // lose c from the second raise as well.
    bool once = true;
    b.action = [&] {
      if (once) k.inB(a, b, c, d);
      once = false;
    };
    // d stays out here, so it can be heard only in the row where b adds it.
    for (Recorder* r : {&a, &b, &c}) EventBus::addListener<Ping>(*r);
    EventBus::triggerEvent(Ping{1});
    EXPECT_EQ(calls, k.first);
    calls.clear();
    EventBus::triggerEvent(Ping{2});
    EXPECT_EQ(calls, k.second);
    // Removes all four whatever the row did, relying on the bus ignoring listeners that are not
    // subscribed. The check after it shows that no row leaves an entry behind.
    for (Recorder* r : {&a, &b, &c, &d}) EventBus::removeListener<Ping>(*r);
    EXPECT_FALSE(EventBus::hasEntry<Ping>());
  }
}

TEST_F(Bus, LastListenerRemovingItselfLeavesNoEntry) {
  Calls calls;
  Recorder a("a", calls);
  // The entry becomes empty while a raise is still running over it, so the bus has to finish that
  // raise and still end without the entry.
  a.action = [&] { EventBus::removeListener<Ping>(a); };
  EventBus::addListener<Ping>(a);
  EventBus::triggerEvent(Ping{1});
  EXPECT_EQ(calls, (Calls{"a1"}));
  EXPECT_FALSE(EventBus::hasEntry<Ping>());
}

// Writes into the same list as the Ping recorders, which makes the order across two event types
// visible.
struct PongRecorder : IEventListener<Pong> {
  explicit PongRecorder(Calls& c) : calls(c) {}
  void onEvent(Pong) override { calls.push_back("pong"); }
  Calls& calls;
};

TEST_F(Bus, NestedRaisesAreDeliveredDepthFirst) {
  Calls calls;
  Recorder a("a", calls), b("b", calls);
  PongRecorder p(calls);
  int depth = 0;
  // Trace of Ping{1}: a logs a1 and raises Pong, then Ping{2}. That inner raise runs to its end,
  // with a2, a second pong and b2, before the outer one goes on to b1.
  a.action = [&] {
    EventBus::triggerEvent(Pong{});
    // The counter rises before the nested raise starts, so a's second call sees 1 and stops.
    // Without it the recursion would not end.
    if (depth++ == 0) EventBus::triggerEvent(Ping{2});  // the same type, nested once
  };
  EventBus::addListener<Ping>(a);
  EventBus::addListener<Ping>(b);
  EventBus::addListener<Pong>(p);
  EventBus::triggerEvent(Ping{1});
  EXPECT_EQ(calls, (Calls{"a1", "pong", "a2", "pong", "b2", "b1"}));
  EventBus::removeListener<Ping>(a);
  EventBus::removeListener<Ping>(b);
  EventBus::removeListener<Pong>(p);
}

TEST_F(Bus, AThrowingListenerIsLoggedAndTheOthersStillHear) {
  Calls calls;
  Recorder a("a", calls), b("b", calls), c("c", calls);
  b.action = [] { throw std::runtime_error("boom"); };
  for (Recorder* r : {&a, &b, &c}) EventBus::addListener<Ping>(*r);
  EventBus::triggerEvent(Ping{1});
  EXPECT_EQ(calls, (Calls{"a1", "b1", "c1"}));
  // A throw is caught per listener: it gives one log entry with the event type and the message, c
  // still gets its turn, and b stays subscribed, so the count remains 3.
  EXPECT_EQ(log().expect(LogLevel::Exception, "Ping listener threw: boom"), 1);
  EXPECT_EQ(EventBus::listenerCount<Ping>(), 3);
  for (Recorder* r : {&a, &b, &c}) EventBus::removeListener<Ping>(*r);
}

// Has one listener base per event type; overload resolution on the argument picks the counter.
struct Both : IEventListener<Ping>, IEventListener<Pong> {
  void onEvent(Ping) override { ++pings; }
  void onEvent(Pong) override { ++pongs; }
  int pings = 0, pongs = 0;
};

TEST_F(Bus, AListenerOfTwoTypesHearsOnlyTheTypeRaised) {
  Both both;
  startEventListener<Ping>(both);
  startEventListener<Pong>(both);
  EventBus::triggerEvent(Pong{});
  EXPECT_EQ(both.pings, 0);
  EXPECT_EQ(both.pongs, 1);
  // Ends the Pong subscription alone. The second Pong leaves pongs at 1, while the Ping after it
  // still arrives.
  stopEventListener<Pong>(both);
  EventBus::triggerEvent(Pong{});
  EventBus::triggerEvent(Ping{});
  EXPECT_EQ(both.pings, 1);
  EXPECT_EQ(both.pongs, 1);
  stopEventListener<Ping>(both);
}

// A scene behaviour that listens while it is enabled, and one that forgets to unsubscribe.
struct PingBehaviour : engine::Behaviour, IEventListener<Ping> {
  void onEvent(Ping e) override {
    heard.push_back(e.value);
    if (action) action();
  }
  std::vector<int> heard;
  std::function<void()> action;
};
struct Polite : PingBehaviour {
 protected:
  void onEnable() override { startEventListener<Ping>(*this); }
  void onDisable() override { stopEventListener<Ping>(*this); }
};
struct Forgetful : PingBehaviour {
 protected:
  // There is no matching onDisable, so the subscription outlives the component unless the bus
  // itself notices that the listener is gone.
  void onEnable() override { startEventListener<Ping>(*this); }
};

TEST_F(Bus, ListenersFollowTheirObjectsEnabling) {
  auto obj = engine::SceneObject::create("listener");
  auto& l = obj->addComponent<Polite>();
  // Deactivating the object runs onDisable, which unsubscribes. Ping{1} is therefore missed, and
  // heard holds just the 2 raised after reactivation.
  obj->setActive(false);
  EventBus::triggerEvent(Ping{1});
  obj->setActive(true);
  EventBus::triggerEvent(Ping{2});
  EXPECT_EQ(l.heard, (std::vector<int>{2}));
}

TEST_F(Bus, ADestroyedListenerIsNeverCalled) {
  // Destroyed at the end of the frame without unsubscribing.
  auto gone = engine::SceneObject::create("gone");
  gone->addComponent<Forgetful>();
  engine::destroy(*gone);
  // destroy takes effect at the end of the frame, so a frame must pass before the handle tests
  // false.
  step();
  EXPECT_FALSE(gone);
  EventBus::triggerEvent(Ping{1});
  // Read after a raise, so the test does not require the dead listener to be dropped any sooner.
  EXPECT_EQ(EventBus::listenerCount<Ping>(), 0);

  // Destroyed at once by an earlier listener in the middle of a raise.
  auto first = engine::SceneObject::create("first");
  auto second = engine::SceneObject::create("second");
  auto& killer = first->addComponent<Forgetful>();
  auto& victim = second->addComponent<Forgetful>();
  // Runs during killer's own turn, before victim's. The raise must then skip a listener that was
  // alive when it began.
  killer.action = [&] { engine::destroyImmediate(*second); };
  (void)victim;
  EventBus::triggerEvent(Ping{2});
  EXPECT_FALSE(second);
  EXPECT_EQ(killer.heard, (std::vector<int>{2}));
  // The action dereferences second, which no longer exists, so it must be cleared before the next
  // raise.
  killer.action = nullptr;
  EventBus::triggerEvent(Ping{3});
  EXPECT_EQ(killer.heard, (std::vector<int>{2, 3}));
  EXPECT_EQ(EventBus::listenerCount<Ping>(), 1);

  // A plain listener deleted without unsubscribing.
  Calls calls;
  auto plain = std::make_unique<Recorder>("p", calls);
  EventBus::addListener<Ping>(*plain);
  // A Recorder belongs to no scene object, so the bus cannot learn of its end from the engine's
  // objects. The count of 1 afterwards is killer.
  plain.reset();
  EventBus::triggerEvent(Ping{4});
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(EventBus::listenerCount<Ping>(), 1);
}

TEST_F(Bus, ABehaviourThatThrowsIsNamedInTheLog) {
  auto obj = engine::SceneObject::create("Shouter");
  auto& l = obj->addComponent<Polite>();
  l.action = [] { throw std::runtime_error("bad"); };
  EventBus::triggerEvent(Ping{1});
  // For a component the message adds the object's name and the component's class; a plain
  // listener's message has just the event type.
  EXPECT_EQ(log().expect(LogLevel::Exception, "Ping listener of 'Shouter' (Polite) threw: bad"), 1);
}

TEST_F(Bus, EachRaiseIsTraced) {
  // The process id keeps test processes running side by side from writing to the same file.
  const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_bus_trace.jsonl";
  ASSERT_TRUE(engine::trace::open(path));
  EventBus::triggerEvent(Pong{});
  // Closed before reading, so that the file is complete. The checks look for fragments, which
  // leaves the other fields and their order free.
  engine::trace::close();
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("\"kind\":\"bus.event\""), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("\"type\":\"Pong\""), std::string::npos) << text.str();
  std::remove(path.c_str());
}

}  // namespace
