/*
 * Drives a test panel that shows SDK events as log lines above a scrolling column of buttons.
 * start hooks the panel into the entry object and the ad service through weak bindings and
 * listeners that hold a Ref, so events that arrive after the panel is gone are dropped. Events end
 * in log, which appends to logLines; onGui trims and draws that list and turns a button press into
 * act. update moves the two scroll positions that onGui reads and writes back.
 */
#include "platform/sdk/KelvaneSDKDemo.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Trace.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/text/Format.h"
#include "platform/sdk/DemoLines.h"
#include "platform/sdk/KelvaneSDK.h"
#include "platform/sdk/SdkAdListeners.h"
#include "platform/sdk/SdkAds.h"

namespace game {

using demo::jsonOf;
namespace T = DemoTexts;

namespace {
struct Front {
  bool on = true;
};
engine::StaticSlot<Front> front("KelvaneSDKDemo.onFront");

std::string text(const AdText& t) { return t ? *t : std::string(T::absent); }
// The format gets the revenue when there is an info, else the absent text in the same place, so a
// missing info still gives a full line.
std::string revenue(std::string_view format, const AdInfo& info) {
  return info ? engine::format(format, info->revenue) : engine::format(format, T::absent);
}
}  // namespace

// Returns a reference into the shared slot, so a caller can write the flag as well as read it;
// onGui checks it on each call.
bool& KelvaneSDKDemo::onFront() { return front->on; }

// --- The five ad listeners: one line each, through the panel while it lives ---

namespace {
// Base of the five listeners. They are handed to SdkAds as shared pointers and can outlive the
// panel; say therefore asks the Ref on each call and drops the line once it gives null.
class DemoListener {
 public:
  explicit DemoListener(engine::Ref<KelvaneSDKDemo> demo) : demo(std::move(demo)) {}
  void say(const std::string& line) const {
    if (KelvaneSDKDemo* d = demo.get()) d->log(line);
  }
  engine::Ref<KelvaneSDKDemo> demo;
};
}  // namespace

// The inherited constructor takes the panel's Ref. Only the play-start line carries the revenue;
// unit ids, error codes and messages are not shown.
class KelvaneSDKDemo::DemoRewardListener final : public KelvaneSDKRewardedVideoListener, DemoListener {
 public:
  using DemoListener::DemoListener;
  void onRewardedVideoAdPlayStart(const AdText&, const AdInfo& i) override { say(revenue(T::rewardedStart, i)); }
  void onRewardedVideoAdPlayFail(const AdText&, const AdText&, const AdText&) override { say(std::string(T::rewardedFail)); }
  void onRewardedVideoAdPlayClosed(const AdText&, const AdInfo&) override { say(std::string(T::rewardedClosed)); }
  void onRewardedVideoAdPlayClicked(const AdText&, const AdInfo&) override { say(std::string(T::rewardedClicked)); }
  void onRewardedVideoAdLoaded(const AdText&, const AdInfo&) override { say(std::string(T::rewardedLoaded)); }
  void onRewardedVideoAdLoadFailed(const AdText&, int, const AdText&) override { say(std::string(T::rewardedLoadFailed)); }
  void onReward(const AdText&, const AdInfo&) override { say(std::string(T::rewardedReward)); }
};

class KelvaneSDKDemo::DemoInterListener final : public KelvaneSDKInterstitialAdListener, DemoListener {
 public:
  using DemoListener::DemoListener;
  void onInterstitialAdShow(const AdText&, const AdInfo& i) override { say(revenue(T::interShow, i)); }
  void onInterstitialAdClose(const AdText&, const AdInfo&) override { say(std::string(T::interClose)); }
  void onInterstitialAdClick(const AdText&, const AdInfo&) override { say(std::string(T::interClick)); }
  void onInterstitialAdLoaded(const AdText&, const AdInfo&) override { say(std::string(T::interLoaded)); }
  void onInterstitialAdLoadFailed(const AdText&, int, const AdText&) override { say(std::string(T::interLoadFailed)); }
  void onInterstitialAdPlayFail(const AdText&, int, const AdText&) override { say(std::string(T::interPlayFail)); }
};

class KelvaneSDKDemo::DemoAppOpenListener final : public KelvaneSDKAppOpenAdListener, DemoListener {
 public:
  using DemoListener::DemoListener;
  void onAppOpenAdTimeout(const AdText&) override { say(std::string(T::appOpenTimeout)); }
  void onAppOpenAdShow(const AdText&, const AdInfo& i) override { say(revenue(T::appOpenShow, i)); }
  void onAppOpenAdClose(const AdText&, const AdInfo&) override { say(std::string(T::appOpenClose)); }
  void onAppOpenAdClick(const AdText&, const AdInfo&) override { say(std::string(T::appOpenClick)); }
  void onAppOpenAdLoaded(const AdText&, const AdInfo&) override { say(std::string(T::appOpenLoaded)); }
  void onAppOpenAdLoadFailed(const AdText&, int, const AdText&) override { say(std::string(T::appOpenLoadFailed)); }
};

class KelvaneSDKDemo::DemoBannerListener final : public KelvaneSDKBannerAdListener, DemoListener {
 public:
  using DemoListener::DemoListener;
  void onAdImpress(const AdText&, const AdInfo& i) override { say(revenue(T::bannerImpress, i)); }
  void onAdClick(const AdText&, const AdInfo&) override { say(std::string(T::bannerClick)); }
  void onAdLoaded(const AdText&, const AdInfo&) override { say(std::string(T::bannerLoaded)); }
  void onAdLoadFailed(const AdText&, int, const AdText&) override { say(std::string(T::bannerLoadFailed)); }
};

// The failure and reward events bring a raw text instead of a record, so it is added to the line,
// with the absent text for none.
class KelvaneSDKDemo::DemoWebAdListener final : public KelvaneSDKWebAdListener, DemoListener {
 public:
  using DemoListener::DemoListener;
  void onWebAdLoaded() override { say(std::string(T::webLoaded)); }
  void onWebAdLoadFailed(const AdText& m) override { say(std::string(T::webLoadFailed) + text(m)); }
  void onWebAdClose() override { say(std::string(T::webClose)); }
  void onWebAdPlayStart() override { say(std::string(T::webPlayStart)); }
  void onWebAdPlayFailed(const AdText& m) override { say(std::string(T::webPlayFailed) + text(m)); }
  void onWebAdReward(const AdText& m) override { say(std::string(T::webReward) + text(m)); }
};

// --- Start ---

void KelvaneSDKDemo::start() {
  // Sizes are taken once, here, with integer division: a 1080 by 1920 screen gives buttons 540
  // wide and 147 high.
  buttonWidth = engine::Screen::width() / 2;
  buttonHeight = engine::Screen::height() / 13;
  logScroll = {};
  buttonScroll = {};
  // The entry object lives across scenes and keeps delegates, so each one is bound weakly to the
  // panel instead of capturing this.
  const engine::Ref<KelvaneSDKDemo> self = engine::refOf(*this);
  KelvaneSDK* sdk = KelvaneSDK::instance();
  if (sdk) {
    sdk->SetAttributionInfoListener(engine::bindWeak(
        self, [](KelvaneSDKDemo& d, const std::optional<AttributionInfo>& i) { d.AttationInfoCallback(i); }));
    sdk->setInitSuccessDelegate(
        engine::bindWeak(self, [](KelvaneSDKDemo& d, const std::optional<InitSuccessResult>& r) { d.InitCallback(r); }));
    sdk->setAppJumpDelegate(
        engine::bindWeak(self, [](KelvaneSDKDemo& d, const std::optional<JsonObject>& m) { d.AppJumpCallback(m); }));
  } else {
    engine::log::error(T::noEntryObject);
  }
  SdkAds& ads = SdkAdsProvider::sdkAds();
  if (hasTestWeb) ads.SetkelvaneSDKWebAdListener(std::make_shared<DemoWebAdListener>(self));
  ads.SetKelvaneSDKAppOpenAdListener(std::make_shared<DemoAppOpenListener>(self));
  ads.SetKelvaneSDKRewardedVideoListener(std::make_shared<DemoRewardListener>(self));
  ads.SetKelvaneSDKInterstitialAdListener(std::make_shared<DemoInterListener>(self));
  ads.SetKelvaneSDKBannerAdListener(std::make_shared<DemoBannerListener>(self));
  ads.SetAdvertisingActiveListenter(engine::bindWeak(self, [](KelvaneSDKDemo& d, const std::optional<std::string>&) {
    d.log(std::string(T::adActive));
    SdkAdsProvider::sdkAds().ShowAppOpenWithTimeout(5);
  }));
  if (sdk)
    sdk->getRemoteConfigAsync(engine::bindWeak(self, [](KelvaneSDKDemo& d, const std::optional<OnlineConfigResult>& r) {
      d.log(std::string(T::remoteConfig) + jsonOf(r));
    }));
}

// --- Callbacks ---

void KelvaneSDKDemo::log(const std::string& s) {
  // Each line goes to the engine log, the trace and the panel's list. The list is not trimmed
  // here, so it can exceed maxLogLines until onGui next draws.
  engine::log::info(s);
  engine::trace::emit(T::traceLog, {{"line", s}});
  logLines.push_back(s);
}

void KelvaneSDKDemo::InitCallback(const std::optional<InitSuccessResult>& result) {
  log(std::string(T::initPrefix) + (result ? result->ToJson() : std::string(T::absent)) + std::string(T::initSuffix));
  KelvaneSDK* sdk = KelvaneSDK::instance();
  // No entry object, a failed bridge call and a version of none all end as the absent text.
  std::optional<std::string> version = sdk ? sdk->GetSDKVersion().valueOr(std::nullopt) : std::nullopt;
  log(std::string(T::sdkVersion) + version.value_or(std::string(T::absent)));
  SdkAccount::GetInstance().autoLoginAsync(
      true,
      engine::bindWeak(engine::refOf(*this),
                       [](KelvaneSDKDemo& d, const std::optional<AutoLoginResult>& r) {
                         d.log(std::string(T::autoLoginSuccess) + jsonOf(r));
                         // Looked up again because the login answers later, when the entry object
                         // may be gone.
                         if (KelvaneSDK* entry = KelvaneSDK::instance())
                           entry->UploadRoleLogin(T::roleServerId, T::roleServerName, T::roleId, T::roleName);
                       }),
      demo::logs<State>(*this, T::autoLoginFail));
}

void KelvaneSDKDemo::AttationInfoCallback(const std::optional<AttributionInfo>& info) {
  log(std::string(T::attribution) + (info ? info->ToJson() : std::string(T::absent)));
}

void KelvaneSDKDemo::AppJumpCallback(const std::optional<JsonObject>& dataDict) {
  if (!dataDict) {
    log(std::string(T::absent));
    return;
  }
  for (const JsonMember& m : *dataDict) {
    // A string value is logged bare and other values as JSON, so a plain word shows without quotes
    // and a list keeps its brackets.
    const std::string* s = m.value.text();
    log(engine::format(T::appJumpEntry, m.key, s ? *s : json::encode(m.value)));
  }
}

// --- Touch scrolling and drawing ---

void KelvaneSDKDemo::update() {
  if (engine::Input::touchCount() < 1) return;
  const engine::Touch touch = engine::Input::getTouch(0);
  if (touch.phase != engine::TouchPhase::Moved) return;
  // Touch y runs up from the bottom edge: below the log area's lower edge lies the button area.
  if (touch.position.y < static_cast<float>(engine::Screen::height() / 4 * 3)) {
    buttonScroll.y += touch.deltaPosition.y;
  } else {
    // x is subtracted so the content follows the finger sideways; y is added because touch y and
    // GUI y run in opposite directions.
    logScroll.x -= touch.deltaPosition.x;
    logScroll.y += touch.deltaPosition.y;
  }
}

// index counts the entries of rows(), hidden ones included; the trace reports it from 1, so index
// 0 is traced as 1. An index past the end does nothing.
void KelvaneSDKDemo::act(std::size_t index) {
  const std::span<const Row> all = rows();
  if (index >= all.size()) return;
  engine::trace::emit(T::traceRow, {{"index", static_cast<std::int64_t>(index + 1)}, {"label", all[index].label}});
  all[index].action(*this);
}

void KelvaneSDKDemo::onGui(engine::Gui& gui) {
  if (!onFront()) return;
  if (logLines.size() > maxLogLines)
    logLines.erase(logLines.begin(), logLines.end() - static_cast<std::ptrdiff_t>(maxLogLines));

  engine::GuiStyle labelStyle;  // a plain style: no background, text from the top left
  labelStyle.background = {0, 0, 0, 0};
  labelStyle.alignment = engine::TextAnchor::UpperLeft;
  labelStyle.textColor = {1, 1, 1, 1};
  labelStyle.fontSize = 30;
  labelStyle.wordWrap = true;
  engine::GuiStyle buttonStyle = engine::Gui::skin().button;
  buttonStyle.alignment = engine::TextAnchor::MiddleCenter;
  buttonStyle.fontSize = 28;
  buttonStyle.textColor = engine::Color::white();
  buttonStyle.wordWrap = true;

  std::string logText(T::logHeader);
  for (auto it = logLines.rbegin(); it != logLines.rend(); ++it) logText += *it + std::string(T::logSeparator);

  const int w = engine::Screen::width(), h = engine::Screen::height();
  const int quarter = h / 4;
  auto f = [](int v) { return static_cast<float>(v); };
  logScroll = gui.beginScrollView({5, 0, f(w - 5), f(quarter)}, logScroll, {5, 0, f(w - 10), 2000});
  gui.label({5, 0, f(w - 15), f(quarter)}, logText, labelStyle);
  gui.endScrollView();

  const int top = quarter + 5;
  // The content height comes from the previous call, as this call's rows are not placed yet; a
  // change in the shown rows reaches the scroll range one call later.
  buttonScroll = gui.beginScrollView({0, f(top), f(w), f(h - quarter)}, buttonScroll,
                                     {0, f(top), f(w), f(buttonContentHeight)});
  const std::span<const Row> all = rows();
  int drawn = 0, lastY = top;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].shown && !all[i].shown(*this)) continue;
    // Hidden rows leave no gap, since drawn counts only placed ones. With a height of 1920, top is
    // 485 and buttonHeight 147, so the first two rows start at 642 and 799.
    lastY = top + (drawn + 1) * (buttonHeight + 10);
    ++drawn;
    // act takes i, the index into rows(), not drawn, or a press below a hidden row would run the
    // wrong action.
    if (gui.button({0, f(lastY), f(buttonWidth), f(buttonHeight)}, all[i].label, buttonStyle)) act(i);
  }
  gui.endScrollView();
  // With rows at 642 and 799 this gives 899; with none drawn it is top + 100.
  buttonContentHeight = lastY + 100;
}

}  // namespace game
