/*
 * Answers the game's native calls on a desktop with made-up but consistent results. A call enters
 * through one of the registered classes, is recorded and matched by method name, and returns a
 * value at once or a failure; later answers go out as messages to one named receiver. Messages
 * either leave immediately or wait in a pending list that the module empties by due time at the
 * end of each frame. Ad shows, account operations and consent calls share the call record and the
 * set of methods told to fail. install() must run first, as it creates the simulator and registers
 * the classes that refer to it.
 */
#include "native/DesktopSdk.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Module.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeClass.h"
#include "native/DesktopAd.h"

namespace native {

namespace {
using Json = nlohmann::ordered_json;
using engine::native::ErrorKind;
using Value = engine::native::Value;
using Answer = engine::native::Result<Value>;

// The simulator's own copy of the names the game calls and the receiver it answers; the contract
// test checks that the two sides agree.
constexpr const char* sdkClass = "com.kelvane.sdk.KelvaneSdkBridge";
constexpr const char* platformClass = "com.kelvane.engine.GameActivity";
constexpr const char* platformField = "currentActivity";
constexpr const char* receiver = "KelvaneSDKCallback";
constexpr const char* consentClass = "com.kelvane.ump.GoogleUMPHelper";
constexpr int consentFormSuccessCode = 200;
constexpr const char* logPrefix = "[DesktopSdk] ";

constexpr int rewardAfterFrames = 3;  // a completed show: the reward this many frames after the start
constexpr double rewardAfterCloseSeconds = 0.1;

// The answer of a call that is accepted but has nothing to return. getSessionToken also gives it
// when no account is logged in.
const Value none{};

std::string unitOf(DesktopSdk::Format f) {
  switch (f) {
    case DesktopSdk::Format::reward: return "desktop-rewarded";
    case DesktopSdk::Format::interstitial: return "desktop-interstitial";
    case DesktopSdk::Format::banner: return "desktop-banner";
    case DesktopSdk::Format::appOpen: return "desktop-app-open";
    case DesktopSdk::Format::web: return "desktop-web";
  }
  return "desktop";
}

// A missing argument and one that is not a string both read as empty text, so callers need no
// check of their own. showReward without arguments, for example, sends an empty placementId.
std::string textArg(std::span<const Value> args, std::size_t i) {
  const std::string* s = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
  return s ? *s : std::string();
}

// dump() throws on strings that are not valid UTF-8, so text taken from arguments and put into an
// answer must be UTF-8.
std::string text(const Json& j) { return j.dump(); }
std::string state(int code, std::string_view msg) { return text(Json{{"code", code}, {"msg", msg}}); }

// Holds a reference and not a copy, so every call reaches the same simulator state. The simulator
// belongs to the engine's module and must outlive any call made through this object.
class SdkClass final : public engine::native::NativeClass {
 public:
  explicit SdkClass(DesktopSdk& sdk) : sdk_(sdk) {}
  Answer callStatic(std::string_view method, std::span<const Value> args) override { return sdk_.call(method, args); }

 private:
  DesktopSdk& sdk_;
};

class ConsentClass final : public engine::native::NativeClass {
 public:
  explicit ConsentClass(DesktopSdk& sdk) : sdk_(sdk) {}
  Answer callStatic(std::string_view method, std::span<const Value> args) override { return sdk_.callConsent(method, args); }

