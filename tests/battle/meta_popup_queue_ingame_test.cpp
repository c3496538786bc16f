// The in-battle popup queue: one step at a time, the Queue holder taken only by steps with
// pausing and released only by their popup's close, skipped steps, and clean.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BattleController.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "battle/BattleSession.h"
#include "battle/support/BattleFixture.h"
#include "battle/support/TraceCapture.h"
#include "core/BattleEvents.h"
#include "engine/ui/Animator.h"
#include "ui/CanvasGlobal.h"
#include "ui/Popup.h"
#include "ui/PopupTemplate.h"

namespace {

using namespace game;
using game::testing::BattleFixture;
using game::testing::Heard;
using game::testing::TraceCapture;

// Both ids open the same class, Popup, so the id alone tells the two apart in the canvas's cache.
constexpr std::string_view first = "QueueTestFirst";
constexpr std::string_view second = "QueueTestSecond";

// Fixture with a started battle and two plain popups to queue. Tests enqueue openers, close popups
// by hand and step frames, then read the result from what is shown, who holds the pause and how
// many steps remain.
class MetaPopupQueueIngameTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // Clearing the animator's controller keeps the popups free of animation assets. Closing still
    // takes some frames, which several tests depend on.
    for (std::string_view id : {first, second})
      PopupTemplate::registerPopup<Popup>(id, [](Popup& p) { p.getComponent<engine::Animator>()->setController(nullptr); });
    controller = &startBattle();
    queue = MetaPopupQueueIngame::instance();
  }
  // Returns an opener and shows nothing itself; the popup appears when the queue calls it. The id
  // is captured as a view, which is fine for the constants above but would dangle for a temporary
  // string.
  static MetaPopupQueueIngame::Invoker open(std::string_view id) {
    return [id] { return CanvasGlobal::instance()->showPopup<Popup>(id); };
  }
  static bool shown(std::string_view id) { return CanvasGlobal::instance()->isAlreadyShown<Popup>(id); }
  // The popup must have been shown before, since the cache entry is used without a check. Close
  // only starts the closing, so frames are stepped until the popup is gone or the limit of 30 is
  // reached.
  void close(std::string_view id) {
    CanvasGlobal::instance()->GOCache().find(id)->second->getComponent<Popup>()->Close();
    stepUntil([&] { return !shown(id); }, 30);
  }

  // Gives null for an id that is not in the cache or whose entry is empty. The pointer is not
  // owned.
  static Popup* popup(std::string_view id) {
    auto found = CanvasGlobal::instance()->GOCache().find(id);
    return found == CanvasGlobal::instance()->GOCache().end() || !found->second ? nullptr
                                                                                 : found->second->getComponent<Popup>();
  }
  // The getter returns a callable, hence the second pair of brackets that reads the time.
  static float battleTime() { return BattleSession::timeGetter()(); }

  BattleController* controller = nullptr;
  MetaPopupQueueIngame* queue = nullptr;
};

TEST_F(MetaPopupQueueIngameTest, StepsRunInTurnAndOnlyPausingStepsHoldTheBattle) {
  queue->enqueue(open(first), false);
  queue->enqueue(open(second), true);
  EXPECT_TRUE(shown(first));
  EXPECT_FALSE(shown(second)) << "one at a time";
  EXPECT_FALSE(controller->isPaused()) << "a step without pausing takes nothing";

  // With another holder in place, a non-pausing step that wrongly released something on close
  // would show up. The second step then adds the Queue holder beside Settings.
  controller->pause(PauseHolder::Settings);
  close(first);
  EXPECT_TRUE(controller->isPausedBy(PauseHolder::Settings)) << "and releases nothing";
  EXPECT_TRUE(shown(second));
  EXPECT_TRUE(controller->isPausedBy(PauseHolder::Queue));

  // Settings lets go first, so the Queue holder is the only one left and closing the second popup
  // must end the pause.
  controller->resume(PauseHolder::Settings);
  close(second);
  EXPECT_FALSE(controller->isPaused());
  EXPECT_EQ(queue->count(), 0);
}

TEST_F(MetaPopupQueueIngameTest, ARefusedOrMissingPopupIsSkipped) {
  queue->enqueue(open(first), true, [] { return false; });
  EXPECT_FALSE(shown(first)) << "the showing condition refused";
  {
    // Counts pause events while in scope. A holder taken and released at once would leave the
    // battle unpaused at the end, so only the event count can rule it out.
    Heard<OnGameplayPauseEvent> pauses;
    queue->enqueue([] { return engine::Ref<Popup>(); }, true);
    log().expect(engine::LogLevel::Warning, "opened no popup");
    EXPECT_EQ(pauses.count, 0) << "a step without a popup takes no holder at all";
    EXPECT_EQ(queue->count(), 0) << "and completes at once";
  }
  queue->enqueue(open(second), true);
  EXPECT_TRUE(shown(second)) << "the queue went on";
}

TEST_F(MetaPopupQueueIngameTest, CleanClosesTheCurrentPopupAndDropsTheRest) {
  queue->enqueue(open(first), true);
  queue->enqueue(open(second), true);
  queue->clean();
  stepUntil([&] { return !shown(first); }, 30);
  EXPECT_FALSE(controller->isPaused()) << "the closed step released its pause";
  // Extra frames give a wrongly kept step time to open before the check.
  for (int frame = 0; frame < 10; ++frame) step();
  EXPECT_FALSE(shown(second)) << "dropped";

  queue->enqueue(open(second), false);
  EXPECT_TRUE(shown(second)) << "a step after clean starts at once";
}

