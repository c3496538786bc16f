#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "engine/OutsideTempDir.h"
#include "engine/core/Trace.h"
#include "engine/io/Files.h"
#include "engine/platform/Screen.h"
#include "engine/text/Format.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/UiModule.h"
#include "platform/SdkTestSupport.h"
#include "platform/sdk/DemoFormat.h"
#include "platform/sdk/DemoTexts.h"
#include "platform/sdk/KelvaneSDKDemo.h"

namespace {
using namespace game;
namespace T = DemoTexts;
namespace L = DemoTexts::label;
using Lines = std::vector<std::string>;

// A native argument as the test reads it.
std::string describe(const engine::native::Value& v) {
  return std::visit(
      [](const auto& x) -> std::string {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, std::monostate>) return "null";
        else if constexpr (std::is_same_v<X, std::string>) return x;
        else if constexpr (std::is_same_v<X, bool>) return x ? "true" : "false";
        else if constexpr (std::is_arithmetic_v<X>) return engine::format("{0}", x);
        else if constexpr (std::is_same_v<X, engine::native::Bytes>) return "bytes:" + std::to_string(x.size());
        else return "?";
      },
      v);
}

std::string describe(const native::DesktopSdk::Call& c) {
  std::string out = c.method + "(";
  for (std::size_t i = 0; i < c.args.size(); ++i) out += (i ? ", " : "") + describe(c.args[i]);
  return out + ")";
}

class SdkTestPanelTest : public sdk_test::SdkFixture {
 protected:
  KelvaneSDKDemo& openPanel(bool web = false) {
    auto obj = engine::SceneObject::create(std::string(T::objectName));
    demo = &obj->addComponent<KelvaneSDKDemo>();
    demo->hasTestWeb = web;
    return *demo;
  }
  /// The panel's SDK calls and lines since the mark, once the answers have arrived.
  struct Outcome {
    Lines calls, lines;
  };
  std::size_t indexOf(std::string_view label) const {
    auto rows = KelvaneSDKDemo::rows();
    auto it = std::find_if(rows.begin(), rows.end(), [&](const KelvaneSDKDemo::Row& r) { return r.label == label; });
    EXPECT_NE(it, rows.end()) << label;
    return static_cast<std::size_t>(it - rows.begin());
  }
  Outcome press(std::string_view label, int frames = 90) {
    const std::size_t calls = sim->calls().size(), lines = demo->logLines.size();
    demo->act(indexOf(label));
    stepFrames(frames);
    Outcome out;
    for (std::size_t i = calls; i < sim->calls().size(); ++i) out.calls.push_back(describe(sim->calls()[i]));
    out.lines.assign(demo->logLines.begin() + static_cast<std::ptrdiff_t>(lines), demo->logLines.end());
    return out;
  }
  /// The panel's button and label items, by text, in top-left pixels.
  std::vector<std::pair<std::string, engine::Rect>> guiItems() const {
    std::vector<std::pair<std::string, engine::Rect>> out;
    const float h = static_cast<float>(engine::Screen::height());
    for (const engine::UiDrawItem& d : engine::UiModule::find()->drawList())
      if (d.kind == engine::UiDrawItem::Kind::Gui)
        out.emplace_back(d.text, engine::Rect{d.rect.x, h - d.rect.yMax(), d.rect.width, d.rect.height});
    return out;
  }
  std::optional<engine::Rect> rectOf(std::string_view text) const {
    for (const auto& [t, r] : guiItems())
      if (t == text) return r;
    return std::nullopt;
  }
  int thumbs() const {
    auto items = guiItems();
    return static_cast<int>(std::count_if(items.begin(), items.end(), [](const auto& i) { return i.first.empty(); }));
  }

  KelvaneSDKDemo* demo = nullptr;
};

