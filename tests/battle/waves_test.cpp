// The wave bar: the countdown on engine time (not the game speed, held while paused), its seconds
// text, the skip with and without the next-round tutorial step, the next countdown only once every
// enemy is dead, the best wave, the markers and the bar's slide on long stages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/ItemIngameWave.h"
#include "battle/MetaWaveProgress.h"
#include "battle/UiBossSpawnTime.h"
#include "battle/support/RoundFixture.h"
#include "data/StageProgressData.h"
#include "engine/ui/Build.h"
#include "engine/ui/Text.h"
#include "meta/TutorialStepTracker.h"
#include "ui/CanvasGlobal.h"
#include "ui/ItemNode.h"
#include "ui/Dialog.h"
#include "ui/Texts.h"
#include "ui/TzSlider.h"

namespace {

using namespace game;

// Plays whole battles in fixed steps and reads back the round index, the texts, the markers and
// the bar. startWith sets the rounds, builds the bar and then starts the battle, after which a
// test steps the engine and, where a round has enemies, clears them so that the next countdown can
// begin. Tests that loop over a table close each row with endBattle, because the fixture holds one
// bar and one controller at a time. The saved tutorial step is the exception: it carries over from
// row to row.
constexpr float dt = 0.25f;
// 20 s in steps of 0.25 s gives 80 frames. A quarter second is exact in binary, so the steps add
// up without drift and the tests can count to the very frame.
constexpr int countdownFrames = static_cast<int>(MetaWaveProgress::WAVE_SECONDS / dt);

class WavesTest : public game::testing::RoundFixture {
 protected:
  // The order matters to the tests: the bar already stands when the battle starts, so it sees the
  // first countdown from its first frame.
  void startWith(std::vector<RoundInfo> rounds) {
    useRounds(std::move(rounds));
    wave = &MetaWaveProgress::build(engine::ui::canvas("BattleScreen"));
    controller = &startBattle();
  }
  /// Rounds of one enemy each.
  static std::vector<RoundInfo> rounds(int count) { return std::vector<RoundInfo>(count, round({{enemyA, 1}})); }
  // A hidden text reads as "-", so hiding it shows up in the same sequence as the digits. A hidden
  // parent counts as hidden too.
  std::string shownSeconds() const {
    const engine::Text* text = wave->countdown->textTime.get();
    return text->object().activeInHierarchy() ? text->text() : "-";
  }
  /// The battle scene ends: the next row starts a battle of its own.
  void endBattle() {
    // After this, wave and controller point at destroyed objects until the next startWith sets
    // them again.
    killAll();
    engine::destroyImmediate(wave->object());
    engine::destroyImmediate(controller->object());
  }
  // The value runs over the whole stage, not over one wave: half of the first of two waves is
  // 0.25.
  float barValue() const { return wave->progressBarWave->getValue(); }
  std::string bestWaveText() const { return wave->textBestWave->text(); }
  static engine::SceneObject* dialog() {
    const auto& cache = CanvasGlobal::instance()->GOCache();
    const auto it = cache.find(Texts::dialogOneButtonId);
    // A cache entry may be empty or belong to a closed dialog; both give null, so a non-null
    // result means the dialog is on screen.
    return it != cache.end() && it->second && it->second->activeInHierarchy() ? it->second.get() : nullptr;
  }

