// The in-battle popup queue: one step at a time, the Queue holder taken only by steps with
// pausing and released only by their popup's close, skipped steps, and clean.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BattleController.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "battle/support/BattleFixture.h"
#include "engine/ui/Animator.h"
#include "ui/CanvasGlobal.h"
#include "ui/Popup.h"
#include "ui/PopupTemplate.h"

namespace {

using namespace game;
using game::testing::BattleFixture;

constexpr std::string_view first = "QueueTestFirst";
constexpr std::string_view second = "QueueTestSecond";

class MetaPopupQueueIngameTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    for (std::string_view id : {first, second})
      PopupTemplate::registerPopup<Popup>(id, [](Popup& p) { p.getComponent<engine::Animator>()->setController(nullptr); });
    controller = &startBattle();
    queue = MetaPopupQueueIngame::instance();
  }
  static MetaPopupQueueIngame::Invoker open(std::string_view id) {
    return [id] { return CanvasGlobal::instance()->showPopup<Popup>(id); };
  }
  static bool shown(std::string_view id) { return CanvasGlobal::instance()->isAlreadyShown<Popup>(id); }
  void close(std::string_view id) {
    CanvasGlobal::instance()->GOCache().find(id)->second->getComponent<Popup>()->Close();
    stepUntil([&] { return !shown(id); }, 30);
  }

  BattleController* controller = nullptr;
  MetaPopupQueueIngame* queue = nullptr;
};

TEST_F(MetaPopupQueueIngameTest, StepsRunInTurnAndOnlyPausingStepsHoldTheBattle) {
  queue->enqueue(open(first), false);
  queue->enqueue(open(second), true);
  EXPECT_TRUE(shown(first));
  EXPECT_FALSE(shown(second)) << "one at a time";
  EXPECT_FALSE(controller->isPaused()) << "a step without pausing takes nothing";

  controller->pause(PauseHolder::Settings);
  close(first);
  EXPECT_TRUE(controller->isPausedBy(PauseHolder::Settings)) << "and releases nothing";
  EXPECT_TRUE(shown(second));
  EXPECT_TRUE(controller->isPausedBy(PauseHolder::Queue));

  controller->resume(PauseHolder::Settings);
  close(second);
  EXPECT_FALSE(controller->isPaused());
  EXPECT_EQ(queue->count(), 0);
}

TEST_F(MetaPopupQueueIngameTest, ARefusedOrMissingPopupIsSkipped) {
  queue->enqueue(open(first), true, [] { return false; });
  EXPECT_FALSE(shown(first)) << "the showing condition refused";
  queue->enqueue([] { return engine::Ref<Popup>(); }, true);
  log().expect(engine::LogLevel::Warning, "opened no popup");
  EXPECT_FALSE(controller->isPaused()) << "a step without a popup releases its pause at once";
  queue->enqueue(open(second), true);
  EXPECT_TRUE(shown(second)) << "the queue went on";
}

TEST_F(MetaPopupQueueIngameTest, CleanClosesTheCurrentPopupAndDropsTheRest) {
  queue->enqueue(open(first), true);
  queue->enqueue(open(second), true);
  queue->clean();
  stepUntil([&] { return !shown(first); }, 30);
  EXPECT_FALSE(controller->isPaused()) << "the closed step released its pause";
  for (int frame = 0; frame < 10; ++frame) step();
  EXPECT_FALSE(shown(second)) << "dropped";

  queue->enqueue(open(second), false);
  EXPECT_TRUE(shown(second)) << "a step after clean starts at once";
}

}  // namespace
