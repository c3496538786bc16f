// The lobby's start-up queue (which steps are queued, in which order, and the build step's hold)
// and the rating popup (stars, buttons, the once-a-day rule across a restart).
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/EventBus.h"
#include "core/LobbyEvents.h"
#include "core/SessionRecorder.h"
#include "data/GameSettings.h"
#include "data/StageProgressData.h"
#include "data/Texts.h"
#include "data/TimedRewardScheduler.h"
#include "engine/core/Trace.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "engine/testing/ManualWallClock.h"
#include "engine/testing/UrlRecorder.h"
#include "engine/ui/Text.h"
#include "meta/MetaFixture.h"
#include "meta/PopupDailyReward.h"
#include "meta/PopupRating.h"
#include "meta/StartupMeta.h"
#include "meta/Texts.h"
#include "meta/TutorialDirector.h"
#include "meta/TutorialStep.h"
#include "meta/TutorialStepTracker.h"
#include "ui/IngamePausingTracker.h"
#include "ui/ItemNode.h"
#include "ui/MetaQueue.h"
#include "ui/RatingHelper.h"
#include "ui/RatingStar.h"
#include "ui/Toast.h"

namespace {

using namespace game;

class StartupRatingTest : public metatest::MetaFixture {
 protected:
  void SetUp() override {
    MetaFixture::SetUp();
    // The recorder is created after the base set-up and gets one frame, because the tests below
    // reach it through SessionRecorder::instance().
    engine::SceneObject::create("Session")->addComponent<SessionRecorder>();
    step();
  }
  template <class F>
  std::string traced(F run) {
    // The process id in the name keeps test processes that share the temp folder apart. The trace
    // is closed before the file is read, so that the lines written by run are complete; an
    // unreadable file gives an empty text.
    const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_startup_trace.jsonl";
    EXPECT_TRUE(engine::trace::open(path));
    run();
    engine::trace::close();
    return engine::Files::readAllText(path).value_or("");
  }
  /// The steps field of the mediator's trace line, or "-" when it traced nothing.
  static std::string queuedSteps(const std::string& trace) {
    // Takes the first match and reads up to the next quote: "steps":"A,B" gives A,B. An empty list
    // gives "", which differs from "-", so a case that expects "" also proves that the line was
    // written.
    const std::string key = "\"steps\":\"";
    const std::size_t at = trace.find(key);
    if (at == std::string::npos) return "-";
    return trace.substr(at + key.size(), trace.find('"', at + key.size()) - at - key.size());
  }
  static void setSessionCount(int previous) {
    engine::Prefs::setInt(Texts::sessionCountKey, previous);
    GameSettings::init();
  }
  static PopupRating* rating() {
    engine::Ref<Popup> p = CanvasGlobal::instance()->showPopupRating();
    return dynamic_cast<PopupRating*>(p.get());
  }
  static int litStars(const PopupRating& popup) {
    int n = 0;
    for (const engine::Ref<RatingStar>& s : popup.stars) n += s->positive->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(StartupRatingTest, TheMediatorQueuesTheStepsThatApplyInTheirFixedOrder) {
  struct Case {
    const char* name;
    int reached;
    GameResult last;
    bool tutorialsDone;
    const char* steps;
  };
  // Reached 2 queues all three tutorials and leaves out the guide although the game was lost; the
  // guide gets its turn once they are done. Reached 1 drops the build tutorial, and reached 0 with
  // a loss leaves nothing.
  const Case cases[] = {
      {"third stage, lost, nothing seen", 2, GameResult::Lose, false, "TutorialPageRelic,TutorialPageBuild,TutorialPageHero"},
      {"all seen, lost", 2, GameResult::Lose, true, "EnhancementGuide"},
      {"second stage: no build tutorial", 1, GameResult::Win, false, "TutorialPageRelic,TutorialPageHero"},
      {"first stage, lost: nothing", 0, GameResult::Lose, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StageProgressData::setReached(c.reached);
    SessionRecorder::instance()->setLastGameResult(c.last);
    // The done flags outlive the objects, so each row sets or clears all three and does not depend
    // on the row before it.
    for (TutorialStep s : {TutorialStep::PageBuild, TutorialStep::PageRelic, TutorialStep::PageHero}) {
      if (c.tutorialsDone)
        TutorialStepTracker::setDone(s);
      else
        engine::Prefs::deleteKey(TutorialStepTracker::doneKey(s));
    }
    engine::SceneObject& root = *engine::SceneObject::create("Startup");
    // The hero registrar comes first here: it trades places with the relic one, the rest stay.
    root.addComponent<StartupMetaMediator>();
    root.addComponent<MetaTutorialPageHero>();
    root.addComponent<MetaEnhancementGuide>();
    root.addComponent<MetaTutorialPageBuild>();
    root.addComponent<MetaTutorialPageRelic>();
    // The mediator writes its line during these frames, not while the components are added, so it
    // is enough to trace the frames.
    const std::string trace = traced([&] { stepSeconds(1.1f); });
    EXPECT_EQ(queuedSteps(trace), c.steps);
    engine::destroy(root);
    // Directors and the queue are separate objects from the root and could carry a running
    // tutorial into the next row, so they are removed as well. Two frames let the destruction
    // finish.
    for (TutorialDirector* d : engine::findObjectsOfType<TutorialDirector>()) engine::destroy(d->object());
    if (MetaQueue* q = MetaQueue::existing()) engine::destroy(q->object());
    stepFrames(2);
  }
}

TEST_F(StartupRatingTest, ASecondRegistrationIsRefusedAndALateOneNeverQueued) {
  engine::SceneObject& root = *engine::SceneObject::create("Startup");
  StartupMetaMediator& mediator = root.addComponent<StartupMetaMediator>();
  int runs = 0;
  // Each call builds a separate runner that counts itself and completes at once. The refusal below
  // therefore goes by the step id, not by the runner.
  auto counting = [&runs] { return std::make_shared<AsyncRunner>([&runs](std::function<void()> done) { ++runs; done(); }); };
  EXPECT_TRUE(mediator.registerStartup(StartupStepId::EnhancementGuide, counting()));
  EXPECT_FALSE(mediator.registerStartup(StartupStepId::EnhancementGuide, counting()));
  stepSeconds(1.1f);
  EXPECT_EQ(runs, 1);
  // The mediator still accepts a new id after its queue has run, so true here does not mean that
  // the step will run; the count stays at 1.
  EXPECT_TRUE(mediator.registerStartup(StartupStepId::TutorialPageHero, counting()));
  stepSeconds(2);
  EXPECT_EQ(runs, 1);
}

TEST_F(StartupRatingTest, TheBuildStepHoldsUntilTheNextEquipAndCompletesOnce) {
  StageProgressData::setReached(2);
  engine::SceneObject& root = *engine::SceneObject::create("Startup");
  MetaTutorialPageBuild& build = root.addComponent<MetaTutorialPageBuild>();
  // No mediator exists here: the flag is cleared before the first frame and the test starts the
  // runner by hand.
  build.registerOnAwake = false;
  step();
  int completed = 0;
  std::shared_ptr<AsyncRunner> runner = build.getRunner();
  runner->start([&] { ++completed; });
  // The tutorial is marked as done when it starts, while completion waits for the equip event.
  // These are two separate states, and a second equip must not complete the step again.
  EXPECT_TRUE(TutorialStepTracker::isDone(TutorialStep::PageBuild));
  stepSeconds(1);
  EXPECT_EQ(completed, 0);
  EventBus::triggerEvent(OnEquippedBuilding{});
  EventBus::triggerEvent(OnEquippedBuilding{});
  EXPECT_EQ(completed, 1);
  // Now done: the same step completes at once without showing anything.
  runner->start([&] { ++completed; });
  EXPECT_EQ(completed, 2);
}

TEST_F(StartupRatingTest, TheDailyQueuerWaitsForTheSecondSessionAndRemovesItselfWhenTheQueueEmpties) {
  for (int previous : {0, 1}) {
    SCOPED_TRACE(previous);
    setSessionCount(previous);
    engine::SceneObject& root = *engine::SceneObject::create("Startup");
    root.addComponent<StartupPopupQueuingMeta>();
    stepSeconds(0.6f);
    const bool available = TimedRewardScheduler::getRewardSnapshot(TimedRewardId::DailyLogin).availableCount > 0;
    PopupDailyReward* daily = engine::findObjectOfType<PopupDailyReward>();
    EXPECT_EQ(daily != nullptr, previous >= 1 && available);
    if (daily) daily->Close();
    stepSeconds(1);
    // The condition reduces to previous == 0: the component stays when 0 was stored and is gone
    // when 1 was stored, whether or not a reward was available.
    EXPECT_EQ(root.getComponent<StartupPopupQueuingMeta>() != nullptr, previous == 0 || !available ? previous == 0 : false);
    engine::destroy(root);
    stepFrames(2);
  }
}

TEST_F(StartupRatingTest, TheRatingQueuerAsksAfterAWinOncePerDay) {
  SessionRecorder::instance()->setLastGameResult(GameResult::Win);
  engine::SceneObject& root = *engine::SceneObject::create("Startup");
  root.addComponent<ShowingRatingMeta>();
  stepSeconds(0.6f);
  PopupRating* popup = engine::findObjectOfType<PopupRating>();
  ASSERT_NE(popup, nullptr);
  popup->Close();
  stepSeconds(1);
  EXPECT_EQ(engine::findObjectOfType<PopupRating>(), nullptr);  // destroyed on close
  EXPECT_FALSE(RatingHelper::alreadyRated());                   // closed without a button
  EXPECT_FALSE(RatingHelper::canRequestRating());               // asked today
  // The test has not changed the last result since the win, so the second queuer has to stay quiet
  // because of the day alone.
  engine::SceneObject& again = *engine::SceneObject::create("Startup2");
  again.addComponent<ShowingRatingMeta>();
  stepSeconds(0.6f);
  EXPECT_EQ(engine::findObjectOfType<PopupRating>(), nullptr);
}

TEST_F(StartupRatingTest, StarsLightUpToTheLastPressAndPickTheButton) {
  struct Case {
    int first, second, lit;
    bool rate;
  };
  // Stars are counted from 0 and the last press decides: index 4 lights 5, and index 1 after 4
  // goes back to 2. Input out of range is clamped, so 9 also lights 5. Five stars offer rating,
  // two offer feedback.
  for (const Case& c : {Case{2, 4, 5, true}, Case{4, 1, 2, false}, Case{-3, 9, 5, true}}) {
    SCOPED_TRACE(c.second);
    PopupRating* popup = rating();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(litStars(*popup), 0);
    EXPECT_TRUE(popup->textTapStar->object().activeSelf());
    popup->onTriggerStar(c.first);
    popup->onTriggerStar(c.second);
    EXPECT_EQ(litStars(*popup), c.lit);
    EXPECT_EQ(popup->ratedStars, c.lit);
    EXPECT_FALSE(popup->textTapStar->object().activeSelf());
    EXPECT_EQ(popup->textDoRate->object().activeSelf(), c.rate);
    EXPECT_EQ(popup->textDoFeedback->object().activeSelf(), !c.rate);
    EXPECT_EQ(popup->nodeButtonRate_Feedback->itemPositive->activeSelf(), c.rate);
    popup->Close();
    stepSeconds(1);
  }
}

TEST_F(StartupRatingTest, RateWithoutAStarToastsAndTheButtonsSaveTheRatedFlag) {
  engine::testing::UrlRecorder urls;
  urls.clear();
  PopupRating* popup = rating();
  ASSERT_NE(popup, nullptr);
  // A press without a star has to leave everything open: a toast, no rated flag, and a popup that
  // is still there a second later for the first case below to reuse.
  popup->onClickButtonRate();  // no star, no tracker
  EXPECT_EQ(canvas->toast->textMessage->text(), Texts::ratingNoStarToast);
  EXPECT_FALSE(RatingHelper::alreadyRated());
  stepSeconds(1);
  EXPECT_NE(engine::findObjectOfType<PopupRating>(), nullptr);

  struct Case {
    bool feedback;
    float reset;
  };
  for (const Case& c : {Case{false, PopupRating::rateResetSeconds}, Case{true, PopupRating::feedbackResetSeconds}}) {
    SCOPED_TRACE(c.feedback);
    // Clears the rated flag, which the previous case saved and which the check after the press
    // would otherwise find already set. The helper is then initialised again on the empty store.
    engine::Prefs::deleteAll();
    RatingHelper::init();
    engine::SceneObject& host = *engine::SceneObject::create("Pausing");
    host.addComponent<IngamePausingTracker>();
    step();
    // The first case takes over the popup left open above; by the second it is destroyed, so a new
    // one is shown.
    PopupRating* p = engine::findObjectOfType<PopupRating>();
    if (!p) p = rating();
    ASSERT_NE(p, nullptr);
    p->onTriggerStar(c.feedback ? 1 : 4);
    c.feedback ? p->onClickButtonSendFeedback() : p->onClickButtonRate();
    EXPECT_TRUE(RatingHelper::alreadyRated());
    EXPECT_EQ(IngamePausingTracker::instance()->pausingSource(), IngamePausingSource::Rating);
    // Brackets the reset time: still paused 0.1 seconds before it, released 0.1 seconds after it.
    stepSeconds(c.reset - 0.1f);
    EXPECT_EQ(IngamePausingTracker::instance()->pausingSource(), IngamePausingSource::Rating);
    stepSeconds(0.2f);
    EXPECT_EQ(IngamePausingTracker::instance()->pausingSource(), IngamePausingSource::None);
    stepSeconds(1);
    EXPECT_EQ(engine::findObjectOfType<PopupRating>(), nullptr);
    engine::destroy(host);
    step();
  }
  // The recorder spans both cases, so a single entry means that the feedback button opened its
  // address once and the rating button opened none.
  ASSERT_EQ(urls.opened().size(), 1u);
  EXPECT_EQ(urls.opened()[0], PopupRating::feedbackUrl());
  EXPECT_EQ(urls.opened()[0].rfind("mailto:", 0), 0u);
}

TEST_F(StartupRatingTest, TheRequestDayHoldsAcrossARestartAndFreesTheNextDay) {
  wallClock().set("2030-01-05 10:00:00");
  RatingHelper::init();
  ASSERT_TRUE(RatingHelper::canRequestRating());
  PopupRating* popup = rating();
  ASSERT_NE(popup, nullptr);
  popup->Close();
  stepSeconds(1);
  // Plays the part of a restart: the store is reopened and the helper initialised again, so the
  // answer has to come from saved data and not from memory.
  engine::Prefs::reopen();
  RatingHelper::init();
  EXPECT_FALSE(RatingHelper::canRequestRating());
  wallClock().set("2030-01-06 10:00:00");
  EXPECT_TRUE(RatingHelper::canRequestRating());
  wallClock().set("2030-02-05 10:00:00");
  EXPECT_FALSE(RatingHelper::canRequestRating());  // only the day of the month counts
}

}  // namespace
