// The gameplay tutorial: which steps hold the battle (by the Tutorial holder, so a popup of the
// in-battle queue closing under a step does not let the battle run), the logs step moving on by
// itself, the popup after step 3, a skip at step 0, and no tutorial on a second battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/Register.h"
#include "battle/Texts.h"
#include "battle/TutorialGameplay.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "battle/support/BattleFixture.h"
#include "core/InitScript.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/TouchDownOneTime.h"
#include "meta/TutorialStepTracker.h"
#include "ui/CanvasGlobal.h"
#include "ui/Popup.h"
#include "ui/PopupTemplate.h"

namespace {

using namespace game;

constexpr float dt = 0.05f;
constexpr int stepCount = 5;
constexpr std::string_view levelUp = "LevelUpTest";

void withoutAnimation(Popup& p) { p.getComponent<engine::Animator>()->setController(nullptr); }

class TutorialGameplayTest : public game::testing::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    InitScript::overrideStartupTable({});  // the delayed showing runs on the start-up host
    registerBattle();  // the tutorial's own template and the popup after its building step
    PopupTemplate::registerPopup<Popup>(levelUp, withoutAnimation);
    controller = &startBattle();
    screen = &engine::ui::canvas("BattleScreen");
  }
  /// The tutorial as the battle screen asks for it; false when it was not shown.
  bool show(int* ended = nullptr) {
    const bool shown = TutorialStepTracker::checkToShow(TutorialStep::Gameplay, 0, screen, nullptr, [ended] {
      if (ended) ++*ended;
    });
    step(dt);  // the director starts
    director = engine::Ref<TutorialGameplay>();
    if (TutorialGameplay* d = engine::findObjectOfType<TutorialGameplay>()) director = engine::Ref<TutorialGameplay>(*d);
    return shown;
  }
  /// Frames until the step on screen has faded in and taps count, then a tap.
  void tap() {
    stepUntil([&] { return !director->isBusy && engine::Time::time() - director->startTime > 0.7; }, 100, dt);
    director->checkToShowNextTut();
  }
  /// Frames until step index is on screen (faded in).
  void waitForStep(int index) {
    ASSERT_TRUE(stepUntil([&] { return director && director->currentIndex == index && !director->isBusy; }, 100, dt))
        << "step " << index;
  }
  static bool popupShown(std::string_view id) { return CanvasGlobal::instance()->isAlreadyShown<Popup>(id); }
  static void closePopup(std::string_view id) {
    CanvasGlobal::instance()->GOCache().find(id)->second->getComponent<Popup>()->Close();
  }
  void openAndCloseALevelUp() {
    MetaPopupQueueIngame::instance()->enqueue([] { return CanvasGlobal::instance()->showPopup<Popup>(levelUp); }, true);
    EXPECT_TRUE(controller->isPausedBy(PauseHolder::Queue));
    closePopup(levelUp);
    stepUntil([] { return !popupShown(levelUp); }, 30, dt);
    EXPECT_FALSE(controller->isPausedBy(PauseHolder::Queue));
  }

  BattleController* controller = nullptr;
  engine::RectTransform* screen = nullptr;
  engine::Ref<TutorialGameplay> director;
};

TEST_F(TutorialGameplayTest, EachStepHoldsOrLetsTheBattleRunAndAQueuedPopupNeverLetsItRun) {
  int ended = 0;
  ASSERT_TRUE(show(&ended));
  ASSERT_TRUE(director);
  // Whether the battle is paused while each step is on screen.
  const bool pausedAt[stepCount] = {true, true, false, true, true};
  for (int i = 0; i < stepCount; ++i) {
    waitForStep(i);
    EXPECT_EQ(controller->isPaused(), pausedAt[i]) << "step " << i;
    if (i == 1 || i == 3) {
      openAndCloseALevelUp();
      EXPECT_TRUE(controller->isPausedBy(PauseHolder::Tutorial)) << "step " << i << " still holds the battle";
    }
    if (i == 2) {
      stepFrames(60, dt);
      EXPECT_EQ(director->currentIndex, 2) << "no log yet: the battle runs and the step stays";
      player->currencyLogRounded = 1;
      step(dt);
      EXPECT_EQ(director->currentIndex, 3) << "the first log moves the tutorial on";
      continue;
    }
    if (i == 4) {
      EXPECT_TRUE(popupShown(Texts::tutorialGameplayPopupId)) << "opened when step 3 was hidden";
      closePopup(Texts::tutorialGameplayPopupId);  // its close asks the tutorial to go on
      break;
    }
    tap();
  }
  stepFrames(static_cast<int>((TutorialDirector::endSeconds + 0.3f) / dt) + 4, dt);
  EXPECT_FALSE(director) << "gone 0.5 s after the end";
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(controller->isPaused());
}

TEST_F(TutorialGameplayTest, ATapDoesNotMoveTheLogsStepOn) {
  ASSERT_TRUE(show());
  for (int i = 0; i < TutorialGameplay::logsStep; ++i) {
    waitForStep(i);
    tap();
  }
  waitForStep(TutorialGameplay::logsStep);
  EXPECT_FALSE(director->touchReceiver->image->raycastTarget()) << "the touch area lets taps through";
  director->skipTutorial();
  stepFrames(static_cast<int>(TutorialDirector::endSeconds / dt) + 2, dt);
  EXPECT_FALSE(controller->isPaused());
}

TEST_F(TutorialGameplayTest, LogsHeldWhenTheLogsStepAppearsMoveItOnOnceItHasFadedIn) {
  ASSERT_TRUE(show());
  player->currencyLogRounded = 3;
  waitForStep(0);
  tap();
  waitForStep(1);
  tap();
  waitForStep(2);
  EXPECT_EQ(director->currentIndex, 2) << "asked while it faded in: dropped";
  step(dt);
  EXPECT_EQ(director->currentIndex, 3) << "asked again in the next frame";
}

TEST_F(TutorialGameplayTest, ASkipAtTheFirstStepResumesOnceTheTutorialIsGone) {
  int ended = 0;
  ASSERT_TRUE(show(&ended));
  waitForStep(0);
  ASSERT_TRUE(controller->isPausedBy(PauseHolder::Tutorial));
  director->skipTutorial();
  stepFrames(static_cast<int>(TutorialDirector::endSeconds / dt) - 1, dt);
  EXPECT_TRUE(controller->isPaused()) << "held until the tutorial is gone";
  stepFrames(2, dt);
  EXPECT_FALSE(director);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(controller->isPaused());
}

TEST_F(TutorialGameplayTest, TheFirstAskMarksItDoneAtOnceAndASecondBattleShowsNone) {
  // The battle screen's delay: the step is done before the tutorial appears.
  EXPECT_TRUE(TutorialStepTracker::checkToShow(TutorialStep::Gameplay, 0.5f, screen));
  EXPECT_TRUE(TutorialStepTracker::isDone(TutorialStep::Gameplay));
  stepFrames(static_cast<int>(0.5f / dt) - 1, dt);
  EXPECT_EQ(engine::findObjectOfType<TutorialGameplay>(), nullptr);
  stepFrames(2, dt);
  TutorialGameplay* first = engine::findObjectOfType<TutorialGameplay>();
  ASSERT_NE(first, nullptr);
  engine::destroyImmediate(first->object());

  int ended = 0;
  EXPECT_FALSE(show(&ended)) << "a second battle";
  EXPECT_FALSE(director);
  EXPECT_EQ(ended, 1) << "the caller goes on at once";
}

}  // namespace
