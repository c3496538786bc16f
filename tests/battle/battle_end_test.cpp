// The end of a battle and the second chance: the win's slow motion frame by frame, the win rule of
// the dying enemy, the resurrection offers given up or accepted, endGame once with its relic and
// result popups, and the ending state that holds the battle and turns new popups away.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/UiBossSpawnTime.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "battle/support/BattleFixture.h"
#include "battle/units/UiHiddenRelic.h"
#include "core/ResourceLoader.h"
#include "core/ResourcePaths.h"
#include "core/SessionRecorder.h"
#include "data/StageProgressData.h"
#include "data/config/BuildingAsset.h"
#include "data/config/HeroAsset.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/RelicAsset.h"
#include "data/config/RoundInfo.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Build.h"
#include "engine/ui/Text.h"
#include "lobby/ILvLobbyRelic.h"
#include "lobby/PageRelic.h"
#include "lobby/PopupCraftRelicReward.h"
#include "ui/CanvasGlobal.h"
#include "ui/Popup.h"
#include "ui/PopupAssetReceiver.h"
#include "ui/PopupTemplate.h"
#include "ui/Texts.h"

namespace {

using namespace game;
using game::testing::BattleFixture;
using game::testing::FakeEnemy;

// Plays battles to their end and checks what the player is shown and what holds the pause on the
// way. The fixture starts a real battle, makes enemyB a boss and gives the popups a plain
// template, so a test can end the battle by a kill, a fall or a direct endGame() and then step
// until a popup is up. Popups are looked up by id in the global canvas's cache. Tests that need
// several battles call TearDown() and SetUp() themselves, after which objects of the previous
// battle must not be used.
constexpr float dt = 1.f / 60;

// A fake enemy that answers as a boss, so its death alone can win the battle. SetUp() puts it
// behind the id enemyB.
struct FakeBoss : FakeEnemy {
  bool isBoss() const override { return true; }
};

/// A popup that keeps the assets its entry points hand it.
struct ReceivingPopup : Popup,
                        PopupAssetReceiver<HeroAsset>,
                        PopupAssetReceiver<BuildingAsset>,
                        PopupAssetReceiver<RelicAsset> {
  // The untyped pointer lets one field take any of the three asset types. It shares ownership, and
  // a test compares it with the asset it handed in to see that the very same object arrived.
  std::shared_ptr<const void> received;
  void setAsset(AssetRef<HeroAsset> asset) override { received = asset; }
  void setAsset(AssetRef<BuildingAsset> asset) override { received = asset; }
  void setAsset(AssetRef<RelicAsset> asset) override { received = asset; }
};

class BattleEndTest : public BattleFixture {
 protected:
  // The order matters: the popup and enemy templates have to be registered before the battle can
  // ask for them, and the queue is fetched after the start. Stepping goes on until the clock runs,
  // which takes about 60 of the 120 frames allowed.
  void SetUp() override {
    BattleFixture::SetUp();
    // The popups of these tests have no animator: each closes one frame after Close.
    for (std::string_view id : {Texts::resultId, Texts::resurrectionHeroId, Texts::resurrectionHomeId,
                                Texts::craftRelicRewardId, Texts::levelUpUpgradeSkillId})
      PopupTemplate::registerPopup<Popup>(id, [](Popup& p) { p.getComponent<engine::Animator>()->setController(nullptr); });
    engine::Resources::registerTemplate(ResourceLoader::joinPath({ResourcePaths::enemies, std::to_string(enemyB)}),
                                        [](engine::SceneObject& root) { root.addComponent<FakeBoss>(); });
    engine::SceneObject::create("Session")->addComponent<SessionRecorder>();
    controller = &startBattle();
    stepUntil([&] { return controller->time > 0; }, 120);
    queue = MetaPopupQueueIngame::instance();
  }

