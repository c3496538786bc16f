#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "SdkTestSupport.h"
#include "engine/core/StaticRegistry.h"
#include "engine/io/Prefs.h"
#include "platform/Texts.h"
#include "platform/sdk/AttributionStore.h"
#include "platform/sdk/KelvaneSDKCallback.h"

namespace {
using namespace game;
using engine::LogLevel;
using sdk_test::Trace;

const char* const Simple = R"({"unitId":"u1","callbackInfo":{"revenue":0.5}})";
const char* const Failed = R"({"unitId":"u1","errorCode":7,"errorMsg":"m"})";
const char* const Broken = "{broken";

struct Row {
  std::string name;
  std::optional<std::string> valid;
  std::vector<std::string> validTrace;
  std::vector<std::string> emptyTrace;
  std::vector<std::string> brokenTrace;  // no record reads from it: an error line instead
  bool brokenLogsError = true;
  bool logsText = true;  // writes "[KelvaneSDKCallback] <name>: <text>"
};

// A message whose record goes to a listener operation of the same name.
Row simple(std::string n) { return {n, Simple, {n + " u1 0.50"}, {}, {}}; }
Row failed(std::string n) { return {n, Failed, {n + " u1 7 m"}, {}, {}}; }
// A message whose text is handed on unread, as it stands.
Row passed(std::string n) { return {n, "x", {n + " x"}, {n + " "}, {n + " " + Broken}, false}; }
// A web-ad message without text: a fixed log line, the listener called whatever arrives.
Row noText(std::string n) { return {n, std::nullopt, {n}, {n}, {n}, false, false}; }
// Account results: a record (or none) to the success callback, a State (or none) to the failure one.
Row success(std::string n) { return {n, "{}", {n + " record"}, {n + " none"}, {}, true, false}; }
Row failure(std::string n) { return {n, R"({"code":3})", {n + " 3"}, {n + " none"}, {}, true, false}; }

std::vector<Row> rows() {
  std::vector<Row> r = {
      {"sdkInitSuccess", R"({"isSuccess":true})", {"sdkInitSuccess record"}, {"sdkInitSuccess none"}, {}},
      {"onlineConfigComplete", R"({"isSuccess":true,"data":[{"key":"a","value":"b"},{"key":"c","value":"d"}]})",
       {"onlineConfigComplete 2"}, {"onlineConfigComplete none"}, {}},
      // Not a JSON object: no map, and the entry object is still called, without an error line.
      {"onAppJumpCallback", R"({"a":1})", {"onAppJumpCallback 1"}, {"onAppJumpCallback none"}, {"onAppJumpCallback none"}, false},
      // The native text is not passed on: the delegate gets the stored success text.
      {"shareFacebookAsyncSuccess", "x", {"shareFacebookAsyncSuccess success"}, {"shareFacebookAsyncSuccess success"},
       {"shareFacebookAsyncSuccess success"}, false, false},
      {"shareFacebookAsyncFail", R"({"code":3})", {"shareFacebookAsyncFail 3"}, {"shareFacebookAsyncFail none"}, {}, true, false},
      {"onShowPrivacyOptionsForm", R"({"code":2})", {"onShowPrivacyOptionsForm 2"}, {"onShowPrivacyOptionsForm none"}, {}},
      // An empty attribution clears the held record and tells the waiting listener: none.
      {"setAttributionInfo", R"({"attrid":"a1"})", {"setAttributionInfo a1"}, {"setAttributionInfo none"}, {}},
      simple("onAdLoaded"), failed("onAdLoadFailed"), simple("onAdImpress"), simple("onAdClick"),
      {"onAdActive", "x", {"onAdActive x"}, {"onAdActive "}, {std::string("onAdActive ") + Broken}, false, false},
      simple("onReward"), simple("onRewardedVideoAdLoaded"), failed("onRewardedVideoAdLoadFailed"),
      simple("onRewardedVideoAdPlayStart"),
      // The one failure whose code goes on as a text.
      {"onRewardedVideoAdPlayFail", R"({"unitId":"u1","code":"E7","message":"m"})", {"onRewardedVideoAdPlayFail u1 E7 m"}, {}, {}},
      simple("onRewardedVideoAdPlayClicked"), simple("onRewardedVideoAdPlayClosed"),
      simple("onInterstitialAdLoaded"), failed("onInterstitialAdLoadFailed"), simple("onInterstitialAdShow"),
      failed("onInterstitialAdPlayFail"), simple("onInterstitialAdClick"), simple("onInterstitialAdClose"),
      simple("onAppOpenAdLoaded"), failed("onAppOpenAdLoadFailed"), simple("onAppOpenAdShow"),
      // Reaches no listener, whatever it carries.
      {"onAppOpenAdPlayFail", Simple, {}, {}, {}, false},
      simple("onAppOpenAdClick"), simple("onAppOpenAdClose"),
      // Only the unit id goes on.
      {"onAppOpenAdTimeout", Simple, {"onAppOpenAdTimeout u1"}, {}, {}},
      noText("onWebAdLoaded"), passed("onWebAdLoadFailed"), noText("onWebAdPlayStart"), passed("onWebAdPlayFailed"),
      passed("onWebAdReward"), noText("onWebAdClose"),
  };
  for (const char* op : {"autoLogin", "checkLogin"}) {
    r.push_back(success(std::string(op) + "Success"));
    r.push_back(failure(std::string(op) + "Fail"));
  }
  for (const char* op : {"loginWithTypeAsync", "bindWithTypeAsync", "unbindWithTypeAsync", "getUserInfoAsync",
                         "getBindTransferCode", "generateTransferCode", "bindTransferCode", "bindTransferCodeAndReLogin"}) {
    r.push_back(success(std::string(op) + "Success"));
    r.push_back(failure(std::string(op) + "Fail"));
  }
  r.push_back(success("onSignOutSuccess"));
  r.push_back(failure("onSignOutFailed"));
  return r;
}

enum class Sent { Empty, BrokenThenValid };

// Test listings name the row instead of dumping its bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }
void PrintTo(Sent sent, std::ostream* out) { *out << (sent == Sent::Empty ? "empty" : "broken then valid"); }

class SdkMessageTest : public sdk_test::SdkFixture, public ::testing::WithParamInterface<std::tuple<Row, Sent>> {};

TEST_P(SdkMessageTest, EachMessageReachesItsReceiverOnceAndSurvivesBadText) {
  const auto& [row, sent] = GetParam();
  listenToEverything();
  const std::string logged = std::string(Texts::sdkMessageLogPrefix) + row.name + ":";
  if (sent == Sent::Empty) {
    deliver(row.name, "");
    EXPECT_EQ(trace, row.emptyTrace);
  } else {
    deliver(row.name, Broken);
    EXPECT_EQ(trace, row.brokenTrace) << "a broken text";
    EXPECT_EQ(log().expect(LogLevel::Error, "is not valid JSON"), row.brokenLogsError ? 1 : 0);
    trace.clear();
    deliver(row.name, row.valid);
    EXPECT_EQ(trace, row.validTrace) << "a valid text after a broken one";
  }
  EXPECT_EQ(log().count(LogLevel::Info, logged) > 0, row.logsText) << logged;
}

INSTANTIATE_TEST_SUITE_P(All, SdkMessageTest, ::testing::Combine(::testing::ValuesIn(rows()),
                                                                  ::testing::Values(Sent::Empty, Sent::BrokenThenValid)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name +
                                  (std::get<1>(info.param) == Sent::Empty ? "_Empty" : "_BrokenThenValid");
                         });

using SdkReceiverTest = sdk_test::SdkFixture;

TEST_F(SdkReceiverTest, TheTableCoversEveryMessageOnce) {
  std::set<std::string> table, tested;
  for (const auto& m : KelvaneSDKCallback::messages()) table.insert(std::string(m.name));
  for (const Row& r : rows()) tested.insert(r.name);
  EXPECT_EQ(KelvaneSDKCallback::messages().size(), 60u);
  EXPECT_EQ(table, tested);
}

TEST_F(SdkReceiverTest, AnUnknownMessageIsDroppedWithAWarning) {
  listenToEverything();
  deliver("onSomethingElse", Simple);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(log().count(LogLevel::Warning, "onSomethingElse dropped"), 1);
}

TEST_F(SdkReceiverTest, WithoutListenersAdMessagesOnlyLog) {
  start();
  deliver("onReward", Simple);
  deliver("onWebAdClose", std::nullopt);
  EXPECT_EQ(log().count(LogLevel::Info, "[KelvaneSDKCallback] onReward: "), 1);
  EXPECT_EQ(log().count(LogLevel::Info, Texts::sdkWebAdCloseLine), 1);
}

TEST_F(SdkReceiverTest, TheRemoteConfigurationOvertakesAnEarlierStartMessage) {
  listenToEverything();
  sim->injectMessage("sdkInitSuccess", R"({"isSuccess":true})");
  sim->injectMessage("onlineConfigComplete", R"({"isSuccess":true,"data":[]})");
  step();
  EXPECT_EQ(trace, (Trace{"onlineConfigComplete 0", "sdkInitSuccess record"}));
}

TEST_F(SdkReceiverTest, AnAccountResultOfAnOperationNeverStartedIsDropped) {
  start();
  deliver("loginWithTypeAsyncSuccess", "{}");
  deliver("loginWithTypeAsyncFail", R"({"code":1})");
  EXPECT_TRUE(trace.empty());
}

TEST_F(SdkReceiverTest, AnAttributionIsSavedExactlyAndReadAfterARestart) {
  start();
  const std::string text = R"({ "attrid" : "a1", "network":"n" })";
  deliver("setAttributionInfo", text);
  // On disk once handled: a restart now finds the raw text as it came.
  engine::Prefs::reopen();
  EXPECT_EQ(engine::Prefs::getString(Texts::sdkAttributionPrefKey), text);
  engine::StaticRegistry::resetAll();
  ASSERT_TRUE(AttributionStore::GetInstance().GetAttributionInfo());
  EXPECT_EQ(AttributionStore::GetInstance().GetAttributionInfo()->network, "n");
}

TEST_F(SdkReceiverTest, ABrokenAttributionKeepsTheGoodOne) {
  start();
  deliver("setAttributionInfo", R"({"attrid":"good"})");
  deliver("setAttributionInfo", R"({"attrid":)");
  EXPECT_EQ(log().expect(LogLevel::Error, "AttributionInfo"), 1);
  EXPECT_EQ(AttributionStore::GetInstance().GetAttributionInfo()->attrid, "good");
  engine::Prefs::reopen();
  engine::StaticRegistry::resetAll();
  EXPECT_EQ(AttributionStore::GetInstance().GetAttributionInfo()->attrid, "good");
}

TEST_F(SdkReceiverTest, AnEmptyAttributionSavesNothingAndTellsTheWaitingListenerOnce) {
  listenToEverything();
  deliver("setAttributionInfo", "  ");
  deliver("setAttributionInfo", R"({"attrid":"a2"})");
  EXPECT_EQ(trace, (Trace{"setAttributionInfo none"}));
  // The later record is held and saved, but the listener has had its one call.
  EXPECT_EQ(AttributionStore::GetInstance().GetAttributionInfo()->attrid, "a2");
  EXPECT_EQ(engine::Prefs::getString(Texts::sdkAttributionPrefKey), R"({"attrid":"a2"})");
}

}  // namespace
