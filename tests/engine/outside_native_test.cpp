/*
 * Tests calls from the game to native classes and messages coming back, with fake classes standing
 * in for the platform. Outgoing calls are answered at once by a fake and recorded. Proxy callbacks
 * and named messages are queued, from whichever thread they come, and reach the game in a later
 * dispatch phase. The receivers note the frame and phase of what they hear, so tests send, step,
 * and then compare. Failures must be logged by name without the arguments or message text.
 */
#include <gtest/gtest.h>

#include <latch>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/core/Object.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeMessageReceiver.h"
#include "engine/platform/NativeProxy.h"
#include "engine/testing/CallRecorder.h"
#include "engine/testing/FakeNativeClass.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace engine;
using native::Value;
using NativeTest = engine::testing::Fixture;

// What was heard and when. The defaulted equality lets whole lists be compared at once.
struct Heard {
  std::string what;
  std::int64_t frame;
  Phase phase;
  bool operator==(const Heard&) const = default;
};

struct Receiver : Behaviour, native::MessageReceiver {
  // Set this before a message can arrive: note() writes through it without a check.
  std::vector<Heard>* heard = nullptr;
  Receiver() {
    // A message sent without text arrives as nullopt and is noted as "reward:-", which keeps it
    // apart from an empty text.
    handleNative("onReward", [this](const std::optional<std::string>& text) { note("reward:" + text.value_or("-")); });
    handleNative("onLater", [this](const std::optional<std::string>&) {
      note("later");
      // Posts from inside a message handler, to show how messages and posted actions share a
      // dispatch phase. The action keeps a bare this, so the receiver has to live until it runs.
      MainThread::post([this] { note("later dispatched"); });
    });
  }
  void note(std::string what) {
    Engine& e = Engine::current();
    heard->push_back({std::move(what), e.frameCount(), e.phase()});
  }
};

struct Sender : Behaviour {
  std::function<void()> onUpdate;

 protected:
  void update() override {
    if (onUpdate) onUpdate();
  }
};

TEST_F(NativeTest, EveryValueKindReachesTheClassAndComesBack) {
  auto& cls = native().fakeClass("com.game.Echo");
  cls.handle("echo", [](std::span<const Value> args) { return native::Result<Value>(args.empty() ? Value{} : args[0]); });
  auto proxy = std::make_shared<native::DispatchingProxy>("Listener", [](const std::string&, const std::vector<Value>&) {});
  // One value of each kind. 1 << 40 does not fit in 32 bits, so a narrowed integer would be
  // noticed.
  const std::vector<Value> kinds{Value{},
                                 Value{std::string("text")},
                                 Value{std::int32_t{-7}},
                                 Value{true},
                                 Value{std::int64_t{1} << 40},
                                 Value{2.5f},
                                 Value{native::Bytes{1, 2, 3}},
                                 Value{std::shared_ptr<native::Proxy>(proxy)},
                                 Value{native::ObjectHandle{"com.game.Thing", 42}}};
  for (const Value& v : kinds) {
    auto r = native::callStatic("com.game.Echo", "echo", {v});
    ASSERT_TRUE(r.ok()) << v.index();
    // The proxy compares by pointer, so the very same object has to come back.
    EXPECT_EQ(r.value(), v) << v.index();
  }
  ASSERT_EQ(cls.received().size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(cls.received()[i].args, std::vector<Value>{kinds[i]});

  cls.field("VERSION", Value{std::string("1.2")});
  EXPECT_EQ(native::getStaticField("com.game.Echo", "VERSION").value(), Value{std::string("1.2")});
}

TEST_F(NativeTest, UnknownClassMethodAndFieldAreErrorsNamingThemButNotTheArguments) {
  // The class knows only ping, so the table can tell a missing class from a missing method or
  // field on a known one.
  native().fakeClass("com.game.Known").reply("ping", Value{std::int32_t{1}});
  struct Case {
    const char* cls;
    const char* member;
    bool field;
    native::ErrorKind kind;
  } cases[] = {{"com.game.Missing", "ping", false, native::ErrorKind::UnknownClass},
               {"com.game.Known", "pong", false, native::ErrorKind::UnknownMethod},
               {"com.game.Known", "LEVEL", true, native::ErrorKind::UnknownField},
               {"com.game.Missing", "LEVEL", true, native::ErrorKind::UnknownClass}};
  for (const Case& c : cases) {
    auto r = c.field ? native::getStaticField(c.cls, c.member)
                     : native::callStatic(c.cls, c.member, {Value{std::string("secret-argument")}});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind, c.kind);
    // Each failure logs one line with the class and member joined by a dot.
    EXPECT_EQ(log().expect(LogLevel::Error, std::string(c.cls) + "." + c.member), 1) << c.cls << "." << c.member;
  }
  EXPECT_FALSE(log().contains("secret-argument"));
}

