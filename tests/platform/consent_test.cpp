#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/MainThread.h"
#include "engine/OutsideTempDir.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/io/Files.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeProxy.h"
#include "engine/testing/FakeNativeClass.h"
#include "platform/SdkTestSupport.h"
#include "platform/Texts.h"
#include "platform/sdk/KelvaneSDKGoogleUMP.h"

namespace {
using namespace game;
using engine::LogLevel;
using native::ConsentAnswer;
using native::DesktopConsent;
using UMP = KelvaneSDKGoogleUMP;
namespace M = Texts::consentMethod;

// Adds recording callbacks and a lookup over the recorded native calls to the SDK fixture, from
// which sim, sdk and trace come.
class ConsentTest : public sdk_test::SdkFixture {
 protected:
  /// Callbacks that write to the trace, noting any that runs off the main thread.
  UMP::Callback note(std::string name) {
    // The name is captured by value because the callback runs long after note() has returned. The
    // suffix makes a call from another thread fail the exact trace comparisons.
    return [this, name] { trace.push_back(name + (engine::MainThread::isMainThread() ? "" : " off-main")); };
  }
  UMP::FailCallback noteFail(std::string name) {
    return [this, name](int code, const std::string& msg) {
      trace.push_back(name + " " + std::to_string(code) + " " + msg + (engine::MainThread::isMainThread() ? "" : " off-main"));
    };
  }
  /// The worker's events, run in the next frame's dispatch.
  void answers() {
    // The wait has to come first: a frame stepped before the worker has posted its events would
    // find nothing to dispatch.
    sim->consent().waitForAnswers();
    step();
  }
  std::shared_ptr<engine::native::Proxy> listenerOf(std::string_view method) {
    // Searches from the newest call back, so after several calls of one method the latest listener
    // is found. It is read as the second argument, behind the platform object; a method that was
    // never called gives null.
    for (auto it = sim->calls().rbegin(); it != sim->calls().rend(); ++it)
      if (it->method == method) return std::get<std::shared_ptr<engine::native::Proxy>>(it->args.at(1));
    return nullptr;
  }
  // A missing answer is parsed as JSON null, so it shows up as a wrong value and not as a parse
  // error.
  nlohmann::json parameters() { return nlohmann::json::parse(UMP::instance()->GetUMPParameters().value_or("null")); }
};

TEST_F(ConsentTest, InstanceIsMadeOnceKeptAcrossScenesAndADuplicateGoesAtTheEndOfItsFrame) {
  // The scene is registered empty, so an instance found after the load must be the one that was
  // kept.
  engine::SceneManager::registerScene("Next", [](engine::Scene&) {});
  UMP* ump = UMP::instance();
  ASSERT_NE(ump, nullptr);
  EXPECT_EQ(ump->object().name(), Texts::consentObjectName);
  EXPECT_EQ(UMP::instance(), ump);

  auto second = engine::SceneObject::create("Duplicate");
  second->addComponent<UMP>();
  EXPECT_TRUE(second) << "the duplicate lives to the end of its frame";
  // Destruction of the duplicate is deferred to the end of the frame, so its handle turns false
  // only after this step.
  step();
  EXPECT_FALSE(second);
  engine::SceneManager::loadScene("Next");
  stepFrames(2);
  EXPECT_EQ(UMP::instance(), ump) << "the instance survives the scene load";
}

TEST_F(ConsentTest, DoInitHandsThePlatformObjectAndAnInitListenerToTheConsentClass) {
  ASSERT_TRUE(UMP::instance()->DoInit(note("init"), note("gathered"), noteFail("failed")));
  ASSERT_EQ(sim->calls().back().method, M::DoInit);
  const auto& args = sim->calls().back().args;
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(std::get<engine::native::ObjectHandle>(args[0]).className, Texts::sdkPlatformObjectClass);
  EXPECT_EQ(std::get<std::shared_ptr<engine::native::Proxy>>(args[1])->interfaceName(),
            Texts::consentInitListenerInterface);
  EXPECT_TRUE(trace.empty()) << "nothing is called inside DoInit";
  outside_test::TempDir dir;
  // This is the engine's trace file, not the fixture's trace vector. It is opened before the
  // events are dispatched and closed before the text is read back.
  ASSERT_TRUE(engine::trace::open(dir / "trace.jsonl"));
  answers();
  engine::trace::close();
  EXPECT_EQ(trace, (sdk_test::Trace{"init", "gathered"})) << "on the main thread, in posting order";
  const std::string lines = engine::Files::readAllText(dir / "trace.jsonl").value_or("");
  EXPECT_NE(lines.find(R"("kind":"consent.event","event":"onInitSDK","code":0)"), std::string::npos) << lines;
  EXPECT_NE(lines.find(R"("event":"onUMPGatherSuccess")"), std::string::npos) << lines;
}

// Both regions, both answers: what the game hears and what the queries say afterwards.
TEST_F(ConsentTest, RegionByAnswer) {
  struct Case {
    DesktopConsent::Region region;
    ConsentAnswer answer;
    sdk_test::Trace heard;
    bool required, obtained, canRequestAds;
  } cases[] = {
      // A failed gather reports its code and message, and ads stay unrequested. (The failures go
      // first: they leave the status as it was.)
      {DesktopConsent::Region::outside, {false, 7}, {"init", "failed 7 desktop: consent refused"}, false, false, false},
      {DesktopConsent::Region::regulated, {false, 3}, {"init", "failed 3 desktop: consent refused"}, true, false, false},
      // Outside the regulated region consent is not required: ads may be requested at once.
      {DesktopConsent::Region::outside, {}, {"init", "gathered"}, false, false, true},
      {DesktopConsent::Region::regulated, {}, {"init", "gathered"}, true, true, true},
  };
  for (const Case& c : cases) {
    // Region and answer have to be in place before DoInit, since the same instance runs all four
    // rows and each row has to override what the previous one left.
    sim->consent().setRegion(c.region);
    sim->consent().queueAnswer(c.answer);
    trace.clear();
    UMP* ump = UMP::instance();
    ump->DoInit(note("init"), note("gathered"), noteFail("failed"));
    answers();
    EXPECT_EQ(trace, c.heard);
    EXPECT_EQ(ump->isPrivacyOptionsRequired(), c.required);
    // The region alone decides whether privacy options are required; the answer decides the rest.
    // A refusal in the regulated region gives required true, obtained false and no ads, while an
    // accepted answer outside it gives obtained false and ads allowed.
    const auto p = parameters();
    EXPECT_EQ(p["regulated"], c.region == DesktopConsent::Region::regulated);
    EXPECT_EQ(p["consentObtained"], c.obtained);
    EXPECT_EQ(p["canRequestAds"], c.canRequestAds);
    EXPECT_EQ(p["privacyOptionsRequired"], c.required);
  }
}

// The region follows the configuration, the consent client's flags and the SDK's debug geography.
TEST_F(ConsentTest, WhatSetsTheRegion) {
  // The rows run in order on shared state. The last one expects true only because the row before
  // it set geography 1; moved behind the geography 2 row it would have to expect false.
  struct Case {
    const char* what;
    std::function<void()> set;
    bool regulated;
  } cases[] = {
      {"SetEuropean(true)", [] { UMP::instance()->SetEuropean(true); }, true},
      {"SetEuropean(false)", [] { UMP::instance()->SetEuropean(false); }, false},
      {"SetDebugGeography(true)", [] { UMP::instance()->SetDebugGeography(true); }, true},
      {"the SDK's debug geography 2", [this] { sdk->SetDebugGeography(2); }, false},
      {"the SDK's debug geography 1", [this] { sdk->SetDebugGeography(1); }, true},
      {"the SDK's debug geography 0 changes nothing", [this] { sdk->SetDebugGeography(0); }, true},
  };
  for (const Case& c : cases) {
    c.set();
    // The fallback is the opposite of the expected value, so a call that gives no answer cannot
    // pass: where true is expected, a missing answer reads as false.
    EXPECT_EQ(sdk->IsPrivacyOptionsRequired().valueOr(!c.regulated), c.regulated) << c.what;
    EXPECT_EQ(UMP::instance()->isPrivacyOptionsRequired(), c.regulated) << c.what;
  }
  UMP::instance()->SetForceTesting(true);
  UMP::instance()->AddTestDeviceHashedId("hash-1");
  sdk->setUmpWithIp(true);
  EXPECT_EQ(sim->consent().testDeviceIds(), std::vector<std::string>{"hash-1"});
  // The first value() unwraps the result of the call, the second the optional text inside it.
  const auto p = nlohmann::json::parse(sdk->GetUMPParameters().value().value());
  EXPECT_EQ(p["forceTesting"], true);
  EXPECT_EQ(p["umpWithIp"], true);
  // Six entries are the four that RegionByAnswer reads plus forceTesting and umpWithIp, so a newly
  // added parameter has to be counted here.
  EXPECT_EQ(p.size(), 6u);
}

TEST_F(ConsentTest, ConfigurationAndLauncherAnswers) {
  std::vector<std::string> problems;
  // "fail:5" becomes a refusal with code 5 and "accept" the default answer, handed out in that
  // order by showForm below; "nope" only adds a line to problems.
  sim->consent().configure(R"({"desktop":{"consent":{"region":"regulated","answers":["fail:5","accept","nope"]}}})", problems);
  EXPECT_EQ(problems.size(), 1u) << "the unknown answer is left out";
  EXPECT_TRUE(sim->consent().privacyOptionsRequired());
  EXPECT_EQ(sim->consent().showForm(), (ConsentAnswer{false, 5}));
  EXPECT_EQ(sim->consent().showForm(), ConsentAnswer{});

  std::string why;
  // The empty item between the commas does not make the list unreadable.
  auto list = native::parseConsentAnswers("fail:9,,accept", why);
  ASSERT_TRUE(list);
  sim->consent().useAnswerList(*list);
  sim->consent().configure(R"({"desktop":{"consent":{"answers":["fail:1"]}}})", problems);
  EXPECT_EQ(sim->consent().showForm(), (ConsentAnswer{false, 9})) << "the launcher's list wins over the configuration";
  // One bad item refuses the whole list, even behind a good one: a code that is missing, not a
  // number or fractional, or an unknown word.
  for (const char* bad : {"fail:", "fail:x", "refuse", "accept,fail:1.5"})
    EXPECT_FALSE(native::parseConsentAnswers(bad, why)) << bad;
}

TEST_F(ConsentTest, TheLastDoInitsCallbacksHearTheFailure) {
  // A single refusal is queued, so the first DoInit takes it and the second, finding the queue
  // empty, is accepted. Both sets of events are dispatched after the second call has replaced the
  // callbacks, which is why no line of the trace begins with "first".
  sim->consent().queueAnswer({false, 4});
  UMP* ump = UMP::instance();
  ump->DoInit(note("first init"), note("first gathered"), noteFail("first failed"));
  ump->DoInit(note("init"), note("gathered"), noteFail("failed"));  // joins the first worker: its events come first
  answers();
  EXPECT_EQ(trace, (sdk_test::Trace{"init", "failed 4 desktop: consent refused", "init", "gathered"}));
}

TEST_F(ConsentTest, PrivacyFormOfTheConsentClient) {
  // Only the first form takes this refusal; the second finds the queue empty and gets the default,
  // accepting answer.
  sim->consent().queueAnswer({false, 2});
  UMP* ump = UMP::instance();
  EXPECT_TRUE(ump->ShowPrivacyOptionsForm(note("form ok"), noteFail("form failed")));
  EXPECT_EQ(listenerOf(M::ShowPrivacyOptionsForm)->interfaceName(), Texts::consentPrivacyListenerInterface);
  answers();
  ump->ShowPrivacyOptionsForm(note("form ok"), noteFail("form failed"));
  answers();
  EXPECT_EQ(trace, (sdk_test::Trace{"form failed 2 desktop: consent refused", "form ok"}));
}

// An event with no callback set is dropped; one with arguments of the wrong kind is read as 0 and "".
TEST_F(ConsentTest, ListenerEventsWithoutCallbackOrWithArgumentsOfTheWrongKind) {
  UMP* ump = UMP::instance();
  // The gather succeeds here, so both of its events meet an empty callback and the one that is set
  // stays silent.
  ump->DoInit({}, {}, noteFail("failed"));
  answers();
  EXPECT_TRUE(trace.empty());
  auto listener = listenerOf(M::DoInit);
  ASSERT_TRUE(listener);
  // A single text is passed where the failure event carries a code and a message. Both fall back,
  // so the trace line is "failed", a space, "0", a space and an empty message.
  const engine::native::Value wrong[] = {engine::native::Value{std::string("7")}};
  listener->invoke(Texts::consentEvent::onUMPGatherFailed, wrong);
  // The event is handed over to the main thread, so the callback runs in this frame and not inside
  // invoke.
  step();
  EXPECT_EQ(trace, sdk_test::Trace{"failed 0 "});
  EXPECT_EQ(log().expect(LogLevel::Error, "arguments of the wrong kind"), 1);
}

TEST_F(ConsentTest, FailingCallsAnswerDefaultsAndNeverThrow) {
  UMP* ump = UMP::instance();
  // The platform object cannot be read: no consent call, false and one error line.
  auto platform = std::make_shared<engine::testing::FakeNativeClass>();
  // Replaces the platform class with a fake that has no fields, so reading the platform object
  // fails before the consent class is called. The unchanged call count below shows that neither
  // method got that far.
  engine::native::registerClass(std::string(Texts::sdkPlatformObjectClass), platform);
  const auto before = sim->calls().size();
  EXPECT_FALSE(ump->DoInit(note("init"), note("gathered"), noteFail("failed")));
  EXPECT_FALSE(ump->ShowPrivacyOptionsForm(note("ok"), noteFail("failed")));
  EXPECT_EQ(sim->calls().size(), before);
  EXPECT_EQ(log().expect(LogLevel::Error, Texts::consentNoPlatformObject), 2);
  log().expect(LogLevel::Error, "unknown field");  // the engine's line

  // A consent call that fails, or answers the wrong kind: false and none.
  sim->failNextCall(std::string(M::isPrivacyOptionsRequired));
  // Each failure is armed for one method and its next call only, so the two queries below use up
  // both.
  sim->failNextCall(std::string(M::GetUMPParameters));
  EXPECT_FALSE(ump->isPrivacyOptionsRequired());
  EXPECT_EQ(ump->GetUMPParameters(), std::nullopt);
  // This fake answers the yes-or-no query with a text and the text query with a bool; neither is
  // converted, and both queries fall back to their defaults.
  auto odd = std::make_shared<engine::testing::FakeNativeClass>();
  odd->reply(std::string(M::isPrivacyOptionsRequired), engine::native::Value{std::string("yes")});
  odd->reply(std::string(M::GetUMPParameters), engine::native::Value{true});
  engine::native::registerClass(std::string(Texts::consentHelperClassName), odd);
  EXPECT_FALSE(ump->isPrivacyOptionsRequired());
  EXPECT_EQ(ump->GetUMPParameters(), std::nullopt);
  EXPECT_EQ(log().expect(LogLevel::Error, "told to fail"), 2);
  EXPECT_EQ(log().expect(LogLevel::Error, "an answer of another kind"), 2);
  // Gives any late event its chance to arrive, so that the empty trace means no callback was
  // called at all.
  answers();
  EXPECT_TRUE(trace.empty());
  log().expect(LogLevel::Error, "");  // the engine's own lines for the failed calls and the entry object's start
}

TEST_F(ConsentTest, EntryObjectFormDelegateIsReplacedAndStaysSet) {
  start();
  sim->consent().queueAnswer({});
  sim->consent().queueAnswer({false, 6});
  sim->consent().queueAnswer({});
  auto delegate = [this](std::string name) {
    return [this, name](const std::optional<State>& s) { trace.push_back(name + " " + (s ? std::to_string(s->code) : "none")); };
  };
  sdk->ShowPrivacyOptionsForm(delegate("first"));
  // Replaces the delegate before either result has been dispatched, so both results go to
  // "second": 200 for the accepted form and the refusal's own code, 6.
  sdk->ShowPrivacyOptionsForm(delegate("second"));
  EXPECT_TRUE(trace.empty()) << "the result comes next frame";
  step();
  EXPECT_EQ(trace, (sdk_test::Trace{"second 200", "second 6"}));
  trace.clear();
  // No form was asked for this time; the message alone reaches the delegate left from before.
  sim->injectMessage("onShowPrivacyOptionsForm", R"({"code":200,"msg":"again"})");
  step();
  EXPECT_EQ(trace, sdk_test::Trace{"second 200"}) << "the delegate is not cleared";
}

}  // namespace