TEST_F(MetaPopupQueueIngameTest, TwoPausingStepsHandOverInsideTheCloseWithTheClockStopped) {
  stepSeconds(1.1f);  // the battle clock runs from 1 s after the start
  // If the clock still stood at 0, the later check that it did not move would pass without proving
  // anything.
  ASSERT_GT(battleTime(), 0);
  bool firstStillUpWhenSecondOpened = false;
  queue->enqueue(open(first), true);
  // Captures the local flag by reference; the opener runs in the frame loop below, while the flag
  // is still alive. It looks at the first popup at the very moment the second is opened.
  queue->enqueue(
      [&] {
        Popup* closing = popup(first);
        firstStillUpWhenSecondOpened = closing && closing->object().activeInHierarchy();
        return CanvasGlobal::instance()->showPopup<Popup>(second);
      },
      true);
  ASSERT_TRUE(shown(first));
  EXPECT_FALSE(shown(second));
  const float stoppedAt = battleTime();
  // Starts listening after the first step has paused, so the count of 2 covers the hand-over
  // alone: one resume, then one pause.
  Heard<OnGameplayPauseEvent> pauses;
  // Closes directly and not through the helper, because the pause must be checked after each
  // single frame.
  popup(first)->Close();
  for (int frame = 0; frame < 30 && !shown(second); ++frame) {
    step();
    EXPECT_TRUE(controller->isPaused()) << "frame " << frame;
  }
  ASSERT_TRUE(shown(second));
  EXPECT_TRUE(firstStillUpWhenSecondOpened) << "opened inside the first's close sequence, before it hides";
  EXPECT_EQ(pauses.count, 2) << "resumed and paused again in one call";
  EXPECT_TRUE(pauses.last.isPause);
  stepFrames(10);
  EXPECT_FLOAT_EQ(battleTime(), stoppedAt) << "no battle frame ran across the hand-over";
  close(second);
  EXPECT_FALSE(controller->isPaused());
  step();
  step();
  EXPECT_GT(battleTime(), stoppedAt);
}

// The answer is true when the step is queued and false when its turn comes. A queue that asked too
// early would show the second popup.
TEST_F(MetaPopupQueueIngameTest, APredicateIsAskedWhenItsTurnComes) {
  bool allow = true;
  queue->enqueue(open(first), true);
  queue->enqueue(open(second), true, [&] { return allow; });
  allow = false;  // refused by the time the first closes
  close(first);
  EXPECT_FALSE(shown(second));
  EXPECT_FALSE(controller->isPaused());
  EXPECT_EQ(queue->count(), 0);
}

TEST_F(MetaPopupQueueIngameTest, CleanWithNothingOpenOnlyEmptiesTheQueue) {
  // The step ignores its completion callback and so stays current. It has no popup that clean
  // could close.
  queue->enqueue(std::make_shared<AsyncRunner>([](std::function<void()>) {}));  // never completes
  queue->enqueue(open(first), true);
  // The running step counts too: one running and one waiting make 2.
  EXPECT_EQ(queue->count(), 2);
  queue->clean();
  EXPECT_EQ(queue->count(), 0);
  stepFrames(5);
  EXPECT_FALSE(shown(first));
  EXPECT_FALSE(controller->isPaused());
}

TEST_F(MetaPopupQueueIngameTest, AStepAddedWhileTheCleanedPopupClosesIsNotEndedByItsLateClose) {
  queue->enqueue(open(first), true);
  queue->clean();
  // The case exists only while the cleaned popup is still on its way out, so the test stops here
  // if it has already closed.
  ASSERT_TRUE(popup(first)->isAnimating()) << "still closing";
  queue->enqueue(open(second), true);
  // Queues the same id as the popup that is closing, so the old popup's close could be mistaken
  // for this step's.
  queue->enqueue(open(first), false);
  EXPECT_TRUE(shown(second)) << "starts at once";
  // The second popup is still open, so the queued first step cannot start yet; what disappears
  // here is the cleaned popup.
  stepUntil([&] { return !shown(first); }, 30);
  EXPECT_TRUE(shown(second)) << "the cleaned popup's late close ends nothing of the new step";
  EXPECT_TRUE(controller->isPausedBy(PauseHolder::Queue)) << "the new step's hold stands";
  EXPECT_EQ(queue->count(), 2);
  close(second);
  EXPECT_TRUE(shown(first)) << "the next step follows the new one";
}

TEST_F(MetaPopupQueueIngameTest, StepsLeaveTraceLines) {
  TraceCapture trace("queue_steps");
  // This raw step calls done inside its own start, so it leaves both a started and a done line.
  queue->enqueue(std::make_shared<AsyncRunner>([](std::function<void()> done) { done(); }));
  queue->enqueue(open(first), true);
  close(first);
  // With the End holder taken, the next step is dropped and not started.
  controller->pause(PauseHolder::End);
  queue->enqueue(open(second), false);
  const std::string text = trace.close();
  struct Row {
    std::string_view state, kind, pausing;
    int lines;
  };
  // Each row names one expected combination of state, kind and pausing flag. The count must match
  // exactly, so a repeated line fails as a missing one does.
  for (const Row& row : {Row{"started", "raw", "false", 1}, Row{"done", "raw", "false", 1},
                         Row{"started", "popup", "true", 1}, Row{"done", "popup", "true", 1},
                         Row{"dropped", "popup", "false", 1}}) {
    const std::string state = "\"state\":\"" + std::string(row.state) + "\"";
    const std::string kind = "\"step\":\"" + std::string(row.kind) + "\"";
    const std::string pausing = "\"pausing\":" + std::string(row.pausing);
    EXPECT_EQ(TraceCapture::count(text, {"queue.step", state, kind, pausing}), row.lines) << row.state << " " << row.kind;
  }
  EXPECT_FALSE(shown(second)) << "dropped while ending";
}

}  // namespace