TEST_F(NativeTest, RecorderKeepsEveryCall) {
  auto& cls = native().fakeClass("com.game.Ads");
  // Two single-use replies for three calls: they are handed out in order, and the third call fails
  // as an unknown method.
  cls.replyOnce("show", Value{true});
  cls.replyOnce("show", Value{false});
  step();
  // Calls made between steps carry the number of the last frame run, so this one is noted under
  // frame 1 and the next under frame 2.
  native::callStatic("com.game.Ads", "show", {Value{std::string("banner")}});
  step();
  native::callStatic("com.game.Ads", "show", {});
  native::callStatic("com.game.Ads", "show", {});
  native::callStatic("com.game.Gone", "x", {Value{std::int32_t{3}}});
  EXPECT_EQ(log().expect(LogLevel::Error, "com.game.Ads.show"), 1);  // the queue ran dry
  EXPECT_EQ(log().expect(LogLevel::Error, "com.game.Gone.x"), 1);

  // Failed calls are recorded with their error as the result, even for a class that was never set
  // up. That makes four entries, and count() includes the failed show.
  const auto& calls = native().calls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].className, "com.game.Ads");
  EXPECT_EQ(calls[0].method, "show");
  EXPECT_EQ(calls[0].args, std::vector<Value>{Value{std::string("banner")}});
  EXPECT_EQ(calls[0].frame, 1);
  EXPECT_EQ(calls[0].result.value(), Value{true});
  EXPECT_EQ(calls[1].frame, 2);
  EXPECT_EQ(calls[1].result.value(), Value{false});
  EXPECT_EQ(calls[2].result.error().kind, native::ErrorKind::UnknownMethod);
  EXPECT_EQ(calls[3].result.error().kind, native::ErrorKind::UnknownClass);
  EXPECT_EQ(native().count("com.game.Ads", "show"), 3);
}

// The native side calls a proxy back from its own thread; the game hears it on the main thread
// in the next dispatch phase.
TEST_F(NativeTest, ProxyInvokedOnAWorkerReachesTheGameAtTheNextDispatch) {
  std::vector<std::pair<std::string, Heard>> heard;
  bool onMain = false;
  auto proxy = std::make_shared<native::DispatchingProxy>("RewardListener", [&](const std::string& method,
                                                                                const std::vector<Value>& args) {
    onMain = MainThread::isMainThread();
    // The text is kept in the first half of the pair, so the name inside Heard stays empty.
    heard.push_back({method + ":" + std::get<std::string>(args.at(0)),
                     {"", Engine::current().frameCount(), Engine::current().phase()}});
  });
  // Declared outside the handler because the thread outlives the call that starts it; it must be
  // joined before the test ends.
  std::thread worker;
  std::latch invoked(1);
  native().fakeClass("com.game.Rewarded").handle("load", [&](std::span<const Value> args) {
    auto listener = std::get<std::shared_ptr<native::Proxy>>(args[0]);
    // The listener is captured by value: the worker shares ownership of the proxy and does not
    // depend on the arguments after the handler returns.
    worker = std::thread([listener, &invoked] {
      listener->invoke("onLoaded", std::vector<Value>{Value{std::string("slot1")}});
      invoked.count_down();
    });
    return native::Result<Value>(Value{});
  });
  step();
  ASSERT_TRUE(native::callStatic("com.game.Rewarded", "load", {Value{std::shared_ptr<native::Proxy>(proxy)}}).ok());
  // Once the latch opens, invoke has returned on the worker. That heard is still empty shows the
  // call was queued and not run there.
  invoked.wait();
  worker.join();
  EXPECT_TRUE(heard.empty());
  step();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, "onLoaded:slot1");
  EXPECT_EQ(heard[0].second.frame, 2);
  EXPECT_EQ(heard[0].second.phase, Phase::Dispatch);
  EXPECT_TRUE(onMain);
}

