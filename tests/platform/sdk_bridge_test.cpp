/*
 * Checks that calls on the SDK bridge reach the Java class with the right method and arguments,
 * and that the answers come back as the right C++ results. Each table row holds a call to make,
 * the native calls expected from it, the reply to give and the result as text. One loop prepares
 * the fake class from the row, runs the call through AndroidSdkBridge and compares what was
 * recorded. Replies must be registered before the call runs, and old records cleared, or a row
 * would be judged by its neighbour's calls. Separate tests cover a native failure, an unusable
 * platform object and the shared bridge of the provider.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/JsonFields.h"
#include "engine/platform/NativeBridge.h"
#include "engine/testing/CallRecorder.h"
#include "engine/testing/FakeNativeClass.h"
#include "engine/testing/Fixture.h"
#include "platform/Texts.h"
#include "platform/sdk/AndroidSdkBridge.h"
#include "platform/sdk/BannerPosition.h"
#include "platform/sdk/CustomEvent.h"
#include "platform/sdk/LoginType.h"
#include "platform/sdk/SdkBridgeProvider.h"
#include "platform/sdk/SdkRecords.h"

namespace {
using namespace game;
using engine::LogLevel;
using engine::native::Value;
namespace M = Texts::sdkMethod;

// The explicit std::string settles which kind of Value is made; a bare character pointer would
// leave that to the conversion rules.
Value S(const char* s) { return Value{std::string(s)}; }
// Fixed at 32 bits, the kind the rows expect for the event level, the geography and the banner
// position.
Value I(std::int32_t i) { return Value{i}; }
// A default Value is the Java null. It serves both as an expected argument, as for an absent
// placement, and as an answer.
const Value Null{};
// SetUp puts this handle into the platform object's field, and the first row expects
// setPlatformObject to receive the same one.
const engine::native::ObjectHandle Activity{"GameActivity", 7};

// Each result as one comparable text: "done", a value, or "error".
std::string show(const SdkDone& r) { return r ? "done" : "error"; }
// The truth of the result means that the call succeeded; the flag itself is in value(). An answer
// of false therefore shows as "false" and not as "error".
std::string show(const SdkResult<bool>& r) { return r ? (r.value() ? "true" : "false") : "error"; }
std::string show(const SdkResult<int>& r) { return r ? std::to_string(r.value()) : "error"; }
// Account ids need their own overload: the largest one tested, 9223372036854775807, does not fit
// the int of the overload above.
std::string show(const SdkResult<std::int64_t>& r) { return r ? std::to_string(r.value()) : "error"; }
// An absent text shows as "null", so the text "null" sent by Java would look the same in the
// result column.
std::string show(const SdkResult<std::optional<std::string>>& r) { return r ? r.value().value_or("null") : "error"; }
// Tells three endings apart: "error" for a failed call, "none" for a call that succeeded without a
// record, and otherwise the record as JSON.
std::string show(const SdkResult<std::optional<StaticInfo>>& r) {
  return r ? (r.value() ? r.value()->toJson() : "none") : "error";
}
// Encoding the map again makes order and null values visible: {"z":"ready","a":null} has to come
// back with z still before a.
std::string show(const SdkResult<TextMap>& r) { return r ? json::encode(r.value()) : "error"; }

// The method is a view and owns no text, so it must point at something that outlives the table, as
// the constants in M do.
struct Call {
  std::string_view method;
  std::vector<Value> args;
};

// One row of the table, filled by position, so a new field belongs at the end or every row has to
// change.
struct Case {
  const char* name;
  std::function<std::string(ISdkBridge&)> run;
  // An empty list is a check of its own: nothing may reach Java, as for SetUseVersion1 or an
  // absent custom event.
  std::vector<Call> calls;     // what reaches the Java class, in order
  // A row that sets this must list a call, because the loop takes the method name from the first
  // one. Left empty, the method answers null, the same as a row that gives Null outright.
  std::optional<Value> reply;  // the answer of the row's one method
  std::string result;
  // Rows that expect silence leave this out; the rows with an "error" result set it to 1.
  int errorLines = 0;          // lines the bridge itself writes
};

class SdkBridgeTest : public engine::testing::Fixture {
 protected:
  // The SDK class and the class holding the platform object are two separate fakes. The second
  // needs its field here, since initWithConfig reads the object from it before sending anything.
  void SetUp() override {
    Fixture::SetUp();
    sdk_ = &native().fakeClass(std::string(Texts::sdkJavaClassName));
    native().fakeClass(std::string(Texts::sdkPlatformObjectClass))
        .field(std::string(Texts::sdkPlatformObjectField), Value{Activity});
  }
  engine::testing::FakeNativeClass& sdk() { return *sdk_; }
  // Points at the fake registered in SetUp and is null until then, so sdk() may be called from the
  // test bodies but not from a member initialiser.
  engine::testing::FakeNativeClass* sdk_ = nullptr;
  // Built with the test object, before SetUp registers the fake class, so constructing a bridge
  // must not depend on the Java class being there.
  AndroidSdkBridge bridge{std::string(Texts::sdkJavaClassName)};
};

// Filled in by a lambda that runs at once, so the object can be const. Only the name is set, and
// the row using it expects {"eventName":"buy"}: fields left unset are not written out.
const CustomEvent purchase = [] {
  CustomEvent e;
  e.eventName = "buy";
  return e;
}();

// Each row stands alone: records are cleared and replies set again before it runs. Rows with
// similar calls differ in the reply, such as " 1,000 " read as 1000 and "1.5" read as -1.
TEST_F(SdkBridgeTest, EveryOperationSendsItsArgumentsAndReadsItsAnswer) {
  const std::vector<Case> cases = {
      // Core. The platform object goes before the configuration.
      {"initWithConfig", [](ISdkBridge& b) { return show(b.initWithConfig("{cfg}")); },
       {{M::setPlatformObject, {Value{Activity}}}, {M::initWithConfig, {S("{cfg}")}}}, {}, "done"},
      {"tryLaunch 42", [](ISdkBridge& b) { return show(b.tryLaunchOrOpenAppStore("pkg", "Main", JsonObject{{"a", 1}})); },
       {{M::tryLaunchOrOpenAppStore, {S("pkg"), S("Main"), S("{\"a\":1}")}}}, S("42"), "42"},
      // Thousands separator and blanks are accepted; an absent map is sent as JSON null.
      {"tryLaunch 1,000", [](ISdkBridge& b) { return show(b.tryLaunchOrOpenAppStore("p", std::nullopt, std::nullopt)); },
       {{M::tryLaunchOrOpenAppStore, {S("p"), Null, S("null")}}}, S(" 1,000 "), "1000"},
      // Unreadable answers are -1, never an error.
      {"tryLaunch 1.5", [](ISdkBridge& b) { return show(b.tryLaunchOrOpenAppStore("p", "c", {})); },
       {{M::tryLaunchOrOpenAppStore, {S("p"), S("c"), S("null")}}}, S("1.5"), "-1"},
      {"tryLaunch letters", [](ISdkBridge& b) { return show(b.tryLaunchOrOpenAppStore("p", "c", {})); },
       {{M::tryLaunchOrOpenAppStore, {S("p"), S("c"), S("null")}}}, S("abc"), "-1"},
      {"tryLaunch empty", [](ISdkBridge& b) { return show(b.tryLaunchOrOpenAppStore("p", "c", {})); },
       {{M::tryLaunchOrOpenAppStore, {S("p"), S("c"), S("null")}}}, S(""), "-1"},
      {"tryLaunch null", [](ISdkBridge& b) { return show(b.tryLaunchOrOpenAppStore("p", "c", {})); },
       {{M::tryLaunchOrOpenAppStore, {S("p"), S("c"), S("null")}}}, Null, "-1"},
      {"enableSimpleMode", [](ISdkBridge& b) { return show(b.enableSimpleMode()); }, {{M::enableSimpleMode, {}}}, {}, "done"},
      {"GetSDKVersion", [](ISdkBridge& b) { return show(b.GetSDKVersion()); }, {{M::GetSDKVersion, {}}}, S("3.2.1"), "3.2.1"},
      // Nothing on this platform.
      {"SetUseVersion1", [](ISdkBridge& b) { return show(b.SetUseVersion1(true)); }, {}, {}, "done"},
      {"setUmpWithIp", [](ISdkBridge& b) { return show(b.setUmpWithIp(true)); }, {{M::setUmpWithIp, {Value{true}}}}, {}, "done"},
      {"onResume", [](ISdkBridge& b) { return show(b.onResume()); }, {{M::onResume, {}}}, {}, "done"},
      {"onPause", [](ISdkBridge& b) { return show(b.onPause()); }, {{M::onPause, {}}}, {}, "done"},
      // Analytics: Log and logThirdEvent send the same text to two methods; an absent map is null.
      {"Log", [](ISdkBridge& b) { return show(b.Log("lv", TextMap{{"n", "3"}, {"x", std::nullopt}})); },
       {{M::Log, {S(R"({"eventName":"lv","params":{"n":"3","x":null}})")}}}, {}, "done"},
      {"Log absent map", [](ISdkBridge& b) { return show(b.Log("lv", std::nullopt)); },
       {{M::Log, {S(R"({"eventName":"lv","params":null})")}}}, {}, "done"},
      {"logThirdLevel", [](ISdkBridge& b) { return show(b.logThirdLevel(7)); }, {{M::logThirdLevel, {I(7)}}}, {}, "done"},
      {"logThirdEvent", [](ISdkBridge& b) { return show(b.logThirdEvent("lv", TextMap{{"n", "3"}, {"x", std::nullopt}})); },
       {{M::logThirdEvent, {S(R"({"eventName":"lv","params":{"n":"3","x":null}})")}}}, {}, "done"},
      {"custom event", [](ISdkBridge& b) { return show(b.logThirdEventWithCustomEvent(&purchase)); },
       {{M::logThirdEventWithCustomEvent, {S(R"({"eventName":"buy"})")}}}, {}, "done"},
      // No event, no call.
      {"custom event absent", [](ISdkBridge& b) { return show(b.logThirdEventWithCustomEvent(nullptr)); }, {}, {}, "done"},
      // Values keep their JSON kinds.
      {"UploadEventToAllPlatform",
       [](ISdkBridge& b) {
         // One value of each kind: the number, the flag and the null must arrive without quotes,
         // and the text alone with them.
         return show(b.UploadEventToAllPlatform("e", JsonObject{{"n", 2}, {"ok", true}, {"s", "t"}, {"z", nullptr}}));
       },
       {{M::UploadEventToAllPlatform, {S("e"), S(R"({"n":2,"ok":true,"s":"t","z":null})")}}}, {}, "done"},
      {"UploadEventToPlus", [](ISdkBridge& b) { return show(b.UploadEventToPlus("e", JsonObject{})); }, {}, {}, "done"},
      {"GetStaticInfo",
       [](ISdkBridge& b) {
         auto r = b.GetStaticInfo();
         // Picks two fields of the parsed record, giving "u1/0" for this reply. The uid is
         // dereferenced, so the row's JSON has to contain one; a failed call or a missing record
         // falls back to show.
         return r && r.value() ? *r.value()->uid + "/" + std::to_string(r.value()->isVpn) : show(r);
       },
       {{M::GetStaticInfo, {}}}, S(R"({"uid":"u1","isVpn":0})"), "u1/0"},
      {"GetStaticInfo empty", [](ISdkBridge& b) { return show(b.GetStaticInfo()); }, {{M::GetStaticInfo, {}}}, S(""), "none"},
      {"GetStaticInfo null", [](ISdkBridge& b) { return show(b.GetStaticInfo()); }, {{M::GetStaticInfo, {}}}, Null, "none"},
      // Consent.
      {"GetUMPParameters", [](ISdkBridge& b) { return show(b.GetUMPParameters()); }, {{M::GetUMPParameters, {}}}, S("p"), "p"},
      {"IsPrivacyOptionsRequired", [](ISdkBridge& b) { return show(b.IsPrivacyOptionsRequired()); },
       {{M::IsPrivacyOptionsRequired, {}}}, Value{true}, "true"},
      {"ShowPrivacyOptionsForm", [](ISdkBridge& b) { return show(b.ShowPrivacyOptionsForm()); },
       {{M::ShowPrivacyOptionsForm, {}}}, {}, "done"},
      {"SetDebugGeography", [](ISdkBridge& b) { return show(b.SetDebugGeography(2)); }, {{M::SetDebugGeography, {I(2)}}}, {}, "done"},
      // Ads.
      {"SetWebAdListener", [](ISdkBridge& b) { return show(b.SetWebAdListener()); }, {{M::SetWebAdListener, {}}}, {}, "done"},
      {"IsWebAdReady", [](ISdkBridge& b) { return show(b.IsWebAdReady()); }, {{M::IsWebAdReady, {}}}, Value{false}, "false"},
      {"ShowUrl", [](ISdkBridge& b) { return show(b.ShowUrl()); }, {{M::ShowUrl, {}}}, {}, "done"},
      {"ShowAppOpenWithTimeout", [](ISdkBridge& b) { return show(b.ShowAppOpenWithTimeout(3.5f)); },
       {{M::ShowAppOpenWithTimeout, {Value{3.5f}}}}, {}, "done"},
      {"HasInterstitial", [](ISdkBridge& b) { return show(b.HasInterstitial("inter")); },
       {{M::HasInterstitial, {S("inter")}}}, Value{true}, "true"},
      // A null placement goes as null.
      {"ShowInterstitial null", [](ISdkBridge& b) { return show(b.ShowInterstitial(std::nullopt)); },
       {{M::ShowInterstitial, {Null}}}, {}, "done"},
      {"HasReward", [](ISdkBridge& b) { return show(b.HasReward("rv")); }, {{M::HasReward, {S("rv")}}}, Value{false}, "false"},
      {"ShowReward", [](ISdkBridge& b) { return show(b.ShowReward("rv")); }, {{M::ShowReward, {S("rv")}}}, {}, "done"},
      // The position as its number.
      {"ShowOrReShowBanner", [](ISdkBridge& b) { return show(b.ShowOrReShowBanner(BannerPosition::SAFE_BOTTOM)); },
       {{M::ShowOrReShowBanner, {I(3)}}}, {}, "done"},
      {"HideBanner", [](ISdkBridge& b) { return show(b.HideBanner()); }, {{M::HideBanner, {}}}, {}, "done"},
      {"RemoveBanner", [](ISdkBridge& b) { return show(b.RemoveBanner()); }, {{M::RemoveBanner, {}}}, {}, "done"},
      {"SetBannerBackgroundColor", [](ISdkBridge& b) { return show(b.SetBannerBackgroundColor(0.1f, 0.2f, 0.3f, 1.f)); },
       {{M::SetBannerBackgroundColor, {Value{0.1f}, Value{0.2f}, Value{0.3f}, Value{1.f}}}}, {}, "done"},
      // Order of the text kept, null values kept.
      {"GetLoadingStatusSummary", [](ISdkBridge& b) { return show(b.GetLoadingStatusSummary()); },
       {{M::GetLoadingStatusSummary, {}}}, S(R"({"z":"ready","a":null})"), R"({"z":"ready","a":null})"},
      {"GetLoadingStatusSummary {}", [](ISdkBridge& b) { return show(b.GetLoadingStatusSummary()); },
       {{M::GetLoadingStatusSummary, {}}}, S("{}"), "{}"},
      // A number value fails the whole call.
      {"GetLoadingStatusSummary number", [](ISdkBridge& b) { return show(b.GetLoadingStatusSummary()); },
       {{M::GetLoadingStatusSummary, {}}}, S(R"({"a":"x","b":1})"), "error", 1},
      // Account.
      {"isLogin", [](ISdkBridge& b) { return show(b.isLogin()); }, {{M::isLogin, {}}}, Value{true}, "true"},
      {"getGameAccountId", [](ISdkBridge& b) { return show(b.getGameAccountId()); },
       {{M::getGameAccountId, {}}}, S(" 9223372036854775807 "), "9223372036854775807"},
      {"getGameAccountId letters", [](ISdkBridge& b) { return show(b.getGameAccountId()); },
       {{M::getGameAccountId, {}}}, S("12ab"), "error", 1},
      {"getGameAccountId null", [](ISdkBridge& b) { return show(b.getGameAccountId()); },
       {{M::getGameAccountId, {}}}, Null, "error", 1},
      {"getSessionToken", [](ISdkBridge& b) { return show(b.getSessionToken()); }, {{M::getSessionToken, {}}}, S("tok"), "tok"},
      {"getSessionToken null", [](ISdkBridge& b) { return show(b.getSessionToken()); }, {{M::getSessionToken, {}}}, Null, "null"},
      {"Logout", [](ISdkBridge& b) { return show(b.Logout()); }, {{M::Logout, {}}}, {}, "done"},
      {"SignOut", [](ISdkBridge& b) { return show(b.SignOut()); }, {{M::SignOut, {}}}, {}, "done"},
      {"UploadRoleLogin", [](ISdkBridge& b) { return show(b.UploadRoleLogin("s1", "Server", "r1", "Role")); },
       {{M::UploadRoleLogin, {S("s1"), S("Server"), S("r1"), S("Role")}}}, {}, "done"},
      {"autoLoginAsync", [](ISdkBridge& b) { return show(b.autoLoginAsync(true)); }, {{M::autoLoginAsync, {Value{true}}}}, {}, "done"},
      {"checkLoginAsync", [](ISdkBridge& b) { return show(b.checkLoginAsync()); }, {{M::checkLoginAsync, {}}}, {}, "done"},
      // The login type goes as its name, not its number; an unknown one as its number in text.
      {"loginWithTypeAsync", [](ISdkBridge& b) { return show(b.loginWithTypeAsync(LoginType::GAME_CENTER)); },
       {{M::loginWithTypeAsync, {S("GAME_CENTER")}}}, {}, "done"},
      {"loginWithTypeAsync unknown", [](ISdkBridge& b) { return show(b.loginWithTypeAsync(static_cast<LoginType>(9))); },
       {{M::loginWithTypeAsync, {S("9")}}}, {}, "done"},
      {"bindWithTypeAsync", [](ISdkBridge& b) { return show(b.bindWithTypeAsync(LoginType::FACEBOOK)); },
       {{M::bindWithTypeAsync, {S("FACEBOOK")}}}, {}, "done"},
      {"unbindWithTypeAsync", [](ISdkBridge& b) { return show(b.unbindWithTypeAsync(LoginType::APPLE_SIGN)); },
       {{M::unbindWithTypeAsync, {S("APPLE_SIGN")}}}, {}, "done"},
      {"getUserInfoAsync", [](ISdkBridge& b) { return show(b.getUserInfoAsync()); }, {{M::getUserInfoAsync, {}}}, {}, "done"},
      {"getBindTransferCode", [](ISdkBridge& b) { return show(b.getBindTransferCode()); }, {{M::getBindTransferCode, {}}}, {}, "done"},
      {"generateTransferCode", [](ISdkBridge& b) { return show(b.generateTransferCode()); },
       {{M::generateTransferCode, {}}}, {}, "done"},
      {"bindTransferCode", [](ISdkBridge& b) { return show(b.bindTransferCode("CODE1")); },
       {{M::bindTransferCode, {S("CODE1")}}}, {}, "done"},
      {"bindTransferCodeAndReLogin", [](ISdkBridge& b) { return show(b.bindTransferCodeAndReLogin("CODE2")); },
       {{M::bindTransferCodeAndReLogin, {S("CODE2")}}}, {}, "done"},
      {"shareFacebookAsync", [](ISdkBridge& b) { return show(b.shareFacebookAsync("https://x.test/a", {1, 2, 3})); },
       {{M::shareFacebookAsync, {S("https://x.test/a"), Value{engine::native::Bytes{1, 2, 3}}}}}, {}, "done"},
      // Answers of another kind are errors with one line.
      {"flag answered with an int", [](ISdkBridge& b) { return show(b.IsWebAdReady()); }, {{M::IsWebAdReady, {}}}, I(1), "error", 1},
      {"text answered with a flag", [](ISdkBridge& b) { return show(b.GetSDKVersion()); }, {{M::GetSDKVersion, {}}}, Value{true}, "error", 1},
  };
  for (const Case& c : cases) {
    // Names the row in every failure message below, as the checks themselves are the same for all
    // rows.
    SCOPED_TRACE(c.name);
    // Calls and log lines of the row before are dropped here, so the counts further down cover
    // this row alone.
    native().clear();
    log().clear();
    // Every expected method first gets a null answer, which is enough for the operations that
    // return nothing. For initWithConfig this prepares two methods, the platform object's and its
    // own.
    for (const Call& call : c.calls) sdk().reply(std::string(call.method), Null);
    // Comes after the null answer and replaces it for one call. The rows with a reply list a
    // single call, so the first method is the one that answers.
    if (c.reply) sdk().replyOnce(std::string(c.calls.front().method), *c.reply);
    // The call goes through ISdkBridge, the interface, and must run before the recorded calls are
    // read.
    EXPECT_EQ(c.run(bridge), c.result);
    const auto& calls = native().calls();
    // An assertion and not an expectation: it leaves the test on a mismatch, before the loop below
    // could index past the end of the expected calls. The rows after it then do not run.
    ASSERT_EQ(calls.size(), c.calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].className, Texts::sdkJavaClassName);
      // Compared by position, so order counts: for initWithConfig call 0 must be setPlatformObject
      // and call 1 the configuration.
      EXPECT_EQ(calls[i].method, c.calls[i].method);
      // The colour floats are written with the same literals on both sides, so 0.1f has to arrive
      // unrounded to match.
      EXPECT_EQ(calls[i].args, c.calls[i].args) << calls[i].method;
    }
    // Checked for the quiet rows too, where the expected number is 0: an unreadable launch answer
    // must give -1 without an error line.
    EXPECT_EQ(log().expect(LogLevel::Error, "SDK call"), c.errorLines);
  }
}

// Both methods are prepared up front, one to fail and one to answer, so the second call shows that
// a failure leaves nothing behind in the bridge.
TEST_F(SdkBridgeTest, ANativeFailureIsAnErrorResultAndTheNextCallWorks) {
  sdk().fail(std::string(M::bindTransferCode), "Java threw");
  sdk().reply(std::string(M::HasReward), Value{true});
  auto failed = bridge.bindTransferCode("SECRET-CODE");
  ASSERT_FALSE(failed);
  // The kind tells a failure raised on the Java side from other errors, which a bare "error" text
  // could not show.
  EXPECT_EQ(failed.error().kind, engine::native::ErrorKind::NativeFailure);
  // One line that contains the method name; the argument's absence from the log is checked at the
  // end.
  EXPECT_EQ(log().expect(LogLevel::Error, std::string(M::bindTransferCode)), 1);
  EXPECT_EQ(show(bridge.HasReward("rv")), "true");
  // The engine names class and method only: the code never reaches the log.
  EXPECT_FALSE(log().contains("SECRET-CODE"));
}

// Tries two ways for the object to be unusable, a missing field and a field of the wrong kind.
// Each gives an error result and its own log line.
TEST_F(SdkBridgeTest, InitWithConfigSendsNothingWithoutThePlatformObject) {
  // Registering the class again takes the place of the one from SetUp, which had the field.
  native().fakeClass(std::string(Texts::sdkPlatformObjectClass));  // no field now
  native().clear();
  EXPECT_EQ(show(bridge.initWithConfig("{cfg}")), "error");
  EXPECT_EQ(log().expect(LogLevel::Error, "native field"), 1);
  // No calls at all means that setPlatformObject was held back as well, not just the
  // configuration.
  EXPECT_TRUE(native().calls().empty());

  // The field is there this time but holds text where an object handle is needed, so reading it
  // works and using it does not.
  native().fakeClass(std::string(Texts::sdkPlatformObjectClass)).field(std::string(Texts::sdkPlatformObjectField), S("?"));
  EXPECT_EQ(show(bridge.initWithConfig("{cfg}")), "error");
  EXPECT_EQ(log().expect(LogLevel::Error, "not an object"), 1);
  EXPECT_TRUE(native().calls().empty());
}

// Uses the provider's bridge and not the fixture's own, to show that the provider picks the right
// Java class by itself.
TEST_F(SdkBridgeTest, TheProviderMakesOneBridgeOnTheSdkClass) {
  // Prepared on the fixture's fake, which the provider's bridge reaches because both use the same
  // class name.
  sdk().reply(std::string(M::HideBanner), Null);
  ISdkBridge& b = SdkBridgeProvider::bridge();
  // Equal addresses show that a second request returns the same object and does not build another.
  EXPECT_EQ(&b, &SdkBridgeProvider::bridge());
  b.HideBanner();
  // Counting on the class name proves where the call went; the result of HideBanner itself is not
  // looked at.
  EXPECT_EQ(native().count(Texts::sdkJavaClassName, M::HideBanner), 1);
  // The platform is left as the fixture set it, and the login type for it is Google Play.
  EXPECT_EQ(LoginTypeHelper::GetLoginTypeWithSyste(), LoginType::GOOGLE_PLAY);
}

}  // namespace