  // No canvas at all counts as not shown, so this can be asked before the first popup has opened.
  static bool shown(std::string_view id) {
    CanvasGlobal* canvas = CanvasGlobal::existing();
    return canvas && canvas->isAlreadyShown<Popup>(id);
  }
  void close(std::string_view id) {
    // The check protects the lookup below, which dereferences the cache entry. A failed assertion
    // leaves just this helper, and the calling test goes on.
    ASSERT_TRUE(shown(id)) << id;
    // Asking to close does not remove the popup at once, so frames are stepped until it is gone.
    // Engine time moves on meanwhile, which counts for tests that measure frames afterwards.
    CanvasGlobal::instance()->GOCache().find(id)->second->getComponent<Popup>()->Close();
    stepUntil([&] { return !shown(id); }, 30);
  }
  /// A level-up card on the queue, as the ledger queues it.
  void queueLevelUp() {
    // What goes on the queue is a function that opens the card, so the card is not created until
    // its turn comes. With nothing ahead of it, it opens within this call.
    queue->enqueue([] { return CanvasGlobal::instance()->showPopupLevelUpUpgradeSkill(); }, true);
  }
  /// Frames until gameResult is set (at most 300).
  int stepUntilEnded() {
    // The limit is 5 s of frames, far more than the slow motion needs, so a battle that is not won
    // comes back with gameResult still None instead of looping for good.
    int frames = 0;
    while (controller->gameResult == GameResult::None && frames < 300) {
      step();
      ++frames;
    }
    return frames;
  }