TEST_F(SdkTestPanelTest, LayoutFollowsTheScreenAndLeavesOutTheWebRowsWithoutTheTestWeb) {
  struct Case {
    int w, h;
    bool web;
    int buttonW, buttonH;
    std::vector<std::pair<std::string_view, float>> rowTops;
    std::string_view absent;  // a row not drawn
    int contentHeight;        // from the second pass on
    int firstThumbs;          // the first pass lays out 1000 pixels of button content
  };
  const Case cases[] = {
      // the phone screen: rows at 642, 799, a step of 157 below the area's top at 485; row 12
      // takes row 10's place
      {1080, 1920, false, 540, 147, {{L::appJump, 642}, {L::useVersion1, 799}, {L::appOpen, 485 + 10 * 157}},
       L::webReady, 485 + 61 * 157 + 100, 1},
      // with the web rows: two more rows, row 12 two steps further down
      {1080, 1920, true, 540, 147, {{L::webReady, 485 + 10 * 157}, {L::appOpen, 485 + 12 * 157}}, {},
       485 + 63 * 157 + 100, 1},
      // another screen, integer divisions: 1280 / 13 = 98, 1280 / 4 + 5 = 325
      {720, 1280, false, 360, 98, {{L::appJump, 325 + 108}, {L::useVersion1, 325 + 216}}, L::webShow,
       325 + 61 * 108 + 100, 2},  // 1000 is more than this area's 960: a bar at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w + c.web);
    engine::Screen::setResolution(c.w, c.h);
    openPanel(c.web);
    step();
    EXPECT_EQ(demo->buttonWidth, c.buttonW);
    EXPECT_EQ(demo->buttonHeight, c.buttonH);
    EXPECT_EQ(thumbs(), c.firstThumbs);
    EXPECT_EQ(demo->buttonContentHeight, c.contentHeight);
    step();
    EXPECT_EQ(thumbs(), 2);
    for (const auto& [label, top] : c.rowTops) {
      std::optional<engine::Rect> r = rectOf(label);
      ASSERT_TRUE(r) << label;
      EXPECT_EQ(*r, (engine::Rect{0, top, static_cast<float>(c.buttonW), static_cast<float>(c.buttonH)})) << label;
    }
    if (!c.absent.empty()) {
      EXPECT_FALSE(rectOf(c.absent));
    }
    engine::destroyImmediate(demo->object());
  }
}

TEST_F(SdkTestPanelTest, ThePassKeepsTheNewestThirtyLinesAndShowsTheNewestFirst) {
  start();
  openPanel();
  stepFrames(5);
  demo->logLines.clear();
  for (int i = 0; i < 31; ++i) demo->log("line " + std::to_string(i));
  step();
  ASSERT_EQ(demo->logLines.size(), 30u);
  EXPECT_EQ(demo->logLines.front(), "line 1");
  std::string shown;
  for (const auto& [text, rect] : guiItems())
    if (text.starts_with(T::logHeader)) shown = text;
  EXPECT_TRUE(shown.starts_with(std::string(T::logHeader) + "line 30\nline 29\n")) << shown;
  EXPECT_TRUE(shown.ends_with("line 1\n"));
}

TEST_F(SdkTestPanelTest, TheFirstTouchScrollsTheLogAtOrAboveThreeQuartersAndTheButtonsBelow) {
  start();
  openPanel();
  KelvaneSDKDemo::onFront() = false;  // the raw scroll positions, before any pass clamps them
  struct Case {
    engine::Vector2 from, to;  // y up from the bottom edge
    engine::Vector2 log, buttons;
  };
  const Case cases[] = {
      {{500, 1390}, {500, 1440}, {0, 50}, {}},    // ends at (1920 / 4) * 3: the log area
      {{500, 1389}, {500, 1439}, {}, {0, 50}},    // one pixel below: the buttons
      {{500, 1500}, {560, 1480}, {-60, -20}, {}}, // over the log: x against the finger, y with it
      {{800, 300}, {800, 300}, {}, {}},           // a touch that does not move scrolls nothing
  };
  for (const Case& c : cases) {
    demo->logScroll = {};
    demo->buttonScroll = {};
    input().pointerDown(c.from);
    step();
    input().pointerMove(c.to);
    stepFrames(2);
    input().pointerUp();
    step();
    EXPECT_EQ(demo->logScroll, c.log);
    EXPECT_EQ(demo->buttonScroll, c.buttons);
  }
}

TEST_F(SdkTestPanelTest, AnInitResultThatCameBeforeTheStartRunsTheInitCallbackInTheStartSteps) {
  start();
  openPanel();
  step();
  ASSERT_GE(demo->logLines.size(), 2u);
  EXPECT_TRUE(demo->logLines[0].starts_with(T::initPrefix)) << demo->logLines[0];
  EXPECT_TRUE(demo->logLines[0].ends_with(T::initSuffix));
  EXPECT_TRUE(demo->logLines[1].starts_with(T::sdkVersion));
  stepFrames(5);
  EXPECT_EQ(sim->callCount("uploadRoleLogin"), 1) << "after the auto login's success";
}

