// The tutorial director frame by frame on unscaled time, and the step tracker's done flags.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "battle/Register.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "meta/MetaFixture.h"
#include "meta/TutorialDirector.h"
#include "meta/TutorialItem.h"
#include "meta/TutorialStep.h"
#include "meta/TutorialStepTracker.h"
#include "meta/TutorialTemplate.h"
#include "meta/support/GrantChecks.h"

namespace {

using namespace game;

// Overrides the three step hooks to write down their calls, so a test can check their order and
// their step numbers and not just the final state.
class CountingDirector : public TutorialDirector {
 public:
  std::vector<std::string> hooks;

 protected:
  void onBeforeShowStep(int index) override { hooks.push_back("before" + std::to_string(index)); }
  void onStepShowing(int index) override { hooks.push_back("showing" + std::to_string(index)); }
  void onStepHidden(int index) override { hooks.push_back("hidden" + std::to_string(index)); }
};

class TutorialDirectorTest : public metatest::MetaFixture {
 protected:
  void TearDown() override {
    // The time scale is global and one test sets it to 0. Without this reset the value would carry
    // over into the next test.
    engine::Time::setTimeScale(1);
    MetaFixture::TearDown();
  }
  /// A director of steps lines, not started yet; it starts on the next frame.
  CountingDirector& build(std::vector<std::string_view> lines) {
    // Moved into a member first, so the list handed to buildSteps lives as long as the fixture and
    // not just for this call. The entries are views, so the text behind them has to stay alive
    // too; the tests pass literals.
    lines_ = std::move(lines);
    engine::SceneObject& root = engine::ui::fill(*CanvasGlobal::instanceTransform(), "Tutorial").object();
    TutorialTemplate::buildSteps<CountingDirector>(root, lines_);
    CountingDirector* d = root.getComponent<CountingDirector>();
    // The tests use this handle to see the end of a tutorial: it turns false once the director has
    // been destroyed.
    director = engine::Ref<CountingDirector>(*d);
    d->onTutEndedOrSkipped = [this] { ++ended; };
    return *d;
  }
  // The index is not checked, so it must be below the number of lines given to build().
  TutorialItem& panel(int i) { return *director->tutorialItems[static_cast<std::size_t>(i)].get(); }
  bool shown(int i) { return panel(i).object().activeSelf(); }
  float alpha(int i) { return panel(i).canvasGroup->alpha(); }

