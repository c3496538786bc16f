/*
 * Turns a lobby start into a run of popups and tutorials on MetaQueue. Each registrar wraps its
 * step in an AsyncRunner and gives it to the mediator, which later filters, orders and enqueues
 * the collected steps in one pass. The two queuers bypass the mediator and enqueue directly after
 * their own shorter delay. A step ends through its completion callback, so one that does not call
 * it holds up the steps behind it.
 */
#include "meta/StartupMeta.h"

#include <algorithm>
#include <string>

#include "core/CommonUtils.h"
#include "core/EventListenerExtensions.h"
#include "core/SceneObjectExtensions.h"
#include "core/SessionRecorder.h"
#include "data/GameSettings.h"
#include "data/StageProgressData.h"
#include "data/TimedRewardScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "lobby/PopupGuideEnhancement.h"
#include "meta/Texts.h"
#include "meta/TutorialStep.h"
#include "meta/TutorialStepTracker.h"
#include "ui/CanvasGlobal.h"
#include "ui/MetaQueue.h"
#include "ui/Popup.h"
#include "ui/RatingHelper.h"

namespace game {

namespace {

// Without a recorder the result is None, which meets neither the guide's Lose test nor the
// rating's Win test.
GameResult lastGameResult() {
  SessionRecorder* recorder = SessionRecorder::instance();
  return recorder ? recorder->lastGameResult() : GameResult::None;
}

/// A step that opens a popup through invoker and completes when the popup has closed.
std::shared_ptr<AsyncRunner> popupStep(engine::Ref<Popup> (CanvasGlobal::*open)()) {
  // The canvas is looked up when the step runs, not when it is queued. Null means that nothing
  // opened to wait for.
  return CommonUtils::getAsyncRunner([open]() -> IClosable* {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    if (!canvas) return nullptr;
    engine::Ref<Popup> popup = (canvas->*open)();
    return popup ? popup.get() : nullptr;
  });
}

/// A page tutorial's step: shown through the tracker, complete when it ends or is skipped.
std::shared_ptr<AsyncRunner> pageTutorialStep(TutorialStep step) {
  // The second lambda is the condition validatePredicates asks for: a reached index of 0 drops the
  // step, 1 keeps it unless it is already done.
  return std::make_shared<AsyncRunner>(
      [step](std::function<void()> onComplete) {
        TutorialStepTracker::checkToShow(step, 0, nullptr, nullptr, std::move(onComplete));
      },
      [step] { return StageProgressData::reachedIndex() > 0 && !TutorialStepTracker::isDone(step); });
}

}  // namespace

// ---- mediator ----

void StartupMetaMediator::start() {
  // The delay leaves the registrars time to add their steps in their own start. The Ref covers a
  // mediator destroyed meanwhile.
  engine::Ref<StartupMetaMediator> self(*this);
  SceneObjectExtensions::invokeDelayed(*this, processDelay, [self] {
    if (StartupMetaMediator* m = self.get()) m->processRegistrations();
  });
}

bool StartupMetaMediator::contains(StartupStepId id) const {
  return std::any_of(mapRunner.begin(), mapRunner.end(), [id](const Entry& e) { return e.first == id; });
}

bool StartupMetaMediator::registerStartup(StartupStepId id, std::shared_ptr<AsyncRunner> runner) {
  // validatePredicates dereferences each stored runner, so a null one must not get in.
  if (!runner) {
    engine::log::warning("StartupMetaMediator: no step for " + engine::enumName(id));
    return false;
  }
  // mapRunner is a vector and would accept a second entry under the same id.
  if (contains(id)) {
    engine::log::warning("StartupMetaMediator: " + engine::enumName(id) + " is already registered");
    return false;
  }
  mapRunner.emplace_back(id, std::move(runner));
  return true;
}

void StartupMetaMediator::processRegistrations() {
  // One pass only: a step registered afterwards still lands in mapRunner but is not queued.
  if (processed_) return;
  processed_ = true;
  // Filtering must come before ordering. Otherwise a build tutorial that no longer applies would
  // still suppress the enhancement guide in buildOrderedList.
  validatePredicates();
  buildOrderedList();
  enqueueAll();
}

void StartupMetaMediator::validatePredicates() {
  std::erase_if(mapRunner, [](const Entry& e) { return !e.second->validatePredicate(); });
}

void StartupMetaMediator::buildOrderedList() {
  // Runs parallel to orderedRunners, which is empty before this call, so a position found in ids
  // also fits the runners.
  std::vector<StartupStepId> ids;
  for (const Entry& e : mapRunner) {
    // The guide gives way when the build tutorial is going to run.
    if (e.first == StartupStepId::EnhancementGuide && contains(StartupStepId::TutorialPageBuild)) continue;
    ids.push_back(e.first);
    orderedRunners.push_back(e.second);
  }
  auto relic = std::find(ids.begin(), ids.end(), StartupStepId::TutorialPageRelic);
  auto hero = std::find(ids.begin(), ids.end(), StartupStepId::TutorialPageHero);
  // Relic has to come before hero. From build, hero, relic, positions 1 and 2 are swapped in both
  // lists, giving build, relic, hero; swapping ids too keeps the trace true to the queue.
  if (relic != ids.end() && hero != ids.end() && hero < relic) {
    std::iter_swap(orderedRunners.begin() + (hero - ids.begin()), orderedRunners.begin() + (relic - ids.begin()));
    std::iter_swap(hero, relic);
  }
  std::string order;
  for (StartupStepId id : ids) order += (order.empty() ? "" : ",") + engine::enumName(id);
  engine::trace::emit(Texts::traceStartupQueue, {{"steps", order}});
}

void StartupMetaMediator::enqueueAll() {
  MetaQueue* queue = MetaQueue::instance();
  // The trace has already gone out, so it can list steps that are not queued.
  if (!queue) {
    engine::log::warning("StartupMetaMediator: no popup queue");
    return;
  }
  for (const std::shared_ptr<AsyncRunner>& runner : orderedRunners) queue->enqueue(runner);
}

// ---- registrars ----

void StartupRegistrar::start() {
  // With the flag off, registerStep must be called by hand before the mediator's pass.
  if (registerOnAwake) registerStep();
}

void StartupRegistrar::registerStep() {
  if (StartupMetaMediator* mediator = StartupMetaMediator::instance()) mediator->registerStartup(getId(), getRunner());
}

std::shared_ptr<AsyncRunner> MetaTutorialPageBuild::getRunner() {
  engine::Ref<MetaTutorialPageBuild> self(*this);
  return std::make_shared<AsyncRunner>(
      [self](std::function<void()> onComplete) {
        // Marked done as soon as it is shown, so leaving before a building is equipped does not
        // bring it back. The callback is then parked until onEvent releases it.
        TutorialStepTracker::show(TutorialStep::PageBuild, 0);
        TutorialStepTracker::setDone(TutorialStep::PageBuild);
        if (MetaTutorialPageBuild* r = self.get())
          r->pendingComplete = std::move(onComplete);
        else
          engine::log::warning("MetaTutorialPageBuild: gone before its step ran; the queue holds");
      },
      [] { return StageProgressData::reachedIndex() > 1 && !TutorialStepTracker::isDone(TutorialStep::PageBuild); });
}

// A building equipped while this component is disabled does not release the queue.
void MetaTutorialPageBuild::onEnable() { startEventListener<OnEquippedBuilding>(*this); }
void MetaTutorialPageBuild::onDisable() { stopEventListener<OnEquippedBuilding>(*this); }

void MetaTutorialPageBuild::onEvent(OnEquippedBuilding /*event*/) {
  if (!pendingComplete) return;
  // Emptied before the call, so an event raised from inside the callback finds nothing pending and
  // cannot complete the step twice.
  std::function<void()> complete = std::move(pendingComplete);
  pendingComplete = nullptr;
  complete();
}

std::shared_ptr<AsyncRunner> MetaEnhancementGuide::getRunner() {
  return CommonUtils::getPopupRunner<PopupGuideEnhancement>(
      [] { return lastGameResult() == GameResult::Lose && StageProgressData::reachedIndex() > 0; });
}

std::shared_ptr<AsyncRunner> MetaTutorialPageRelic::getRunner() { return pageTutorialStep(TutorialStep::PageRelic); }

std::shared_ptr<AsyncRunner> MetaTutorialPageHero::getRunner() { return pageTutorialStep(TutorialStep::PageHero); }

// ---- queuers ----

void StartupPopupQueuingMeta::start() {
  // In the first session the routine does not start, so the component is not removed by it either.
  if (GameSettings::sessionCount() > 1) startRoutine(coroutineQueingPopups());
}

engine::Routine StartupPopupQueuingMeta::coroutineQueingPopups() {
  co_await engine::seconds(queueDelay);
  MetaQueue* queue = MetaQueue::instance();
  if (!queue) co_return;
  if (TimedRewardScheduler::getRewardSnapshot(TimedRewardId::DailyLogin).availableCount > 0)
    queue->enqueue(popupStep(&CanvasGlobal::showPopupDailyReward));
  engine::Ref<StartupPopupQueuingMeta> self(*this);
  // Set even when no reward was queued; the Ref covers a component gone before the queue
  // completes.
  queue->setOnComplete([self] {
    if (StartupPopupQueuingMeta* q = self.get()) engine::destroy(*q);
  });
}

void ShowingRatingMeta::start() { startRoutine(coroutineQueingPopups()); }

engine::Routine ShowingRatingMeta::coroutineQueingPopups() {
  co_await engine::seconds(queueDelay);
  if (lastGameResult() != GameResult::Win || !RatingHelper::canRequestRating()) co_return;
  if (MetaQueue* queue = MetaQueue::instance()) queue->enqueue(popupStep(&CanvasGlobal::showPopupRating));
}

void StartupMeta::addComponents(engine::SceneObject& root) {
  // registerStep does nothing without a mediator instance, so the mediator is added ahead of the
  // registrars.
  root.addComponent<StartupMetaMediator>();
  root.addComponent<MetaTutorialPageBuild>();
  root.addComponent<MetaEnhancementGuide>();
  root.addComponent<MetaTutorialPageRelic>();
  root.addComponent<MetaTutorialPageHero>();
  root.addComponent<StartupPopupQueuingMeta>();
  root.addComponent<ShowingRatingMeta>();
}

}  // namespace game