// One fixture for the row cases: the panel started with the web rows, undrawn (so lines are
// kept whole and scroll positions raw), its start answers in.
class SdkTestPanelRowsTest : public SdkTestPanelTest {
 protected:
  void SetUp() override {
    SdkTestPanelTest::SetUp();
    start();
    openPanel(true);
    stepFrames(10);
    KelvaneSDKDemo::onFront() = false;
  }
};

TEST_F(SdkTestPanelRowsTest, EachRowMakesItsCallAndWritesItsLines) {
  struct Case {
    std::string_view label;
    Lines calls, lines;
  };
  const Case cases[] = {
      // a map of a text, an int and a float, sent as JSON; the int result
      {L::appJump,
       {R"(tryLaunchOrOpenAppStore(com.kelvane.testapp, com.kelvane.testapp.MainActivity, {"from":"sdk test panel","count":123,"ratio":123.5}))"},
       {"tryLaunchOrOpenAppStore...", "tryLaunchOrOpenAppStore result: 0"}},
      // the new value is logged before the call (which has no native side on this platform)
      {L::useVersion1, {}, {"SetUseVersion1(True)"}},
      // six flags, in order, from the simulator's consent class
      {L::umpParameters, {"getUMPParameters()"},
       {"GetUMPParameters...", "UMP regulated: False", "UMP consentObtained: False", "UMP canRequestAds: False",
        "UMP privacyOptionsRequired: False", "UMP forceTesting: False", "UMP umpWithIp: False"}},
      // code 200 takes the success format
      {L::privacyForm, {"showPrivacyOptionsForm()"}, {"ShowPrivacyOptionsForm...", "Privacy form done: code 200, msg desktop"}},
      {L::customEvent,
       {R"(logThirdEventWithCustomEvent({"eventName":"test_custom_event","partnerParameter":{"partner":"test"},"revenue":{"revenue":0.1}}))"},
       {"logThirdEventWithCustomEvent"}},
      // the web rows: a readiness answer, then a show whose answers come through the web listener
      {L::webReady, {"isWebAdReady()"}, {"IsWebAdReady: True"}},
      {L::webShow, {"showUrl()"}, {"ShowUrl", "Web ad play start", "Web ad reward: desktop", "Web ad closed"}},
      {L::showRewardB, {"showReward(test_placement_b)"},
       {"ShowReward", "Rewarded play start, revenue 0.01", "Rewarded: reward granted", "Rewarded closed"}},
      {L::hasInterA, {"hasInterstitial(test_placement_a)"}, {"HasInterstitial: True (checked)"}},
      {L::bannerColour, {"setBannerBackgroundColor(0.5, 0.2, 0.8, 1)"}, {"Banner background colour"}},
      {L::bannerSafeBottom, {"showOrReShowBanner(3)"},
       {"ShowOrReShowBanner", "Banner loaded", "Banner impression, revenue 0.01"}},
      // the 7-entry map: its seventh entry carries its own value
      {L::named7,
       {R"(log({"eventName":"test_event_seven","params":{"key_a":"test_value","key_b":"test_value","key_c":"test_value","key_d":"test_value","key_e":"test_value","key_f":"test_value","key_g":"value_of_seven"}}))"},
       {}},
      // row 33 adds a fourth entry; row 36 another key for the third
      {L::tagged1, {R"(logThirdEventWithCustomEvent({"eventTag":"tag_one","logs":{"name":"tester","price":0.1,"item":"test_value","extra":"first"}}))"}, {}},
      {L::tagged4, {R"(logThirdEventWithCustomEvent({"eventTag":"tag_four","logs":{"name":"tester","price":0.1,"item_other":"test_value"}}))"}, {}},
      {L::allPlatforms,
       {R"(uploadEventToAllPlatform(test_all_platforms, {"text":"alpha","int":2,"double":0.333,"flag":true,"text2":"beta","decimal":0.99,"t1":"gamma","t2":"delta","t3":"epsilon","t4":"zeta","t5":"eta","nested1":{"inner":"value"},"nested2":{"inner":"test_value"}}))"},
       {}},
      {L::remoteConfigSync, {}, {"getRemoteConfigSync...", "Remote config entries: 1"}},
      // no attribution has arrived: the absence text
      {L::attribution, {}, {"Result: (none)"}},
      {L::loadingStatus, {"getLoadingStatusSummary()"},
       {R"(Result: {"reward":"ready","interstitial":"ready","banner":"ready","appOpen":"ready"})"}},
      // the platform login type, and the 64-bit account id as a number
      {L::loginPlatform, {"loginWithTypeAsync(GOOGLE_PLAY)"},
       {R"j(login success: {"gameAccountId":100000001,"saveGameId":"desktop-save","saveId":1,"loginType":"GOOGLE_PLAY","sessionToken":"desk…(17)","isNew":false})j"}},
      {L::accountAndToken, {"getGameAccountId()", "getSessionToken()"},
       {"Game account id: 100000001", "Session token: desk…(17)"}},
      {L::logout, {"logout()"}, {}},
      // deleting an account is the sign-out operation
      {L::deleteAccount, {"signOut()"}, {R"(delete account success: {"code":0,"msg":"desktop: signed out"})"}},
      {L::shareLink, {"shareFacebookAsync(https://example.com/kelvane, bytes:0)"}, {"Share a link", "share success"}},
      // the byte count of the decoded image and the length of its Base64 text
      {L::shareImage, {"shareFacebookAsync(null, bytes:70)"}, {"share image: 70 bytes from Base64 of length 96", "share success"}},
  };
  for (const Case& c : cases) {
    Outcome o = press(c.label);
    EXPECT_EQ(o.calls, c.calls) << c.label;
    EXPECT_EQ(o.lines, c.lines) << c.label;
  }
}

