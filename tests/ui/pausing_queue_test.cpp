// The in-game pause source and the lobby's popup queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AsyncRunner.h"
#include "engine/testing/AppEvents.h"
#include "engine/testing/Fixture.h"
#include "ui/IngamePausingTracker.h"
#include "ui/MetaQueue.h"

namespace {

using game::IngamePausingSource;
using game::IngamePausingTracker;

class PausingTest : public engine::testing::Fixture {
 protected:
  // The step matters to the tests below: the static instance is filled in only when the tracker
  // has had its first frame.
  void SetUp() override {
    Fixture::SetUp();
    tracker = engine::Ref<IngamePausingTracker>(
        engine::SceneObject::create("Tracker")->addComponent<IngamePausingTracker>());
    EXPECT_FALSE(IngamePausingTracker::instance()) << "set on the tracker's first frame";
    step();
    EXPECT_EQ(IngamePausingTracker::instance(), tracker);
  }
  IngamePausingSource source() const { return tracker->pausingSource(); }
  engine::Ref<IngamePausingTracker> tracker;
};

// The source has to outlast the resume itself, so that code reacting to the return can still ask
// why the game was paused. It survives the first frame and is cleared on the second.
TEST_F(PausingTest, AResumeClearsTheSourceOneFrameLater) {
  tracker->setPausingSource(IngamePausingSource::Ad, 0);
  app().pause();
  stepFrames(3);
  EXPECT_EQ(source(), IngamePausingSource::Ad) << "going into the pause changes nothing";
  EXPECT_TRUE(tracker->isPausedByIngameSource());
  app().resume();
  step();
  EXPECT_EQ(source(), IngamePausingSource::Ad);
  step();
  EXPECT_EQ(source(), IngamePausingSource::None);
}

// The second argument is the delay before an automatic reset, and 0 starts none. Rating would be
// cleared after 1 s; Ad replaces it at 0.5 s and must still be there 2 s later.
TEST_F(PausingTest, ANewSourceCancelsTheEarlierReset) {
  tracker->setPausingSource(IngamePausingSource::Rating, 1);
  stepFrames(30);
  tracker->setPausingSource(IngamePausingSource::Ad, 0);
  stepFrames(120);
  EXPECT_EQ(source(), IngamePausingSource::Ad);

  tracker->resetPausingSourceDelayed(0.5f);
  // 0.5 s is 30 frames, so the source must hold through frame 29 and clear on the next.
  stepFrames(29);
  EXPECT_EQ(source(), IngamePausingSource::Ad);
  step();
  EXPECT_EQ(source(), IngamePausingSource::None);

  // With no source recorded, a delayed reset starts nothing: a later source stays.
  tracker->resetPausingSourceDelayed(0.1f);
  tracker->setPausingSource(IngamePausingSource::Sharing, 0);
  // 60 frames are well past the 0.1 s delay, so a reset that had been started would have cleared
  // Sharing.
  stepFrames(60);
  EXPECT_EQ(source(), IngamePausingSource::Sharing);
  tracker->resetPausingSource();
  EXPECT_FALSE(tracker->isPausedByIngameSource());
}

TEST_F(PausingTest, TheInstanceReadsEmptyOnceItsTrackerIsGone) {
  engine::destroy(tracker->object());
  // Destruction is deferred, so a frame has to pass before the instance reads empty.
  step();
  EXPECT_FALSE(IngamePausingTracker::instance());
}

class MetaQueueTest : public engine::testing::Fixture {};

// A delayed step is not part of the queue until its time is up: it does not count as a runner, and
// destroying the queue object drops it.
TEST_F(MetaQueueTest, DelayedStepsJoinLaterAndDieWithTheQueue) {
  game::MetaQueue* queue = game::MetaQueue::instance();
  std::vector<int> started;
  std::function<void()> finish;
  auto stepOf = [&](int n) {
    // Keeps the runner's completion callback in `finish` without calling it, so the test decides
    // when the step ends and can check the queue while it is still running.
    return std::make_shared<game::AsyncRunner>([&, n](std::function<void()> done) {
      started.push_back(n);
      finish = done;
    });
  };
  int completions = 0;
  queue->enqueue(0.5f, stepOf(1));
  queue->setOnComplete([&] { ++completions; });
  EXPECT_FALSE(queue->hasAnyRunner());
  stepFrames(29);
  EXPECT_TRUE(started.empty());
  step();
  EXPECT_EQ(started, std::vector<int>{1});
  EXPECT_TRUE(queue->hasAnyRunner());
  finish();
  // The callback fires when the last runner reports that it is done, which leaves the queue empty.
  EXPECT_EQ(completions, 1);
  finish();  // the one-time callback does not run again
  EXPECT_EQ(completions, 1);

  queue->enqueue(0.5f, stepOf(2));
  engine::destroy(queue->object());
  // Twice the 0.5 s delay, so step 2 would have started by now if its timer had outlived the
  // queue.
  stepFrames(60);
  EXPECT_EQ(started, std::vector<int>{1}) << "lost with the queue object";
}

}  // namespace