  // Both pointers are set by SetUp(), so they are valid again after a test restarts the battle,
  // while references taken before that are not.
  BattleController* controller = nullptr;
  MetaPopupQueueIngame* queue = nullptr;
};

TEST_F(BattleEndTest, TheSlowMotionFallsToAFifthAndIsUndoneWhenTheBattleEnds) {
  const std::vector<engine::Ref<Enemy>> boss = {controller->spawnEnemy(enemyB, {})};
  boss[0]->die();
  EXPECT_TRUE(controller->isEnding()) << "from the slow motion's call";
  EXPECT_FALSE(controller->isPaused()) << "the slow motion runs unpaused";
  float scaledSum = 0, lastScale = 1, reachedFifthAt = -1;
  // The second condition ends the loop after 2 s of slowed time if the win never comes; the
  // assertion after it then reports the failure.
  while (controller->gameResult == GameResult::None && scaledSum < 2) {
    step();
    const float scale = engine::Time::timeScale();
    EXPECT_LE(scale, lastScale + 1e-6f) << "the scale only falls until the end";
    EXPECT_GE(scale, BattleController::SLOW_MOTION_SCALE - 1e-6f);
    // Noted once, before this frame's time is added, so it is the slowed time that had passed when
    // the frame began.
    if (reachedFifthAt < 0 && scale <= BattleController::SLOW_MOTION_SCALE + 1e-6f) reachedFifthAt = scaledSum;
    lastScale = scale;
    scaledSum += engine::Time::deltaTime();
  }
  ASSERT_EQ(controller->gameResult, GameResult::Win);
  // 0.3 s of the slowed time to reach 0.2 (plus the frame a scale needs to apply), and endGame
  // after 0.5 s of it.
  EXPECT_NEAR(reachedFifthAt, BattleController::SLOW_MOTION_DURATION, 2 * dt);
  // At a fifth of the speed a frame adds about 0.0033 s, so the end may come at most one such
  // small step after the delay.
  EXPECT_NEAR(scaledSum, BattleController::SLOW_MOTION_END_DELAY, dt * BattleController::SLOW_MOTION_SCALE + 1e-4f);
  // The requested scale changes at once, the applied one with the next frame, which is why a step
  // comes before timeScale() is checked.
  EXPECT_EQ(engine::Time::requestedTimeScale(), 1) << "the scale is back at 1 when endGame runs";
  step();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(controller->isPausedBy(PauseHolder::End));
}

TEST_F(BattleEndTest, TheWinComesFromABossOrTheLastEnemyOfABossRound) {
  struct Row {
    const char* name;
    bool bossRound;
    std::vector<int> spawned;  // enemy ids; enemyB is a boss
    int killed;                // index into spawned
    bool win;
  };
  // Killing the boss wins even with enemyA still alive. Without a boss it takes both a boss round
  // and an empty field: one of two enemies killed is not enough, nor is the last enemy of a normal
  // round.
  const Row rows[] = {
      {"the boss", true, {enemyA, enemyB}, 1, true},
      {"the last enemy of a boss round, the boss gone", true, {enemyA}, 0, true},
      {"an enemy of a boss round with others alive", true, {enemyA, enemyA}, 0, false},
      {"the last enemy of a normal round", false, {enemyA}, 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Gives each row a battle of its own. The first pass ends the battle the framework set up, and
    // the framework's own TearDown() ends the last row's.
    TearDown();
    SetUp();
    RoundInfo round;
    round.roundBoss = r.bossRound;
    controller->roundInfo = &round;
    std::vector<engine::Ref<Enemy>> enemies;
    for (int id : r.spawned) enemies.push_back(controller->spawnEnemy(id, {}));
    enemies[static_cast<std::size_t>(r.killed)]->die();
    // Ending is decided inside die(), so it is checked before any frame passes; the result itself
    // follows after the slow motion.
    EXPECT_EQ(controller->isEnding(), r.win);
    stepUntilEnded();
    EXPECT_EQ(controller->gameResult, r.win ? GameResult::Win : GameResult::None);
    // The controller holds a plain pointer to the local round, so it has to be cleared before the
    // round goes out of scope.
    controller->roundInfo = nullptr;
  }
}

TEST_F(BattleEndTest, AFallIsGivenUpOrRevived) {
  struct Row {
    const char* name;
    bool home;
    bool accept;
  };
  const Row rows[] = {
      {"hero, given up", false, false},
      {"hero, revived", false, true},
      {"home, given up", true, false},
      {"home, brought back", true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TearDown();
    SetUp();
    auto& hero = makeHero({});
    auto& home = makeHome({5, 0, 0});
    UiBossSpawnTime& countdown = UiBossSpawnTime::build(engine::ui::canvas("BattleScreen"));
    // The countdown is built by the test and handed over here, so that the seconds it shows can be
    // read back.
    controller->countdown = engine::Ref<UiBossSpawnTime>(countdown);
    // A speed other than 1 makes visible that a revival sets the speed to 1 and does not bring
    // back the old value.
    BattleSession::setTimeScale(2);  // the speed boost before the fall
    const int finished = StageProgressData::getCompleteGameCount();
    const std::string_view offer = r.home ? Texts::resurrectionHomeId : Texts::resurrectionHeroId;
    if (r.home)
      home.destroy();
    else
      hero.die();
    EXPECT_EQ(BattleSession::timeScale(), 0);
    EXPECT_TRUE(controller->isPausedBy(PauseHolder::Revive));
    EXPECT_TRUE(shown(offer));
    EXPECT_EQ(home.object().activeSelf(), !r.home) << "a fallen home is hidden";
    // The offer is a plain popup here, so closing it decides nothing. The test then makes the
    // choice itself, by reviving or by ending the battle.
    close(offer);
    if (r.accept) {
      if (r.home)
        home.resurrectionHome();
      else
        hero.revive(1);
      // 3, 2, 1, each for one engine second, then the battle goes on at speed 1.
      for (int shown : {3, 2, 1}) {
        EXPECT_EQ(countdown.lastShownSecond, shown);
        // The last second is stepped one frame short, so the checks after the loop still see the
        // 1, the held pause and a speed of 0. The release then has up to 3 frames to come.
        stepFrames(shown > 1 ? 60 : 59);
      }
      EXPECT_EQ(countdown.lastShownSecond, 1);
      EXPECT_TRUE(controller->isPausedBy(PauseHolder::Revive));
      EXPECT_EQ(BattleSession::timeScale(), 0);
      stepUntil([&] { return !controller->isPaused(); }, 3);
      EXPECT_FALSE(controller->isPaused());
      EXPECT_EQ(countdown.lastShownSecond, -1) << "the text is hidden";
      EXPECT_EQ(BattleSession::timeScale(), 1) << "the boost is not restored";
      EXPECT_TRUE(home.object().activeSelf());
      EXPECT_EQ(controller->gameResult, GameResult::None);
      // A revived battle is not a finished one, so the count stays where it was; giving up raises
      // it by one.
      EXPECT_EQ(StageProgressData::getCompleteGameCount(), finished);
    } else {
      controller->endGame(GameResult::Lose);
      EXPECT_EQ(controller->gameResult, GameResult::Lose);
      EXPECT_EQ(StageProgressData::getCompleteGameCount(), finished + 1);
      EXPECT_EQ(SessionRecorder::instance()->lastGameResult(), GameResult::Lose);
      EXPECT_EQ(BattleSession::timeScale(), 1);
      // Eleven frames are 0.183 s, just under the 0.2 s the result waits, and the next few frames
      // bring it up.
      stepFrames(11);
      EXPECT_FALSE(shown(Texts::resultId)) << "0.2 s of engine time first";
      stepUntil([] { return shown(Texts::resultId); }, 3);
      EXPECT_TRUE(shown(Texts::resultId));
      EXPECT_TRUE(controller->isPausedBy(PauseHolder::End));
    }
  }
}

TEST_F(BattleEndTest, ABossKilledUnderALevelUpCardKeepsTheBattleHeldThroughTheRelicsAndTheResult) {
  // Relic 1 picked up and collected now: its reward. Relic 2 collected in an earlier battle, not
  // picked up now, and relic 3 picked up but not collected: neither.
  UiHiddenRelic& hidden = engine::SceneObject::create("HiddenRelics")->addComponent<UiHiddenRelic>();
  for (int id : {1, 2, 3}) {
    auto relic = std::make_shared<RelicAsset>();
    relic->setId(id);
    PersistenceAsset::instance()->listRelic.push_back(relic);
  }
  // A relic is rewarded when it is both picked up in this battle and marked collected for the
  // stage. Relic 1 meets both conditions, 2 lacks the first and 3 the second.
  hidden.stageRelicIds = {1, 2, 3};
  hidden.registerPickedRelic(1);
  hidden.registerPickedRelic(3);
  StageProgressData::setHiddenRelicCollected(controller->stageId, 1);
  StageProgressData::setHiddenRelicCollected(controller->stageId, 2);

  queueLevelUp();
  ASSERT_TRUE(shown(Texts::levelUpUpgradeSkillId));
  // The boss dies while the card is open, and the win still arrives, so the slow motion's end must
  // not depend on the queue being empty.
  controller->spawnEnemy(enemyB, {})->die();
  stepUntilEnded();
  ASSERT_EQ(controller->gameResult, GameResult::Win);
  queueLevelUp();
  // The count includes the card that is still open. The second card was asked for after the result
  // was set, so it does not add a fourth entry.
  EXPECT_EQ(queue->count(), 3) << "the card, one relic and the result; a card earned after the end is dropped";
  close(Texts::levelUpUpgradeSkillId);
  // The queue's own hold goes with its popups, but End is a separate holder, so the battle cannot
  // move between the card, the relic and the result.
  EXPECT_TRUE(controller->isPaused()) << "the card's close leaves the end's hold";
  EXPECT_TRUE(shown(Texts::craftRelicRewardId));
  EXPECT_FALSE(shown(Texts::resultId)) << "the relics come first";
  close(Texts::craftRelicRewardId);
  EXPECT_FALSE(shown(Texts::craftRelicRewardId)) << "one relic popup";
  stepUntil([] { return shown(Texts::resultId); }, 20);
  EXPECT_TRUE(shown(Texts::resultId));
  EXPECT_TRUE(controller->isPaused());

  // Read after the win has been counted, so any rise from here on would come from the second
  // endGame() call.
  const int finished = StageProgressData::getCompleteGameCount();
  controller->endGame(GameResult::Lose);
  EXPECT_EQ(controller->gameResult, GameResult::Win) << "the first result stands";
  EXPECT_EQ(StageProgressData::getCompleteGameCount(), finished) << "nothing is queued twice";
}

TEST_F(BattleEndTest, AFallWhileEndingOffersNothing) {
  auto& hero = makeHero({});
  // die() already puts the controller in its ending state, so the hero's fall in the next line
  // comes too late for an offer.
  controller->spawnEnemy(enemyB, {})->die();
  hero.die();  // during the slow motion
  EXPECT_FALSE(shown(Texts::resurrectionHeroId));
  EXPECT_FALSE(controller->isPausedBy(PauseHolder::Revive));
  stepUntilEnded();
  stepUntil([] { return shown(Texts::resultId); }, 20);
  EXPECT_TRUE(shown(Texts::resultId));
  EXPECT_EQ(controller->gameResult, GameResult::Win);

  // Once End is held (a quit takes it) a fall offers nothing either.
  TearDown();
  SetUp();
  // A new hero for the new battle; the earlier reference belongs to the one just torn down.
  auto& quitter = makeHero({});
  // Holding End is enough for isEnding(), even though no result has been set.
  controller->pause(PauseHolder::End);
  EXPECT_TRUE(controller->isEnding());
  quitter.die();
  EXPECT_FALSE(shown(Texts::resurrectionHeroId));
}

TEST_F(BattleEndTest, ACountdownEndingUnderAnOpenCardLeavesTheBattlePaused) {
  auto& hero = makeHero({});
  hero.die();
  close(Texts::resurrectionHeroId);
  hero.revive(1);
  // The card opens while the three second countdown is running, so Revive and Queue hold the pause
  // at the same time.
  queueLevelUp();
  // The countdown uses engine time and so runs out under the pause. It gives up Revive alone; the
  // battle goes on when the card closes and Queue is released too.
  stepSeconds(3.1f);
  EXPECT_FALSE(controller->isPausedBy(PauseHolder::Revive));
  EXPECT_TRUE(controller->isPausedBy(PauseHolder::Queue));
  close(Texts::levelUpUpgradeSkillId);
  EXPECT_FALSE(controller->isPaused());
}

TEST_F(BattleEndTest, TheOffersAndTheRelicRewardShowTheirAssets) {
  // Registering an id again replaces the plain popup from SetUp(), so this has to come before the
  // first of these popups opens.
  for (std::string_view id : {Texts::resurrectionHeroId, Texts::resurrectionHomeId, Texts::craftRelicRewardId})
    PopupTemplate::registerPopup<ReceivingPopup>(id);
  auto received = [](std::string_view id) {
    return CanvasGlobal::instance()->GOCache().find(id)->second->getComponent<ReceivingPopup>()->received;
  };
  auto& hero = makeHero({});
  auto heroAsset = std::make_shared<HeroAsset>();
  // Set before the fall, since the offer opens inside die() and is handed the asset there.
  hero.asset = heroAsset;
  hero.die();
  EXPECT_EQ(received(Texts::resurrectionHeroId), heroAsset);

  auto& home = makeHome({});
  home.setData(std::make_shared<BuildingAsset>(), false);
  // Opens the home's offer directly, without a fall. The hero's offer has not been closed, and the
  // home's still receives its asset.
  controller->showPopupResurrectionHome();
  EXPECT_EQ(received(Texts::resurrectionHomeId), home.getBuildingAsset());

  auto relic = std::make_shared<RelicAsset>();
  relic->setId(4);
  UiHiddenRelic& hidden = engine::SceneObject::create("HiddenRelics")->addComponent<UiHiddenRelic>();
  PersistenceAsset::instance()->listRelic.push_back(relic);
  hidden.stageRelicIds = {4};
  hidden.registerPickedRelic(4);
  StageProgressData::setHiddenRelicCollected(controller->stageId, 4);
  // A lost battle pays out its found relics too. With nothing else queued the relic popup opens
  // inside this call, so no frame is needed before the check.
  controller->endGame(GameResult::Lose);
  EXPECT_EQ(received(Texts::craftRelicRewardId), relic);
}

TEST_F(BattleEndTest, ARelicFoundInTheBattleShowsInTheCraftRewardPopupWhoseCloseLeadsToTheResult) {
  // Replaces the plain popup that SetUp() registered under the relic reward's id, so this test
  // runs the real one.
  PageRelic::registerTemplates();  // the lobby's own popup, as the game registers it
  auto relic = std::make_shared<RelicAsset>();
  relic->setId(5);
  relic->displayName = "Found";
  PersistenceAsset::instance()->listRelic.push_back(relic);
  UiHiddenRelic& hidden = engine::SceneObject::create("HiddenRelics")->addComponent<UiHiddenRelic>();
  hidden.stageRelicIds = {5};
  hidden.registerPickedRelic(5);
  StageProgressData::setHiddenRelicCollected(controller->stageId, 5);
  controller->endGame(GameResult::Win);
  step();
  ASSERT_TRUE(shown(Texts::craftRelicRewardId));
  auto* popup = CanvasGlobal::instance()->GOCache().find(Texts::craftRelicRewardId)->second->getComponent<PopupCraftRelicReward>();
  ASSERT_NE(popup, nullptr);
  // The same object is expected, not an equal copy, and the name checked next shows that the popup
  // has also drawn it.
  EXPECT_EQ(popup->relicAsset(), relic.get());
  EXPECT_EQ(popup->relicItem->textName->text(), "Found");
  EXPECT_FALSE(shown(Texts::resultId));
  stepSeconds(0.4f);
  // Closes through the popup's own click handler and not the helper above, so the path a player
  // takes is the one that has to lead to the result, here within 60 frames.
  popup->onClickClose();
  EXPECT_TRUE(stepUntil([] { return shown(Texts::resultId); }, 60));
  EXPECT_FALSE(shown(Texts::craftRelicRewardId));
}

}  // namespace