  engine::Ref<CountingDirector> director;
  int ended = 0;
  std::vector<std::string_view> lines_;
};

// Follows one step through its whole life. A tap 0.5 s after the start is dropped, one at 0.8 s is
// taken, and the director is gone between 0.45 s and 0.55 s after that.
TEST_F(TutorialDirectorTest, OneStepDropsEarlyTapsThenEndsOnceHalfASecondAfterTheTap) {
  build({"only"});
  step();  // starts: step 0 shows at once and fades in over 0.3 s
  ASSERT_TRUE(director);
  EXPECT_TRUE(shown(0));
  EXPECT_EQ(director->hooks, (std::vector<std::string>{"before0", "showing0"}));
  stepSeconds(0.5f);
  // The fade is complete, yet the tap below is still dropped: the 0.7 s lock is longer than the
  // 0.3 s fade.
  EXPECT_FLOAT_EQ(alpha(0), 1);
  director->checkToShowNextTut();  // within 0.7 s: dropped
  EXPECT_EQ(director->hooks.size(), 2u);
  stepSeconds(0.3f);
  director->checkToShowNextTut();
  // The hidden hook runs inside the call that takes the tap, not when the panel has finished
  // closing.
  EXPECT_EQ(director->hooks.back(), "hidden0");
  director->checkToShowNextTut();  // closing: dropped
  stepSeconds(0.45f);
  EXPECT_TRUE(director);
  EXPECT_EQ(ended, 0);
  stepSeconds(0.1f);
  EXPECT_FALSE(director);
  EXPECT_EQ(ended, 1);
  // A further second shows that the end action does not run again later.
  stepSeconds(1);
  EXPECT_EQ(ended, 1);
}

TEST_F(TutorialDirectorTest, StepsDelayAndFadeOnUnscaledTimeWhateverTheTimeScale) {
  // A scale of 0 is the telling case: on scaled time the 0.5 s delay would never run out.
  for (float scale : {1.f, 0.f}) {
    SCOPED_TRACE(scale);
    engine::Time::setTimeScale(scale);
    build({"a", "b"});
    // Works after build() because the director starts on the next frame and reads the delay then.
    panel(0).delay = 0.5f;
    step();
    EXPECT_FALSE(shown(0));
    stepSeconds(0.4f);
    EXPECT_FALSE(shown(0));
    // 0.6 s in all, past the delay of 0.5 s but still inside the 0.3 s fade, hence shown and busy.
    stepSeconds(0.2f);
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(director->isBusy);  // fading in: taps are dropped
    stepSeconds(0.35f);
    EXPECT_FLOAT_EQ(alpha(0), 1);
    EXPECT_FALSE(director->isBusy);
    // The old tutorial has to be gone before the next round builds another, and the step below
    // lets the destruction take effect.
    engine::destroy(director->object());
    step();
  }
}

TEST_F(TutorialDirectorTest, APauseSerieStepStaysThroughTapsUntilTheOwnerAdvancesIt) {
  build({"a", "b"});
  panel(0).pauseSerie = true;
  step();
  stepSeconds(1);
  // The touch area is off for a pauseSerie step: taps never reach the director.
  EXPECT_FALSE(director->touchReceiver->image->raycastTarget());
  for (int i = 0; i < 3; ++i) {
    // Stands in for a finger: it reaches the director only if the touch area would receive it. As
    // the area is off, no call is made in these three rounds.
    if (director->touchReceiver->image->raycastTarget()) director->checkToShowNextTut();
    stepSeconds(0.2f);
  }
  EXPECT_EQ(director->currentIndex, 0);
  // Starts at -1 because 0 is a real step index and would hide a callback that never came.
  int completed = -1;
  director->onCompleteAStep = [&](int index) { completed = index; };
  director->checkToShowNextTut();  // the owner
  EXPECT_EQ(completed, 0);
  // The index moves on within the call, while the panel of step 1 is still hidden.
  EXPECT_EQ(director->currentIndex, 1);
  // The next step appears after the old one has faded out.
  stepSeconds(0.25f);
  // 0.25 s is inside the fade-out of the old step; 0.1 s more takes it past the end.
  EXPECT_FALSE(shown(1));
  stepSeconds(0.1f);
  EXPECT_TRUE(shown(1));
  EXPECT_TRUE(director->touchReceiver->image->raycastTarget());
}

TEST_F(TutorialDirectorTest, AfterAnInstantFadeOutTheNextStepAppearsAtOnceIgnoringItsDelay) {
  build({"a", "b"});
  panel(0).instantFadeOut = true;
  // Long enough that the step could not appear within this test if its delay counted.
  panel(1).delay = 5;
  step();
  stepSeconds(1);
  director->checkToShowNextTut();
  // No frame has run since the tap, so the call itself shows the step.
  EXPECT_TRUE(shown(1));
  EXPECT_FALSE(director->isBusy);
  step();
  EXPECT_FALSE(shown(0));
}

TEST_F(TutorialDirectorTest, SkipOnTheLastStepThenATapDuringTheCloseEndsOnce) {
  build({"a", "b"});
  step();
  stepSeconds(1);
  director->checkToShowNextTut();
  stepSeconds(1);
  ASSERT_EQ(director->currentIndex, 1);
  int completed = 0;
  // Attached after step 0 was completed, so the count concerns the last step alone.
  director->onCompleteAStep = [&](int) { ++completed; };
  panel(1).buttonSkip->onClick().invoke();
  EXPECT_TRUE(director->skipped());
  // 0.2 s lies inside the half second of closing, when both a tap and a second skip must be
  // without effect.
  stepSeconds(0.2f);
  director->checkToShowNextTut();
  panel(1).buttonSkip->onClick().invoke();
  stepSeconds(1);
  EXPECT_FALSE(director);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(completed, 0);  // a skip completes no step
}

TEST_F(TutorialDirectorTest, CheckToShowMarksDoneAtOnceAndASecondAskRunsTheEndAction) {
  // With no delay the tutorial is shown inside the call, with 0.5 s only some frames later. The
  // done flag has to be set at once in both cases.
  for (float delay : {0.f, 0.5f}) {
    SCOPED_TRACE(delay);
    // The first round leaves the step marked done; without this the second round would be refused.
    engine::Prefs::deleteKey(TutorialStepTracker::doneKey(TutorialStep::PageHero));
    int ends = 0;
    engine::Ref<TutorialDirector> shownDirector;
    EXPECT_TRUE(TutorialStepTracker::checkToShow(
        TutorialStep::PageHero, delay, nullptr, [&](TutorialDirector& d) { shownDirector = engine::Ref<TutorialDirector>(d); },
        [&] { ++ends; }));
    EXPECT_TRUE(TutorialStepTracker::isDone(TutorialStep::PageHero));
    EXPECT_EQ(bool(shownDirector), delay <= 0);
    EXPECT_FALSE(TutorialStepTracker::checkToShow(TutorialStep::PageHero, delay, nullptr, nullptr, [&] { ++ends; }));
    // This one end comes from the refused ask. The tutorial of the first ask has not ended yet and
    // adds its own further down, which makes 2.
    EXPECT_EQ(ends, 1);
    stepSeconds(delay + 0.1f);
    ASSERT_TRUE(shownDirector);
    shownDirector->skipTutorial();
    stepSeconds(1);
    EXPECT_EQ(ends, 2);
  }
}

TEST_F(TutorialDirectorTest, EveryShownStepHasATemplateWhoseRootCarriesADirector) {
  // A missing one would hold the start-up queue for good.
  registerBattle();
  // The list is kept by hand: a further step with a tutorial is covered only once it is added
  // here.
  for (TutorialStep step : {TutorialStep::Gameplay, TutorialStep::PageBuild, TutorialStep::PageRelic, TutorialStep::PageHero,
                            TutorialStep::CraftBuilding, TutorialStep::ApplyCrafting}) {
    SCOPED_TRACE(engine::enumName(step));
    EXPECT_TRUE(engine::Resources::loadTemplate<TutorialDirector>(TutorialStepTracker::templatePath(step)));
  }
}

TEST_F(TutorialDirectorTest, AKillRightAfterATutorialIsShownKeepsItDone) {
  metatest::KillPath kill;
  kill.setUp = [] { metatest::registerMetaWorld(); };
  kill.tap = [] { TutorialStepTracker::checkToShow(TutorialStep::PageRelic, 0); };
  // Turns the flag into a word that can be held against the expected text.
  kill.stores = [] { return std::string(TutorialStepTracker::isDone(TutorialStep::PageRelic) ? "done" : "not done"); };
  kill.expected = "done";
  metatest::expectGrantSurvivesKill(config(), kill);
  // Found done after the restart: not shown again, the caller goes on at once.
  TutorialStepTracker::setDone(TutorialStep::PageRelic);
  int ends = 0;
  // The refusal runs the end action inside the call, so no frame is needed before the count is
  // read.
  EXPECT_FALSE(TutorialStepTracker::checkToShow(TutorialStep::PageRelic, 0, nullptr, nullptr, [&] { ++ends; }));
  EXPECT_EQ(ends, 1);
}

}  // namespace
