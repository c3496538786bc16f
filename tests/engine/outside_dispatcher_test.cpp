/*
 * Checks when and where actions posted to the main thread run. Posts wait in a queue while no
 * frame is running, and a step drains it in its dispatch phase. Actions posted during that phase
 * or later in the frame wait for the next one. The tests note the frame and phase inside the
 * actions and compare them after stepping, so a step must follow the posts before results are
 * read.
 */
#include <gtest/gtest.h>

#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/Object.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace engine;
using DispatcherTest = engine::testing::Fixture;

struct Stamp {
  std::int64_t frame;
  Phase phase;
  bool operator==(const Stamp&) const = default;
};

// Four threads post 10,000 actions each; every action runs once, on the main thread, in the
// dispatch phase of the next frame, each thread's in its posting order.
TEST_F(DispatcherTest, ManyThreadsDeliverInPostingOrder) {
  constexpr int Threads = 4, Posts = 10000;
  std::vector<std::vector<int>> seen(Threads);
  int offMain = 0;
  // Counts the main thread too, so the posters are released together and really compete.
  std::latch go(Threads + 1);
  std::vector<std::thread> threads;
  for (int t = 0; t < Threads; ++t)
    threads.emplace_back([&, t] {
      go.arrive_and_wait();
      for (int i = 0; i < Posts; ++i)
        MainThread::post([&, t, i] {
          if (!MainThread::isMainThread() || engine().phase() != Phase::Dispatch) ++offMain;
          // Needs no lock: the actions run on the main thread, and the workers never touch the
          // vectors.
          seen[t].push_back(i);
        });
      EXPECT_FALSE(MainThread::isMainThread());
    });
  go.arrive_and_wait();
  // Joining first puts all 40,000 posts in the queue before the single step.
  for (auto& th : threads) th.join();
  EXPECT_TRUE(seen[0].empty());  // nothing runs between steps
  step();
  EXPECT_EQ(offMain, 0);
  for (int t = 0; t < Threads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(Posts));
    for (int i = 0; i < Posts; ++i) ASSERT_EQ(seen[t][i], i);
  }
  EXPECT_TRUE(MainThread::isMainThread());
}

struct Poster : Behaviour {
  std::vector<Stamp>* stamps;
  std::function<void()> onUpdate;

 protected:
  void update() override {
    if (onUpdate) onUpdate();
  }
};

TEST_F(DispatcherTest, TimingAndNesting) {
  // Hides the fixture's log() within this test.
  std::vector<std::pair<std::string, Stamp>> log;
  auto stamp = [&](std::string what) { log.push_back({std::move(what), {engine().frameCount(), engine().phase()}}); };
  step();  // frame 1
  MainThread::post([&] {
    stamp("between steps");
    MainThread::post([&] { stamp("nested"); });
  });
  auto obj = SceneObject::create("poster");
  auto& p = obj->addComponent<Poster>();
  p.onUpdate = [&] {
    // Limited to frame 2, or each later update would post again. By then that frame's dispatch is
    // over and the nested action is already queued, so this one runs after it in frame 3.
    if (engine().frameCount() == 2) MainThread::post([&] { stamp("from update"); });
  };
  step();  // frame 2
  step();  // frame 3
  step();  // frame 4
  std::vector<std::pair<std::string, Stamp>> want{{"between steps", {2, Phase::Dispatch}},
                                                  {"nested", {3, Phase::Dispatch}},
                                                  {"from update", {3, Phase::Dispatch}}};
  EXPECT_EQ(log, want);
}

TEST_F(DispatcherTest, ThrowingActionIsContainedAndPostsAfterShutdownDrop) {
  int ran = 0;
  MainThread::post([] { throw std::runtime_error("boom"); });
  MainThread::post([&] { ++ran; });
  step();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(log().expect(LogLevel::Exception, "boom"), 1);

  // One action is still queued at shutdown and one is posted after it. Both are dropped: nothing
  // stays pending and ran keeps its 1.
  MainThread::post([&] { ++ran; });
  engine().shutdown();
  MainThread::post([&] { ++ran; });
  EXPECT_EQ(detail::pendingPosts(), 0u);
  EXPECT_EQ(ran, 1);
}

}  // namespace