  MetaWaveProgress* wave = nullptr;
};

TEST_F(WavesTest, TheCountdownIsTwentySecondsOfEngineTimeHeldWhilePaused) {
  struct Row {
    const char* why;
    float gameSpeed;
    int pausedFrames;  // paused in the middle of the countdown
  };
  const Row rows[] = {
      {"normal speed", 1, 0},
      {"the speed boost does not shorten it", 2, 0},
      {"a pause holds it", 1, 12},
  };
  for (const Row& r : rows) {
    startWith(rounds(2));
    BattleSession::setTimeScale(r.gameSpeed);
    // 40 frames are 10 s at either game speed. On the battle clock, game speed 2 would already
    // have used up the 20 s here.
    stepFrames(countdownFrames / 2, dt);
    EXPECT_FLOAT_EQ(barValue(), 0.25f) << r.why << ": half of the first of two waves";
    controller->pause(PauseHolder::Settings);
    stepFrames(r.pausedFrames, dt);
    controller->resume(PauseHolder::Settings);
    // 40 + 39 frames make 79 unpaused ones, or 19.75 s, so the round must not have come yet. Had
    // the 12 paused frames counted, it would have started during this stretch.
    stepFrames(countdownFrames / 2 - 1, dt);
    EXPECT_EQ(controller->comingWaveIndex, 0) << r.why;
    step(dt);
    EXPECT_EQ(controller->comingWaveIndex, 1) << r.why << ": the round comes at 20 s of unpaused engine time";
    endBattle();
  }
}

TEST_F(WavesTest, TheSecondsTextShowsTheLastFiveSecondsAndASkipHidesItAtOnce) {
  TutorialStepTracker::setDone(TutorialStep::NextRound);
  startWith(rounds(2));
  // Read before the first step, so the list opens with the hidden state.
  std::vector<std::string> shown{shownSeconds()};
  for (int i = 0; i < countdownFrames; ++i) {
    step(dt);
    // Records changes, not frames: a digit that stays for its four frames is one entry.
    if (shownSeconds() != shown.back()) shown.push_back(shownSeconds());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"-", "5", "4", "3", "2", "1", "-"}));

  // Round 1 has started by now; the second countdown needs its enemies dead.
  killAll();
  // Less than a second is left here and the text still says 1, so parts of a second are rounded
  // up.
  stepFrames(countdownFrames - 2, dt);
  EXPECT_EQ(shownSeconds(), "1");
  EXPECT_FALSE(wave->buttonNextRound->activeSelf()) << "no skip during the last countdown";
  // Calls the handler directly, which works although the button is hidden. One more frame alone
  // would not finish the countdown, so the skip is what brings round 2.
  wave->onClickButtonNextRound();
  step(dt);
  EXPECT_EQ(shownSeconds(), "-");
  EXPECT_EQ(controller->comingWaveIndex, 2);
}

TEST_F(WavesTest, ASkipEndsTheCountdownAndTheFirstOneExplainsItselfOnce) {
  struct Row {
    const char* why;
    bool stepDone;
  };
  const Row rows[] = {
      // First: the saved step outlives the row.
      {"a fresh install: a dialog first, with the battle paused, the step saved at once", false},
      {"the tutorial step is done: the round comes next frame", true},
  };
  for (const Row& r : rows) {
    if (r.stepDone) TutorialStepTracker::setDone(TutorialStep::NextRound);
    startWith(rounds(3));
    stepFrames(8, dt);
    ASSERT_TRUE(wave->buttonNextRound->activeSelf()) << r.why;
    wave->onClickButtonNextRound();
    // Checked before any step and before the dialog is closed: the click itself saves the tutorial
    // step.
    EXPECT_TRUE(TutorialStepTracker::isDone(TutorialStep::NextRound)) << r.why;
    if (!r.stepDone) {
      ASSERT_NE(dialog(), nullptr) << r.why;
      EXPECT_EQ(dialog()->getComponent<Dialog>()->textContent->text(),
                "You have faced 0 rounds. Skipping the countdown brings round 1 at once.");
      EXPECT_TRUE(controller->isPausedBy(PauseHolder::Queue)) << r.why;
      // A second click while the dialog is open must not bring the round either, even over the 5 s
      // stepped next.
      wave->onClickButtonNextRound();
      stepFrames(20, dt);
      EXPECT_EQ(controller->comingWaveIndex, 0) << r.why << ": held while the dialog is open";
      dialog()->getComponent<Dialog>()->Close();
      // Closing may take some frames before the pause is lifted. Running out of the 40 frames is
      // not reported here but shows in the round index below.
      stepUntil([&] { return !controller->isPaused(); }, 40, dt);
    }
    step(dt);
    EXPECT_EQ(controller->comingWaveIndex, 1) << r.why;
    // Two seconds of the countdown would fill a tenth of the first third; the skip fills that
    // third completely.
    EXPECT_FLOAT_EQ(barValue(), 1.f / 3) << r.why << ": the skipped wave is full";
    endBattle();
  }
}