 private:
  DesktopSdk& sdk_;
};

// Has no methods to call; its one field gives the game the platform object. That handle is of the
// kind setActivity checks for.
class PlatformClass final : public engine::native::NativeClass {
 public:
  Answer callStatic(std::string_view method, std::span<const Value>) override {
    return engine::native::failure(ErrorKind::UnknownMethod, std::string(method));
  }
  Answer getStaticField(std::string_view name) override {
    if (name != platformField) return engine::native::failure(ErrorKind::UnknownField, std::string(name));
    return Value{engine::native::ObjectHandle{platformClass, 1}};
  }
};

// Owns the simulator for its engine and sends what falls due at the end of each frame.
class DesktopSdkModule final : public engine::Module {
 public:
  DesktopSdk sdk;
  // Flushing at the end of the frame lets messages scheduled during a frame with no extra delay
  // leave in that same frame.
  void phase(engine::Phase p) override {
    if (p == engine::Phase::EndOfFrame) sdk.flush();
  }
  // Consent answers are handed over on worker threads, so shutdown blocks here until they have all
  // finished.
  void shutdown() override { sdk.consent().waitForAnswers(); }
};

void registerClasses(DesktopSdk& sdk) {
  engine::native::registerClass(sdkClass, std::make_shared<SdkClass>(sdk));
  engine::native::registerClass(platformClass, std::make_shared<PlatformClass>());
  engine::native::registerClass(consentClass, std::make_shared<ConsentClass>(sdk));
}

// The asynchronous account operations: the message of each answer.
struct AccountOp {
  // The name the game calls. The other two fields are the names of the messages that account()
  // sends back, not texts for display.
  std::string_view method;
  std::string_view success;
  std::string_view fail;
};
// The message names follow no single pattern (signOut answers onSignOutSuccess or onSignOutFailed,
// without Async), so each is spelled out. A new row also needs a look at account(): a method
// without a branch of its own there falls into the last one.
constexpr AccountOp accountOps[] = {
    {"autoLoginAsync", "autoLoginSuccess", "autoLoginFail"},
    {"checkLoginAsync", "checkLoginSuccess", "checkLoginFail"},
    {"loginWithTypeAsync", "loginWithTypeAsyncSuccess", "loginWithTypeAsyncFail"},
    {"bindWithTypeAsync", "bindWithTypeAsyncSuccess", "bindWithTypeAsyncFail"},
    {"unbindWithTypeAsync", "unbindWithTypeAsyncSuccess", "unbindWithTypeAsyncFail"},
    {"getUserInfoAsync", "getUserInfoAsyncSuccess", "getUserInfoAsyncFail"},
    {"signOut", "onSignOutSuccess", "onSignOutFailed"},
    {"getBindTransferCode", "getBindTransferCodeSuccess", "getBindTransferCodeFail"},
    {"generateTransferCode", "generateTransferCodeSuccess", "generateTransferCodeFail"},
    {"bindTransferCode", "bindTransferCodeSuccess", "bindTransferCodeFail"},
    {"bindTransferCodeAndReLogin", "bindTransferCodeAndReLoginSuccess", "bindTransferCodeAndReLoginFail"},
    {"shareFacebookAsync", "shareFacebookAsyncSuccess", "shareFacebookAsyncFail"},
};
// The pointer goes into a constant table and stays valid. Null is how call() learns that a method
// is not an account operation.
const AccountOp* accountOp(std::string_view method) {
  for (const AccountOp& op : accountOps)
    if (op.method == method) return &op;
  return nullptr;
}

// Calls that only need recording.
constexpr std::string_view recordedOnly[] = {
    "enableSimpleMode", "setUmpWithIp", "onResume", "onPause", "log", "logThirdLevel", "logThirdEvent",
    "logThirdEventWithCustomEvent", "uploadEventToAllPlatform", "setDebugGeography", "setWebAdListener",
    "hideBanner", "removeBanner", "setBannerBackgroundColor", "uploadRoleLogin",
};
}  // namespace

DesktopSdk& DesktopSdk::install() {
  engine::Engine& e = engine::Engine::current();
  auto* m = e.findModule<DesktopSdkModule>();
  // The module is created only when the engine has none, so a repeated install keeps the accounts,
  // queues and recorded calls.
  if (!m) m = &e.install(std::make_unique<DesktopSdkModule>(), {engine::Phase::EndOfFrame});
  registerClasses(m->sdk);
  m->sdk.analytics().registerClass();
  return m->sdk;
}

DesktopSdk* DesktopSdk::current() {
  engine::Engine* e = engine::Engine::currentOrNull();
  auto* m = e ? e->findModule<DesktopSdkModule>() : nullptr;
  return m ? &m->sdk : nullptr;
}

void DesktopSdk::useOutcomeList(const OutcomeList& list) {
  // Outcomes are added behind those already queued; nothing is replaced.
  for (AdOutcome o : list.outcomes) queued_.push_back(o);
  if (list.nofill) {
    // Remembered apart from the fill map because initWithConfig clears that map and a closing ad
    // refills its format. Both look at this flag, so neither brings the ads back.
    nofill_ = true;
    setFill(false);
  }
}

void DesktopSdk::setFill(bool on) {
  for (Format f : {Format::reward, Format::interstitial, Format::banner, Format::appOpen, Format::web}) fill_[f] = on;
}
void DesktopSdk::setFill(Format format, bool on) { fill_[format] = on; }
bool DesktopSdk::filled(Format format) const {
  // An entry in the map beats the configured fill; a format without one follows the settings. With
  // fill configured on, a reward ad reads true after init, false while it shows, and true again
  // once its close is sent.
  auto it = fill_.find(format);
  return it == fill_.end() ? settings_.fill : it->second;
}
void DesktopSdk::queueOutcome(AdOutcome outcome) { queued_.push_back(outcome); }
// A set, so naming the same method twice before it is called still fails only one call.
void DesktopSdk::failNextCall(std::string method) { failNext_.insert(std::move(method)); }
void DesktopSdk::injectMessage(std::string method, std::optional<std::string> t) { send(std::move(method), std::move(t)); }

int DesktopSdk::callCount(std::string_view method) const {
  int n = 0;
  for (const Call& c : calls_) n += c.method == method;
  return n;
}

// --- sending ---

void DesktopSdk::send(std::string method, std::optional<std::string> t) {
  engine::native::sendMessage(receiver, std::move(method), std::move(t));
}

// Delivered framesAfterNext frames after the next one (0: the next frame, like send).
void DesktopSdk::sendAt(std::int64_t framesAfterNext, std::string method, std::optional<std::string> t,
                        std::function<void()> onSend) {
  Pending p;
  // Sending at the end of frame F reaches the game in frame F+1, so the stored number is the frame
  // of arrival. A call in frame 10 with framesAfterNext 3 stores 14 and is sent by the flush of
  // frame 13.
  p.deliverFrame = engine::Time::frameCount() + 1 + framesAfterNext;
  p.method = std::move(method);
  p.text = std::move(t);
  p.onSend = std::move(onSend);
  pending_.push_back(std::move(p));
}

void DesktopSdk::sendAfter(double seconds, std::string method, std::optional<std::string> t) {
  Pending p;
  // deliverFrame keeps its default of -1, which is what tells flush() to compare times instead of
  // frames.
  p.sendAtTime = engine::Time::unscaledTime() + seconds;
  p.method = std::move(method);
  p.text = std::move(t);
  pending_.push_back(std::move(p));
}

void DesktopSdk::flush() {
  // What is sent now arrives in the next frame, so a message due in that frame has to leave in
  // this flush.
  const std::int64_t next = engine::Time::frameCount() + 1;
  const double now = engine::Time::unscaledTime();
  // Sent in the order they were scheduled; an onSend may schedule more, which wait for a later flush.
  std::vector<Pending> due;
  // Messages not yet due are moved here in their old order, which keeps the scheduling order
  // across flushes.
  std::vector<Pending> keep;
  for (Pending& p : pending_) {
    // A hair of tolerance, so 0.1 s of 1/60 s frames is six frames and not seven.
    const bool ready = p.deliverFrame >= 0 ? p.deliverFrame <= next : now + 1e-6 >= p.sendAtTime;
    (ready ? due : keep).push_back(std::move(p));
  }
  // The member list is replaced before anything is sent, because an onSend may push into pending_.
  // Looping over the separate due list keeps that push from invalidating the loop.
  pending_ = std::move(keep);
  for (Pending& p : due) {
    send(std::move(p.method), std::move(p.text));
    // Runs after its own message has been sent, so whatever it sends comes behind that message.
    if (p.onSend) p.onSend();
  }
}

// --- calls ---

Answer DesktopSdk::call(std::string_view method, std::span<const Value> args) {
  // Recorded before any check, so callCount() also counts calls that fail or are unknown. The
  // arguments are copied because the span only views the caller's storage.
  calls_.push_back(Call{std::string(method), {args.begin(), args.end()}, engine::Time::frameCount()});
  // Class and method only: arguments may carry tokens and codes.
  engine::trace::emit("sdk.call", {{"class", sdkClass}, {"method", method}});
  bool fail = false;
  if (auto it = failNext_.find(method); it != failNext_.end()) {
    // Erased on first use, so the call after this one works normally again.
    failNext_.erase(it);
    fail = true;
  }
  // Must come before the general failure below: an account operation told to fail still returns
  // normally and reports the failure in its message.
  if (accountOp(method)) return account(method, args, fail);
  if (fail) return engine::native::failure(ErrorKind::NativeFailure, "desktop SDK: told to fail");

  // Both names are also in the recorded-only list, so this block has to come first; otherwise they
  // would return there without reaching the consent model or having their argument checked.
  if (method == "setUmpWithIp" || method == "setDebugGeography") {
    const bool* on = args.size() == 1 ? std::get_if<bool>(&args[0]) : nullptr;
    const std::int32_t* index = args.size() == 1 ? std::get_if<std::int32_t>(&args[0]) : nullptr;
    if (method == "setUmpWithIp" && on) consent_.setUmpWithIp(*on);
    else if (method == "setDebugGeography" && index) consent_.setDebugGeography(*index);
    else return engine::native::failure(ErrorKind::NativeFailure, std::string(method) + ": argument of the wrong kind");
    return none;
  }
  for (std::string_view m : recordedOnly)
    if (m == method) return none;
  if (method == "setActivity") {
    // Only the count and kind of the argument are checked; the handle itself is not kept.
    if (args.size() != 1 || !std::holds_alternative<engine::native::ObjectHandle>(args[0]))
      return engine::native::failure(ErrorKind::NativeFailure, "setActivity takes the platform object");
    return none;
  }
  if (method == "initWithConfig") return initWithConfig(args);
  if (method == "getSDKVersion") return Value{std::string("desktop-1.0")};
  if (method == "getStaticInfo")
    return Value{text(Json{{"gameName", "desktop"}, {"platform", "desktop"}, {"deviceid", "desktop-device"},
                           {"appVersion", "1.0"}, {"isVpn", 0}, {"isProxy", 0}})};
  if (method == "getUMPParameters") return Value{consent_.parameters()};
  if (method == "isPrivacyOptionsRequired") return Value{consent_.privacyOptionsRequired()};
  if (method == "showPrivacyOptionsForm") {
    // Takes the next consent answer and applies it before replying, so the consent status has
    // changed by the time the message arrives. A queued fail:7 sends code 7, an accept sends the
    // success code.
    const ConsentAnswer a = consent_.showForm();
    send("onShowPrivacyOptionsForm", a.accept ? state(consentFormSuccessCode, "desktop") : state(a.code, "desktop: consent refused"));
    return none;
  }
  if (method == "tryLaunchOrOpenAppStore") return Value{std::string("0")};
  if (method == "hasReward") return Value{filled(Format::reward)};
  if (method == "hasInterstitial") return Value{filled(Format::interstitial)};
  if (method == "isWebAdReady") return Value{filled(Format::web)};
  if (method == "showReward") return show(Format::reward, args);
  if (method == "showInterstitial") return show(Format::interstitial, args);
  if (method == "showUrl") return showUrl();
  if (method == "showAppOpenWithTimeout") return showAppOpen(args);
  if (method == "showOrReShowBanner") return showBanner();
  if (method == "getLoadingStatusSummary") {
    auto status = [this](Format f) { return filled(f) ? "ready" : "empty"; };
    return Value{text(Json{{"reward", status(Format::reward)},
                           {"interstitial", status(Format::interstitial)},
                           {"banner", status(Format::banner)},
                           {"appOpen", status(Format::appOpen)}})};
  }
  if (method == "isLogin") return Value{account_.has_value()};
  // Returned as text, "0" without an account, while the account messages carry the same id as a
  // number.
  if (method == "getGameAccountId") return Value{std::to_string(account_ ? account_->gameAccountId : 0)};
  // The token must be built exactly as in the login answers of account(), so that both show the
  // same session.
  if (method == "getSessionToken")
    return account_ ? Value{"desktop-session-" + std::to_string(sessions_)} : none;
  // Drops the account at once and sends no message, unlike signOut, which goes through account()
  // and answers later.
  if (method == "logout") {
    account_.reset();
    return none;
  }
  return engine::native::failure(ErrorKind::UnknownMethod, std::string(method));
}

Answer DesktopSdk::initWithConfig(std::span<const Value> args) {
  std::vector<std::string> problems;
  // The same text is read twice, once for the ad settings and once for consent; both add to one
  // list of problems, which are logged and do not stop the start.
  settings_ = readDesktopSdkSettings(textArg(args, 0), problems);
  consent_.configure(textArg(args, 0), problems);
  for (const std::string& p : problems) engine::log::warning(logPrefix + p);
  // Forgets earlier fill changes so the new settings decide, including any setFill made before
  // this call. Queued outcomes are kept.
  fill_.clear();
  if (nofill_) setFill(false);
  started_ = true;
  // Created as an array so that an empty remote configuration is sent as [] and not as null.
  Json pairs = Json::array();
  for (const auto& [k, v] : settings_.remoteConfig) pairs.push_back(Json{{"key", k}, {"value", v}});
  send("sdkInitSuccess", text(Json{{"isSuccess", true}, {"msg", "desktop"}}));
  send("onlineConfigComplete", text(Json{{"isSuccess", true}, {"data", pairs}}));
  if (settings_.attribution) send("setAttributionInfo", *settings_.attribution);
  return none;
}

std::string DesktopSdk::adInfo(Format format, std::string_view entry) const {
  // nlohmann turns a list of pairs that each begin with a string into an object, so callbackInfo
  // is a nested object. Adding an element of another shape there would make it an array.
  return text(Json{{"unitId", unitOf(format)},
                   {"callbackInfo", {{"revenue", 0.01}, {"network", "desktop"}, {"placementId", entry},
                                     {"adsourceId", "desktop-1"}}}});
}

Answer DesktopSdk::show(Format format, std::span<const Value> args) {
  // Rewarded and interstitial shows share this path and one outcome queue. With both filled and
  // close, complete queued, showReward followed by showInterstitial gives close to the first and
  // complete to the second.
  const bool rewarded = format == Format::reward;
  const std::string entry = textArg(args, 0);
  AdOutcome outcome = settings_.outcome;
  if (!queued_.empty()) {
    outcome = queued_.front();
    queued_.pop_front();
  }
  // The fill state wins over the chosen outcome: an empty format can only fail to play.
  if (!filled(format)) outcome = AdOutcome::playFail;
  const std::string info = adInfo(format, entry);
  const std::string unit = unitOf(format);
  const std::string start = rewarded ? "onRewardedVideoAdPlayStart" : "onInterstitialAdShow";
  const std::string closed = rewarded ? "onRewardedVideoAdPlayClosed" : "onInterstitialAdClose";
  // Passed along with the close message, so the format stays empty from the start of the show
  // until the close is sent.
  auto refill = [this, format] {
    if (!nofill_) setFill(format, true);
  };
  switch (outcome) {
    // A show called in frame 10 has its start arrive in 11, the reward in 14 and the close in 15.
    // An interstitial closes at the same point without the reward.
    case AdOutcome::complete:
      setFill(format, false);
      send(start, info);
      if (rewarded) sendAt(rewardAfterFrames, "onReward", info);
      sendAt(rewardAfterFrames + 1, closed, info, refill);
      break;
    // Closed early: no reward is sent, and the close arrives one frame after the start.
    case AdOutcome::close:
      setFill(format, false);
      send(start, info);
      sendAt(1, closed, info, refill);
      break;
    case AdOutcome::rewardAfterClose:
      setFill(format, false);
      send(start, info);
      // The delay of the reward counts from the flush that sends the close, not from the show.
      // With frames of 1/60 s, a show in frame 10 has its close sent at the end of frame 11 and
      // its reward at the end of frame 17. The strings are captured by value because the function
      // has returned by then.
      sendAt(1, closed, info, [this, refill, rewarded, info] {
        refill();
        if (rewarded) sendAfter(rewardAfterCloseSeconds, "onReward", info);
      });
      break;
    // Leaves the fill state alone. The two formats report with different keys, and the rewarded
    // code is the text "3" where the interstitial one is a number, so the messages cannot be
    // merged.
    case AdOutcome::playFail:
      if (rewarded)
        send("onRewardedVideoAdPlayFail", text(Json{{"unitId", unit}, {"code", "3"}, {"message", "desktop: no ad to play"}}));
      else
        send("onInterstitialAdPlayFail", text(Json{{"unitId", unit}, {"errorCode", 3}, {"errorMsg", "desktop: no ad to play"}}));
      break;
    // Here the callbacks given to the ad window decide when the show ends, not a frame count. The
    // format stays empty until one of them has led to a close being sent.
    case AdOutcome::overlay:
      setFill(format, false);
      send(start, info);
      DesktopAd::open(
          rewarded ? DesktopAd::Kind::rewarded : DesktopAd::Kind::interstitial,
          [this, info, closed, refill] {  // the reward, then the close the frame after
            send("onReward", info);
            sendAt(1, closed, info, refill);
          },
          [this, info, closed, refill] { sendAt(0, closed, info, refill); });
      break;
    // No start or close follows, so nothing refills the format; it stays empty until setFill or
    // the next initWithConfig.
    case AdOutcome::loadFail:
      setFill(format, false);
      send(rewarded ? "onRewardedVideoAdLoadFailed" : "onInterstitialAdLoadFailed",
           text(Json{{"unitId", unit}, {"errorCode", 2}, {"errorMsg", "desktop: load failed"}}));
      break;
  }
  return none;
}

Answer DesktopSdk::showUrl() {
  if (!filled(Format::web)) {
    send("onWebAdPlayFailed", "desktop: no web ad");
    return none;
  }
  // The web messages carry plain text or none at all, not JSON like those of the other formats.
  // The reward arrives three frames after the start and the close one frame later.
  send("onWebAdPlayStart", std::nullopt);
  sendAt(rewardAfterFrames, "onWebAdReward", "desktop");
  sendAt(rewardAfterFrames + 1, "onWebAdClose", std::nullopt);
  return none;
}

Answer DesktopSdk::showAppOpen(std::span<const Value> args) {
  // Only a float is read; an integer or a missing argument counts as no timeout. The timeout
  // message then leaves at the end of the current frame, while 5.0 holds it back for five seconds.
  const float* timeout = args.empty() ? nullptr : std::get_if<float>(&args[0]);
  const std::string unit = text(Json{{"unitId", unitOf(Format::appOpen)}});
  if (!filled(Format::appOpen)) {
    sendAfter(timeout ? *timeout : 0.0, "onAppOpenAdTimeout", unit);
    return none;
  }
  const std::string info = adInfo(Format::appOpen, "");
  send("onAppOpenAdShow", info);
  sendAt(rewardAfterFrames + 1, "onAppOpenAdClose", info);
  return none;
}

Answer DesktopSdk::showBanner() {
  const std::string info = adInfo(Format::banner, "");
  if (!filled(Format::banner)) {
    send("onAdLoadFailed", text(Json{{"unitId", unitOf(Format::banner)}, {"errorCode", 2}, {"errorMsg", "desktop: no fill"}}));
    return none;
  }
  send("onAdLoaded", info);
  // One frame behind onAdLoaded, so the game sees the load before the impression.
  sendAt(1, "onAdImpress", info);
  return none;
}

void DesktopSdk::login(std::string loginType) {
  // An existing account keeps its ids and links and only changes its login type. The first account
  // is 100000001; after a sign-out the next login makes 100000002. The session number rises with
  // each login and is not reset by a sign-out, so tokens do not repeat.
  if (!account_) account_ = Account{nextAccountId_++, 1, {}, {}};
  account_->loginType = std::move(loginType);
  ++sessions_;
}

Answer DesktopSdk::account(std::string_view method, std::span<const Value> args, bool fail) {
  // Dereferenced without a check: call() only comes here once accountOp() has found the method.
  const AccountOp& op = *accountOp(method);
  if (fail) {
    send(std::string(op.fail), state(-1, "desktop: told to fail"));
    return none;
  }
  // This helper and the next add their fields to the object passed in and give ids of 0 when no
  // account exists, so they also work after a sign-out.
  auto ids = [this](Json j) {
    j["gameId"] = "desktop";
    j["gameAccountId"] = account_ ? account_->gameAccountId : 0;
    return j;
  };
  auto saves = [this](Json j) {
    j["saveGameId"] = "desktop-save";
    j["saveId"] = account_ ? account_->saveId : 0;
    return j;
  };
  // Reads the account directly, so login() must have run first.
  auto loginResult = [&](bool isNew) {
    return saves(Json{{"gameAccountId", account_->gameAccountId}, {"loginType", account_->loginType},
                      {"sessionToken", "desktop-session-" + std::to_string(sessions_)}, {"isNew", isNew}});
  };
  auto userInfo = [&] {
    Json linked = Json::array();
    if (account_)
      for (const std::string& p : account_->linked) linked.push_back(Json{{"platform", p}, {"hasLinked", true}});
    Json j = saves(ids(Json::object()));
    j["loginInfo"] = linked;
    return j;
  };
  std::string answer;
  if (method == "autoLoginAsync" || method == "loginWithTypeAsync" || method == "bindTransferCodeAndReLogin") {
    // Read before login(), which creates the account; afterwards it would be false even for a
    // first login.
    const bool isNew = !account_;
    login(method == "loginWithTypeAsync" ? textArg(args, 0) : std::string("DEVICE"));
    if (method == "autoLoginAsync") {
      Json j = saves(ids(Json::object()));
      j["loginType"] = account_->loginType;
      j["isNew"] = isNew;
      answer = text(j);
    } else {
      answer = text(loginResult(isNew));
    }
  } else if (method == "checkLoginAsync") {
    Json j = saves(ids(Json::object()));
    j["loginType"] = account_ ? account_->loginType : "";
    answer = text(j);
  } else if (method == "bindWithTypeAsync" || method == "unbindWithTypeAsync") {
    // Binding, unbinding and the transfer codes handled last create a DEVICE account when there is
    // none, where checkLoginAsync and getUserInfoAsync only report what exists.
    if (!account_) login("DEVICE");
    if (method == "bindWithTypeAsync")
      account_->linked.insert(textArg(args, 0));
    else
      account_->linked.erase(textArg(args, 0));
    answer = text(userInfo());
  } else if (method == "getUserInfoAsync") {
    answer = text(userInfo());
  } else if (method == "signOut") {
    account_.reset();
    answer = state(0, "desktop: signed out");
  } else if (method == "generateTransferCode") {
    char code[16];
    // Counts up from DESK000001. The buffer also holds the longest positive int: 4 letters, 10
    // digits and the terminator make 15 bytes.
    std::snprintf(code, sizeof code, "DESK%06d", ++transferCodes_);
    answer = text(Json{{"transferCode", code}});
  } else if (method == "shareFacebookAsync") {
    answer = "";
  } else {  // getBindTransferCode, bindTransferCode
    if (!account_) login("DEVICE");
    answer = text(ids(Json::object()));
  }
  send(std::string(op.success), std::move(answer));
  return none;
}

Answer DesktopSdk::callConsent(std::string_view method, std::span<const Value> args) {
  // Goes into the same record as the SDK class's calls, and the failure set below is shared too. A
  // method name that both classes have is counted together, and a planned failure hits whichever
  // is called first.
  calls_.push_back(Call{std::string(method), {args.begin(), args.end()}, engine::Time::frameCount()});
  engine::trace::emit("sdk.call", {{"class", consentClass}, {"method", method}});
  if (auto it = failNext_.find(method); it != failNext_.end()) {
    failNext_.erase(it);
    return engine::native::failure(ErrorKind::NativeFailure, "desktop consent: told to fail");
  }
  // An empty result means the consent model has no such method. A failure it reports itself is
  // still an answer and is passed on unchanged.
  if (auto answer = consent_.call(method, args)) return *answer;
  return engine::native::failure(ErrorKind::UnknownMethod, std::string(method));
}

}  // namespace native