TEST_F(SdkTestPanelRowsTest, TheTransferCodeRowsUseTheLastNewCodeAndNothingBefore) {
  EXPECT_EQ(press(L::useTransferCode).calls, Lines{}) << "no code held yet";
  EXPECT_EQ(press(L::useTransferCodeLogin).calls, Lines{});
  press(L::newTransferCode);
  ASSERT_TRUE(demo->lastTransferCode);
  const std::string first = *demo->lastTransferCode;
  EXPECT_EQ(press(L::useTransferCode).calls, Lines{"bindTransferCode(" + first + ")"});
  press(L::newTransferCode);
  ASSERT_NE(*demo->lastTransferCode, first) << "a later success replaces the code";
  EXPECT_EQ(press(L::useTransferCodeLogin).calls, Lines{"bindTransferCodeAndReLogin(" + *demo->lastTransferCode + ")"});
  // a failed generation keeps the code held
  const std::string held = *demo->lastTransferCode;
  sim->failNextCall("generateTransferCode");
  EXPECT_EQ(press(L::newTransferCode).lines.size(), 1u);
  EXPECT_EQ(demo->lastTransferCode, held);
}

TEST_F(SdkTestPanelRowsTest, ConsentParametersThatAreNoObjectLogTheAbsenceAndOddFlagsReadFalse) {
  struct Case {
    std::string_view text;
    std::optional<demo::ConsentFlags> want;
  };
  const Case cases[] = {
      {R"({"regulated":true,"umpWithIp":true})", demo::ConsentFlags{true, false, false, false, false, true}},
      // not a boolean: false, whatever it looks like
      {R"({"regulated":"true","consentObtained":1,"canRequestAds":null,"forceTesting":{}})", demo::ConsentFlags{}},
      {"[true]", std::nullopt},     // an array is no object
      {"true", std::nullopt},       // nor a bare value
      {"{\"regulated\":", std::nullopt},  // cut short
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(demo::readConsentParameters(c.text), c.want) << c.text;
  // a failed native call reads as no text
  sim->failNextCall("getUMPParameters");
  EXPECT_EQ(press(L::umpParameters).lines, (Lines{"GetUMPParameters...", std::string(T::absent)}));
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "getUMPParameters failed"), 1);
}