TEST_F(NativeTest, MessageTimingAndOvertaking) {
  std::vector<Heard> heard;
  auto obj = SceneObject::create("Bridge");
  obj->addComponent<Receiver>().heard = &heard;
  auto& sender = obj->addComponent<Sender>();
  // Sends both messages in the update of frame 2, after that frame's dispatch, so they are heard
  // in frame 3.
  sender.onUpdate = [&] {
    if (Engine::current().frameCount() == 2) {
      native::sendMessage("Bridge", "onLater");
      native::sendMessage("Bridge", "onReward", "gold");
    }
  };
  step();  // 1
  native::sendMessage("Bridge", "onReward");  // between steps: counts as frame 1
  step();  // 2
  step();  // 3
  // Joined before the step, so the message is certain to be waiting when frame 4 begins.
  std::thread worker([] { native::sendMessage("Bridge", "onReward", "worker"); });
  worker.join();
  step();  // 4
  // In frame 3 the waiting messages go first and posted actions follow. "later" posts its action
  // before "gold" is handled, yet "gold" is heard ahead of it. The action still runs in that same
  // frame.
  const std::vector<Heard> want{{"reward:-", 2, Phase::Dispatch},
                                {"later", 3, Phase::Dispatch},
                                {"reward:gold", 3, Phase::Dispatch},
                                {"later dispatched", 3, Phase::Dispatch},
                                {"reward:worker", 4, Phase::Dispatch}};
  EXPECT_EQ(heard, want);
}

TEST_F(NativeTest, UndeliverableMessagesAreDroppedWithALine) {
  std::vector<Heard> heard;
  auto active = SceneObject::create("Active");
  active->addComponent<Receiver>().heard = &heard;
  auto asleep = SceneObject::create("Asleep");
  asleep->addComponent<Receiver>().heard = &heard;
  // Two different ways of being switched off: here the whole object is inactive, below only the
  // component is disabled.
  asleep->setActive(false);
  auto disabled = SceneObject::create("Disabled");
  auto& off = disabled->addComponent<Receiver>();
  off.heard = &heard;
  off.setEnabled(false);

  // Four reasons to drop a message: no such object, no handler of that name, an inactive object
  // and a disabled receiver. Each leaves one warning that names the object or the method but not
  // the text.
  native::sendMessage("Nobody", "onReward", "secret-text");
  native::sendMessage("Active", "onUnknown", "secret-text");
  native::sendMessage("Asleep", "onReward", "secret-text");
  native::sendMessage("Disabled", "onReward", "secret-text");
  step();
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(log().count(LogLevel::Warning, "Nobody"), 1);
  EXPECT_EQ(log().count(LogLevel::Warning, "onUnknown"), 1);
  EXPECT_EQ(log().count(LogLevel::Warning, "Asleep"), 1);
  EXPECT_EQ(log().count(LogLevel::Warning, "Disabled"), 1);
  EXPECT_FALSE(log().contains("secret-text"));

  native::sendMessage("Active", "onReward", "ok");  // the same receiver still takes known methods
  step();
  EXPECT_EQ(heard, (std::vector<Heard>{{"reward:ok", 2, Phase::Dispatch}}));
}

}  // namespace

namespace {
TEST_F(NativeTest, CallsOffTheMainThreadAreRefused) {
  native().fakeClass("com.game.Known").reply("ping", Value{std::int32_t{1}});
  // Starts out as a success, so the check fails if the worker never stores its result.
  native::Result<Value> r = Value{};
  std::thread worker([&] { r = native::callStatic("com.game.Known", "ping", {}); });
  worker.join();
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().kind, native::ErrorKind::WrongThread);
  EXPECT_EQ(log().expect(LogLevel::Error, "com.game.Known.ping"), 1);
  // A refused call never reaches the recorder. The same call from the main thread then works, so
  // the thread was the only obstacle.
  EXPECT_TRUE(native().calls().empty());
  EXPECT_TRUE(native::callStatic("com.game.Known", "ping").ok());
}

// A line logged off the main thread while frames run carries a frame number read safely (the
// thread sanitizer build checks the read).
TEST_F(NativeTest, RefusalsLoggedWhileFramesRunCarryAFrame) {
  native().fakeClass("com.game.Known").reply("ping", Value{std::int32_t{1}});
  constexpr int Calls = 50;
  // Releases both threads together, so that refusals are logged while the main thread is stepping.
  std::latch ready(2);
  std::thread worker([&] {
    ready.arrive_and_wait();
    for (int i = 0; i < Calls; ++i) native::callStatic("com.game.Known", "ping", {});
  });
  ready.arrive_and_wait();
  stepFrames(Calls);
  worker.join();
  EXPECT_EQ(log().expect(LogLevel::Error, "refused: off the main thread"), Calls);
  // Read only after the join. A refusal may be logged before the first step or after the last, so
  // frames from 0 to 50 are valid.
  for (const LogLine& l : log().lines()) {
    EXPECT_GE(l.frame, 0);
    EXPECT_LE(l.frame, Calls);
  }
}
}  // namespace