TEST_F(WavesTest, ASkipInTheCountdownsLastFrameEndsTheNextCountdown) {
  TutorialStepTracker::setDone(TutorialStep::NextRound);
  startWith(rounds(3));
  // After 79 frames, the next step ends the countdown by itself, so the click made now is not used
  // up by it.
  stepFrames(countdownFrames - 1, dt);
  wave->onClickButtonNextRound();
  step(dt);
  ASSERT_EQ(controller->comingWaveIndex, 1) << "the countdown ran out";
  killAll();
  // One step instead of 80: the waiting skip ends the second countdown as soon as the dead enemies
  // let it begin.
  step(dt);
  EXPECT_EQ(controller->comingWaveIndex, 2) << "the kept skip ended the next countdown at its start";
}

TEST_F(WavesTest, TheNextCountdownWaitsForEveryEnemyAndTheBestWaveFollowsTheRounds) {
  startWith({round({{enemyA, 2}}), round({{enemyB, 1}}, enemyB)});
  EXPECT_EQ(bestWaveText(), "Best wave: 0/2");
  ASSERT_EQ(wave->listWaveItem.size(), 2u);
  EXPECT_FALSE(wave->listWaveItem[0]->markerSpawned->activeSelf());
  EXPECT_EQ(wave->listWaveItem[0]->textWave->text(), "1");
  EXPECT_FALSE(wave->listWaveItem[1]->nodeNormalBoss->itemPositive->activeSelf()) << "the boss look";

  stepFrames(countdownFrames, dt);
  EXPECT_TRUE(wave->listWaveItem[0]->markerSpawned->activeSelf()) << "round 1 has started";
  // One of the two enemies dies; the survivor keeps the second countdown from starting.
  controller->listEnemy.front()->die();
  // The extra-enemies loop brings the first group again at 30 s; the fight goes on with it.
  stepFrames(countdownFrames * 2, dt);
  EXPECT_EQ(controller->comingWaveIndex, 1) << "no countdown while an enemy lives";
  EXPECT_EQ(StageProgressData::getStageMaxPassedWaveNumber(stageId), 0);
  killAll();
  // The best wave rises on clearing a round, not on starting it, and it takes a step for the kills
  // to be noticed.
  step(dt);
  EXPECT_EQ(StageProgressData::getStageMaxPassedWaveNumber(stageId), 1) << "round 1 cleared";
  EXPECT_EQ(bestWaveText(), "Best wave: 1/2");
  stepFrames(countdownFrames, dt);
  EXPECT_EQ(controller->comingWaveIndex, 2);
  EXPECT_TRUE(wave->listWaveItem[1]->markerSpawned->activeSelf());
  EXPECT_EQ(StageProgressData::getStageMaxPassedWaveNumber(stageId), 1) << "the start of round 2 offers 1, kept";
}

TEST_F(WavesTest, LongStagesSlideTheBarTwoHundredUnitsAWave) {
  struct Row {
    const char* why;
    int rounds;
    int slides;
  };
  const Row rows[] = {
      {"four rounds fit", 4, 0},
      {"five rounds never slide", 5, 0},
      {"six rounds slide at wave 3", 6, 1},
      {"ten rounds slide at waves 3 to 7", 10, 5},
  };
  for (const Row& r : rows) {
    // Rounds without enemies leave nothing to kill, so the countdowns follow one another without
    // killAll.
    startWith(std::vector<RoundInfo>(static_cast<std::size_t>(r.rounds), RoundInfo{}));
    const float startX = wave->progressBarWave->object().transform().localPosition().x;
    EXPECT_FLOAT_EQ(wave->barWidth, 200.f * static_cast<float>(r.rounds)) << r.why;
    // Eight frames beyond the last countdown give some slack; ten rounds take 808 frames.
    stepFrames(countdownFrames * r.rounds + 8, dt);
    EXPECT_EQ(controller->comingWaveIndex, r.rounds) << r.why;
    // The bar moves left by one wave width for each round beyond five: ten rounds give 5 slides,
    // or 1000 units.
    EXPECT_FLOAT_EQ(wave->progressBarWave->object().transform().localPosition().x, startX - 200.f * static_cast<float>(r.slides))
        << r.why;
    endBattle();
  }
}

}  // namespace