TEST_F(SdkTestPanelRowsTest, SecretsAreShortenedInThePanelLogTheEngineLogAndTheTrace) {
  outside_test::TempDir dir;
  ASSERT_TRUE(engine::trace::open(dir / "trace.jsonl"));
  for (std::string_view row : {L::loginDevice, L::accountAndToken, L::newTransferCode, L::useTransferCode,
                               L::useTransferCodeLogin, L::loginApple})
    press(row);
  engine::trace::close();
  const std::string token = SdkAccount::GetInstance().getSessionToken().value().value();
  ASSERT_TRUE(demo->lastTransferCode);
  const std::string code = *demo->lastTransferCode;
  std::string panel;
  for (const std::string& l : demo->logLines) panel += l + "\n";
  std::string engineLog;
  for (const auto& l : log().lines()) engineLog += l.text + "\n";
  std::string trace = engine::Files::readAllText(dir / "trace.jsonl").value_or("");
  for (const std::string* out : {&panel, &engineLog, &trace}) {
    EXPECT_EQ(out->find(token), std::string::npos) << *out;
    EXPECT_EQ(out->find(code), std::string::npos) << *out;
  }
  EXPECT_NE(panel.find("Session token: " + demo::maskSecret(token)), std::string::npos) << "the call still shows it worked";
  const std::pair<std::string_view, std::string_view> masks[] = {
      {"ab12cdef34ghij5678kl", "ab12…(20)"},
      {"abcdefghijklm", "abcd…(13)"},  // 13: the first four
      {"abcdefghijkl", "…(12)"},       // 12 or shorter: no character shown
      {"", "…(0)"},
      {"abc\u00e9defghijklmn", "abc…(16)"},  // never half a UTF-8 character; the length in bytes
  };
  for (const auto& [secret, want] : masks) EXPECT_EQ(demo::maskSecret(secret), want) << secret;
  EXPECT_NE(trace.find(R"("kind":"sdkPanel.row")"), std::string::npos);
  EXPECT_NE(trace.find(R"("kind":"sdk.call","class":"com.kelvane.sdk.KelvaneSdkBridge","method":"bindTransferCode")"),
            std::string::npos);
}

TEST_F(SdkTestPanelRowsTest, AfterTheSceneEndsTheRegisteredCallbacksForwardNothing) {
  press(L::loginDevice);
  engine::destroyImmediate(demo->object());
  demo = nullptr;
  step();
  log().clear();
  outside_test::TempDir dir;
  ASSERT_TRUE(engine::trace::open(dir / "trace.jsonl"));
  // Every ad message, with a record of its kind.
  const char* const info = R"({"unitId":"u1","callbackInfo":{"revenue":0.5}})";
  const char* const failedInfo = R"({"unitId":"u1","errorCode":7,"errorMsg":"m"})";
  for (const char* m : {"onRewardedVideoAdPlayStart", "onRewardedVideoAdPlayClosed", "onRewardedVideoAdPlayClicked",
                        "onRewardedVideoAdLoaded", "onReward", "onInterstitialAdShow", "onInterstitialAdClose",
                        "onInterstitialAdClick", "onInterstitialAdLoaded", "onAppOpenAdShow", "onAppOpenAdClose",
                        "onAppOpenAdClick", "onAppOpenAdLoaded", "onAppOpenAdTimeout", "onAdImpress", "onAdClick",
                        "onAdLoaded"})
    deliver(m, info);
  for (const char* m : {"onRewardedVideoAdLoadFailed", "onInterstitialAdLoadFailed", "onInterstitialAdPlayFail",
                        "onAppOpenAdLoadFailed", "onAdLoadFailed"})
    deliver(m, failedInfo);
  deliver("onRewardedVideoAdPlayFail", R"({"unitId":"u1","code":"E7","message":"m"})");
  for (const char* m : {"onWebAdLoaded", "onWebAdClose", "onWebAdPlayStart"}) deliver(m, std::nullopt);
  for (const char* m : {"onWebAdReward", "onWebAdLoadFailed", "onWebAdPlayFailed", "onAdActive"}) deliver(m, "x");
  deliver("loginWithTypeAsyncSuccess", R"({"gameAccountId":1,"sessionToken":"desktop-session-9"})");
  deliver("sdkInitSuccess", R"({"isSuccess":true})");
  deliver("setAttributionInfo", R"({"attrid":"a1"})");
  deliver("onAppJumpCallback", R"({"a":1})");
  stepFrames(10);
  engine::trace::close();
  const std::string trace = engine::Files::readAllText(dir / "trace.jsonl").value_or("");
  EXPECT_TRUE(log().contains("onAppJumpCallback")) << "the messages were handled";
  EXPECT_EQ(trace.find(T::traceLog), std::string::npos) << trace;
  for (const auto& l : log().lines())
    for (std::string_view panelText : {std::string_view("Rewarded play start"), std::string_view("Interstitial shown"),
                                       T::adActive, T::loginSuccess, T::initPrefix, T::attribution, std::string_view("AppJump: ")})
      EXPECT_EQ(l.text.find(panelText), std::string::npos) << l.text;
}

}  // namespace
