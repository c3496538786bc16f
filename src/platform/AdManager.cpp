/*
 * Drives ads from a delayed start through loading, showing and the result handed to the caller. A
 * show stores the caller's callback in a per-format member and asks the adapter; the adapter's
 * events come back through onAdEvent, which starts routines that wait at least a frame before they
 * run the callback and publish Hide. A failed load moves the format's cursor one digit along its
 * network list and sets up an adapter again. Formats on the same network share one adapter object,
 * so replacing or destroying one has to consider the others. Forced outcomes take the same event
 * path without touching an adapter.
 */
#include "platform/AdManager.h"

#include <cstdint>
#include <utility>

#include "core/AppEvents.h"
#include "core/CommonUtils.h"
#include "core/Testing.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/platform/Application.h"
#include "platform/AdNetworkAdapter.h"
#include "platform/AnalyticsLogger.h"
#include "platform/SdkAdAdapter.h"
#include "platform/Texts.h"
#include "ui/IngamePausingTracker.h"

namespace game {

namespace {
using Action = AdActionEvent::AdAction;

engine::StaticSlot<float> lastInterstitialShow("AdManager.lastTimeShowInterstitial");

constexpr float kStartDelay = 0.1f;           // startupInit to the start step, and the start step to the set-up
constexpr float kRewardedLoadDelay = 5.f;
constexpr float kInterstitialLoadDelay = 10.f;
// Must stay longer than the 0.1 s by which a reward may follow the close; otherwise the caller
// would get false before the reward arrives.
constexpr float kRewardCheckDelay = 0.2f;     // a reward this long after the close still counts
constexpr float kCloseResetDelay = 0.5f;      // the pausing source after a close
constexpr float kAppOpenTimeout = 2.f;

// The formats that may lend their adapter to one being set up, asked in this order (itself
// skipped); an app-open adapter is never lent.
constexpr AdFormat kLenders[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner};

// Interstitial and rewarded shows consult this only when the caller passes no override, so a
// forced outcome also works in the editor.
bool developmentShortcut() {
  Testing* t = Testing::instance();
  return (t && t->skipAllAds) || engine::Application::isEditor();
}

std::string formatName(AdFormat f) { return engine::enumName(f); }

// Only Hide is traced here; a show is traced by its caller, which knows the network name or the
// reason the network was skipped.
void publish(Action action, AdFormat format) {
  if (action == Action::Hide) engine::trace::emit(Texts::adTraceHide, {{"format", formatName(format)}});
  AdActionEvent::trigger(action, format);
}

void setPausingAd() {
  if (engine::Ref<IngamePausingTracker> tracker = IngamePausingTracker::instance())
    tracker->setPausingSource(IngamePausingSource::Ad, 0);
}

void traceResult(AdFormat format, bool result) {
  engine::trace::emit(Texts::adTraceResult, {{"format", formatName(format)}, {"result", result}});
}
}  // namespace

void AdManager::initOnce() {
  isPersistence = true;
  SingletonBehaviour::initOnce();
}

// --- start ---

void AdManager::startupInit() {
  CommonUtils::scheduledCallback(kStartDelay, [self = engine::Ref<AdManager>(*this)] {
    if (self) self->startStep();
  });
}

// The flag is set before the routine starts, so a second startupInit, even during the wait, starts
// nothing more.
void AdManager::startStep() {
  if (isAdStarted_) return;
  isAdStarted_ = true;
  startRoutine(initAdDelayed());
}

engine::Routine AdManager::initAdDelayed() {
  co_await engine::seconds(kStartDelay);
  // The lists must be in place before setUpAdapter: with the initial priority 0 it would read id 0
  // and clear the adapter.
  for (std::size_t i = 0; i < formats_.size(); ++i) formats_[i].priority = startPriorities[i];
  setUpAdapter(AdFormat::Interstitial);
  setUpAdapter(AdFormat::Rewarded);
  startRoutine(loadRewardedAdDelayed());
  startRoutine(loadInterstitialDelayed());
}

engine::Routine AdManager::loadRewardedAdDelayed() {
  co_await engine::seconds(kRewardedLoadDelay);
  loadRewarded();
}

engine::Routine AdManager::loadInterstitialDelayed() {
  co_await engine::seconds(kInterstitialLoadDelay);
  // Ten seconds have passed, so another caller may have begun a load or an ad may be ready by now;
  // either makes this load needless.
  if (!isInterstitialLoading_ && !isInterstitialAdReady()) loadInterstitialAd();
}

// Picks the network from the digit under the cursor. For the list 25, cursor 1 gives 25 / 1 % 10 =
// 5 and cursor 10 gives 25 / 10 % 10 = 2. Digit 0, which is also what a cursor beyond the list
// yields, leaves the format without an adapter.
void AdManager::setUpAdapter(AdFormat format) {
  FormatSlot& s = slot(format);
  const int id = (s.priority / s.cursor) % 10;
  if (id <= 0) {
    s.adapter.reset();
    return;
  }
  if (static_cast<AdNetwork>(id) == AdNetwork::Kto) s.adapter = SdkAdAdapter::create();
  if (!s.adapter) return;
  s.networkName = engine::enumName(static_cast<AdNetwork>(id));
  std::optional<AdFormat> lender;
  // An adapter already held by another format on the same network replaces the one just created.
  // With both lists at 5, the rewarded format is set up second and takes over the interstitial's
  // adapter.
  for (AdFormat other : kLenders) {
    const FormatSlot& o = slot(other);
    if (other != format && o.adapter && o.networkName == s.networkName) {
      s.adapter = o.adapter;
      lender = other;
      break;
    }
  }
  // The handler goes in after the lender is settled, so it lands on the adapter that is kept. Each
  // format has its own handler there, so the lender's stays in place.
  switch (format) {
    case AdFormat::Interstitial: s.adapter->initInterstitial(handlerFor(format)); break;
    case AdFormat::Rewarded: s.adapter->initRewarded(handlerFor(format)); break;
    case AdFormat::Banner: s.adapter->initBanner(handlerFor(format)); break;
    case AdFormat::AppOpen: s.adapter->initAppOpen(handlerFor(format)); break;
  }
  const std::string prefix(Texts::adLogPrefix);
  engine::log::info(prefix + std::string(Texts::adSetUpLine) + formatName(format) + " " + s.networkName);
  if (format == AdFormat::Rewarded && lender == AdFormat::Interstitial)
    engine::log::info(prefix + std::string(Texts::adSharedLine) + slot(AdFormat::Interstitial).networkName + " " +
                      s.networkName);
}

// The format is fixed in the closure, which is how events of a shared adapter reach the right
// slot. An event arriving after the manager is gone is dropped by the check on self.
AdEventHandler AdManager::handlerFor(AdFormat format) {
  return [self = engine::Ref<AdManager>(*this), format](AdEventType type, const std::string& message) {
    if (self) self->onAdEvent(format, type, message);
  };
}

// --- readiness and loads ---

bool AdManager::isInterstitialAdReady() {
  AdManager* m = instance();
  // The nullptr branch makes this expression a temporary shared_ptr; the reference extends its
  // life, so the adapter is held during the call below.
  const auto& a = m ? m->slot(AdFormat::Interstitial).adapter : nullptr;
  return a && a->isInterstitialReady();
}

bool AdManager::isRewardedAdReady() {
  // Comes before the instance lookup, so under the shortcut this answers true even when no manager
  // exists.
  if (developmentShortcut()) return true;
  AdManager* m = instance();
  const auto& a = m ? m->slot(AdFormat::Rewarded).adapter : nullptr;
  return a && a->isRewardedReady();
}

bool AdManager::isAppOpenAdReady() {
  AdManager* m = instance();
  const auto& a = m ? m->slot(AdFormat::AppOpen).adapter : nullptr;
  return a && a->isAppOpenReady();
}

bool AdManager::isBannerAdLoaded() {
  AdManager* m = instance();
  return m && m->isBannerLoaded_;
}

void AdManager::loadInterstitialAd() {
  AdManager* m = instance();
  // One load at a time: the flag stays set until a success event or a move to the next network
  // clears it.
  if (!m || !m->slot(AdFormat::Interstitial).adapter || m->isInterstitialLoading_) return;
  m->isInterstitialLoading_ = true;
  m->slot(AdFormat::Interstitial).adapter->loadInterstitial();
}

void AdManager::loadRewarded() {
  AdManager* m = instance();
  if (m && m->slot(AdFormat::Rewarded).adapter) m->slot(AdFormat::Rewarded).adapter->loadRewarded();
}

float AdManager::lastTimeShowInterstitial() { return lastInterstitialShow.get(); }

void AdManager::logShow(AdFormat format) {
  engine::trace::emit(Texts::adTraceShow, {{"format", formatName(format)}, {"network", slot(format).networkName}});
  AnalyticsLogger::logEventShowAd(slot(format).networkName, formatName(format));
}

// --- shows ---

void AdManager::showInterstitialAd(FinishCallback finishCallback, std::optional<AdResultOverride> extension) {
  AdManager* m = instance();
  if (!m) {
    if (finishCallback) finishCallback();
    return;
  }
  const bool shortcut = !extension && developmentShortcut();
  // No adapter is asked here and the pausing source is not set. The outcome is fed to onAdEvent,
  // so the finish callback runs a frame later, unlike the immediate call when no ad is ready. An
  // override wins over the development shortcut, whose outcome is Closed.
  if (extension || shortcut) {
    lastInterstitialShow.get() = static_cast<float>(engine::Time::time());
    m->interstitialFinishCallback_ = std::move(finishCallback);
    engine::trace::emit(Texts::adTraceShow, {{"format", formatName(AdFormat::Interstitial)}, {"network", "override"}});
    publish(Action::Show, AdFormat::Interstitial);
    m->onAdEvent(AdFormat::Interstitial, extension ? extension->result : AdEventType::Closed, {});
    return;
  }
  if (!isInterstitialAdReady()) {
    if (finishCallback) finishCallback();
    return;
  }
  // Stored before the adapter is called, so an event reported from inside showInterstitial already
  // finds the callback.
  m->interstitialFinishCallback_ = std::move(finishCallback);
  publish(Action::Show, AdFormat::Interstitial);
  setPausingAd();
  m->slot(AdFormat::Interstitial).adapter->showInterstitial();
  lastInterstitialShow.get() = static_cast<float>(engine::Time::time());
  m->logShow(AdFormat::Interstitial);
}

void AdManager::showRewardedVideo(ResultCallback callback, std::optional<AdResultOverride> extension) {
  AdManager* m = instance();
  if (!m) return;
  if (extension) {
    m->rewardedResultCallback_ = std::move(callback);
    engine::trace::emit(Texts::adTraceShow, {{"format", formatName(AdFormat::Rewarded)}, {"network", "override"}});
    publish(Action::Show, AdFormat::Rewarded);
    m->onAdEvent(AdFormat::Rewarded, extension->result, {});
    return;
  }
  if (developmentShortcut()) {
    m->rewardedResultCallback_ = std::move(callback);
    engine::trace::emit(Texts::adTraceShow, {{"format", formatName(AdFormat::Rewarded)}, {"network", "skipped"}});
    publish(Action::Show, AdFormat::Rewarded);
    // Marked as given because this path sends no Rewarded event; the routine then reports success
    // after one frame.
    m->isRewardGiven_ = true;
    m->startRoutine(m->rewardedAdCallbackAsync(true));
    return;
  }
  if (!isRewardedAdReady()) return;
  // Cleared before each real show. A true left from the last one would keep checkIsGivenReward
  // silent, and a caller whose player closed early would never hear false.
  m->isRewardGiven_ = false;
  m->rewardedResultCallback_ = std::move(callback);
  publish(Action::Show, AdFormat::Rewarded);
  setPausingAd();
  m->slot(AdFormat::Rewarded).adapter->showRewarded();
  m->logShow(AdFormat::Rewarded);
}

void AdManager::showAppOpenAd(float timeout, FinishCallback finishCallback) {
  AdManager* m = instance();
  if (!m || !isAppOpenAdReady()) {
    if (finishCallback) finishCallback();
    return;
  }
  setPausingAd();
  m->appOpenFinishCallback_ = std::move(finishCallback);
  m->slot(AdFormat::AppOpen).adapter->showAppOpen(timeout);
  m->logShow(AdFormat::AppOpen);
}

void AdManager::showAppOpenAd(FinishCallback finishCallback) { showAppOpenAd(kAppOpenTimeout, std::move(finishCallback)); }

void AdManager::loadAndShowBannerAd(FinishCallback onShow) {
  AdManager* m = instance();
  // With no adapter, or while a banner is already loading, onShow is dropped uncalled and the
  // callback of the running load stays in place.
  if (!m || !m->slot(AdFormat::Banner).adapter || m->isBannerLoading_) return;
  m->bannerShowCallback_ = std::move(onShow);
  m->isBannerLoading_ = true;
  m->slot(AdFormat::Banner).adapter->loadAndShowBanner();
}

void AdManager::displayBanner() {
  AdManager* m = instance();
  if (m && m->isBannerLoaded_ && m->slot(AdFormat::Banner).adapter) m->slot(AdFormat::Banner).adapter->displayBanner();
}

void AdManager::hideBanner() {
  AdManager* m = instance();
  if (m && m->slot(AdFormat::Banner).adapter) m->slot(AdFormat::Banner).adapter->hideBanner();
}

// --- events ---

void AdManager::onAdEvent(AdFormat format, AdEventType type, const std::string& message) {
  engine::trace::emit(Texts::adTraceEvent,
                      {{"format", formatName(format)}, {"event", engine::enumName(type)}, {"message", message}});
  // Load failures take one path for all formats. It runs as a routine because it may destroy the
  // adapter that is reporting at this moment.
  if (type == AdEventType::LoadFailed) {
    startRoutine(loadFailed(format, message));
    return;
  }
  switch (format) {
    case AdFormat::Interstitial: onInterstitialEvent(type); break;
    case AdFormat::Rewarded: onRewardedEvent(type); break;
    case AdFormat::Banner: onBannerEvent(type); break;
    case AdFormat::AppOpen: onAppOpenEvent(type); break;
  }
}

void AdManager::onInterstitialEvent(AdEventType type) {
  switch (type) {
    case AdEventType::LoadSucceeded: isInterstitialLoading_ = false; break;
    case AdEventType::ShowFailed:
      startRoutine(finishCallbackAsync(AdFormat::Interstitial));
      startPausingReset(0);
      break;
    case AdEventType::Closed:
      startRoutine(finishCallbackAsync(AdFormat::Interstitial));
      startRoutine(loadInterstitialDelayed());
      startPausingReset(kCloseResetDelay);
      break;
    default: break;
  }
}

void AdManager::onRewardedEvent(AdEventType type) {
  switch (type) {
    case AdEventType::LoadSucceeded: startRoutine(waitOneFrame()); break;
    case AdEventType::ShowFailed:
      startRoutine(rewardedAdCallbackAsync(false));
      startPausingReset(0);
      break;
    // The next ad is requested at once, while the result waits for a late reward. A reward 0.1 s
    // after the close sets the flag, and the check at 0.2 s stays silent; without one, that check
    // delivers false.
    case AdEventType::Closed:
      loadRewarded();
      startPausingReset(kCloseResetDelay);
      startRoutine(checkIsGivenReward());
      break;
    case AdEventType::Rewarded:
      isRewardGiven_ = true;
      startRoutine(rewardedAdCallbackAsync(true));
      break;
    default: break;
  }
}

void AdManager::onBannerEvent(AdEventType type) {
  if (type == AdEventType::ShowSucceeded) startRoutine(onBannerAdShowSucceeded());
}

void AdManager::onAppOpenEvent(AdEventType type) {
  // Only the two events that end a show matter here; others leave the callback waiting.
  if (type != AdEventType::ShowFailed && type != AdEventType::Closed) return;
  startRoutine(finishCallbackAsync(AdFormat::AppOpen));
  startPausingReset(type == AdEventType::Closed ? kCloseResetDelay : 0);
}

void AdManager::startPausingReset(float delay) { startRoutine(pausingResetDelayed(delay)); }

// --- routines ---

engine::Routine AdManager::waitOneFrame() { co_await engine::nextFrame(); }

engine::Routine AdManager::pausingResetDelayed(float delay) {
  co_await engine::nextFrame();
  // The tracker is looked up after the wait rather than before it, as it may have gone in that
  // frame.
  if (engine::Ref<IngamePausingTracker> tracker = IngamePausingTracker::instance()) tracker->resetPausingSourceDelayed(delay);
}

// A callback is taken out of its slot before it runs, so one that shows the next ad from inside
// keeps the callback it stores.
engine::Routine AdManager::finishCallbackAsync(AdFormat format) {
  co_await engine::nextFrame();
  FinishCallback cb =
      std::exchange(format == AdFormat::Interstitial ? interstitialFinishCallback_ : appOpenFinishCallback_, nullptr);
  if (cb) {
    traceResult(format, true);
    cb();
  }
  // Hide is published even when no callback was stored, and only after a stored one has returned.
  publish(Action::Hide, format);
}

void AdManager::deliverRewardedResult(bool isSuccess) {
  // The emptied slot also means a pending callback gets a single result, whichever of the reward
  // and the late check comes first.
  ResultCallback cb = std::exchange(rewardedResultCallback_, nullptr);
  if (cb) {
    traceResult(AdFormat::Rewarded, isSuccess);
    cb(isSuccess);
  }
  publish(Action::Hide, AdFormat::Rewarded);
}

engine::Routine AdManager::rewardedAdCallbackAsync(bool isSuccess) {
  co_await engine::nextFrame();
  deliverRewardedResult(isSuccess);
}

engine::Routine AdManager::checkIsGivenReward() {
  co_await engine::seconds(kRewardCheckDelay);
  if (!isRewardGiven_) deliverRewardedResult(false);
}

engine::Routine AdManager::onBannerAdShowSucceeded() {
  co_await engine::nextFrame();
  // Both flags change before the callback runs, so isBannerAdLoaded is already true inside it and
  // displayBanner passes its check.
  isBannerLoading_ = false;
  isBannerLoaded_ = true;
  FinishCallback cb = std::exchange(bannerShowCallback_, nullptr);
  if (cb) cb();
  AnalyticsLogger::logEventShowAd(slot(AdFormat::Banner).networkName, formatName(AdFormat::Banner));
}

// message is taken by value because the routine resumes a frame later, when the reporter's text
// may no longer exist.
engine::Routine AdManager::loadFailed(AdFormat format, std::string message) {
  co_await engine::nextFrame();
  FormatSlot& s = slot(format);
  AnalyticsLogger::logEventLoadAdFailed(s.networkName, formatName(format), message);
  engine::log::warning(std::string(Texts::adLogPrefix) + std::string(Texts::adLoadFailedLine) + formatName(format) + " " +
                       s.networkName + ": " + message);
  // Wide arithmetic: the cursor of a ten-digit list times ten does not fit an int.
  const std::int64_t next = static_cast<std::int64_t>(s.cursor) * 10;
  if (s.priority / next == 0) co_return;  // the last network: the format stays as it is
  // destroy clears the handlers of all four formats, so an adapter another format still uses is
  // only let go of here, not destroyed.
  bool lent = false;
  for (AdFormat other : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen})
    lent = lent || (other != format && slot(other).adapter == s.adapter);
  if (s.adapter && !lent) s.adapter->destroy();
  switch (format) {
    // Must be cleared before the delayed load below, which skips its work while the flag is set.
    case AdFormat::Interstitial: isInterstitialLoading_ = false; break;
    case AdFormat::Banner:
      isBannerLoading_ = false;
      isBannerLoaded_ = false;
      break;
    default: break;
  }
  // The slot is emptied first, so that a network for which setUpAdapter creates nothing does not
  // go on with the failed adapter.
  s.adapter.reset();
  // The cast fits: the check above passed, so next is no larger than priority, itself an int. The
  // cursor must move before setUpAdapter reads it; for the list 25 it goes from 1 to 10, and the
  // id from 5 to 2.
  s.cursor = static_cast<int>(next);
  setUpAdapter(format);
  // Interstitial and rewarded load again after their usual delays. Banner and app-open start no
  // load, and their pending callbacks are dropped uncalled.
  switch (format) {
    case AdFormat::Interstitial: startRoutine(loadInterstitialDelayed()); break;
    case AdFormat::Rewarded: startRoutine(loadRewardedAdDelayed()); break;
    case AdFormat::Banner: bannerShowCallback_ = nullptr; break;
    case AdFormat::AppOpen: appOpenFinishCallback_ = nullptr; break;
  }
}

}  // namespace game
