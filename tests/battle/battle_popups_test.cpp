// The battle's own popups on the real templates: the result (the progress it records, Lobby and
// Double paying once, the fade to the lobby, what a restart finds), the resurrection offers, the
// pause menu with its volumes and its quit, and the round warning.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/Register.h"
#include "battle/UiBossSpawnTime.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "battle/hud/PopupResult.h"
#include "battle/hud/PopupResurrection.h"
#include "battle/hud/PopupRoundWarning.h"
#include "battle/hud/PopupSettingInGame.h"
#include "battle/hud/Texts.h"
#include "battle/support/BattleFixture.h"
#include "core/CommonUtils.h"
#include "core/BackPressHandler.h"
#include "core/InitScript.h"
#include "core/ResourceLoader.h"
#include "core/ResourcePaths.h"
#include "core/SceneTransition.h"
#include "core/SessionRecorder.h"
#include "data/AdsFree.h"
#include "data/BuildingProgressData.h"
#include "data/Currencies.h"
#include "data/GameSettings.h"
#include "data/StageProgressData.h"
#include "data/Texts.h"
#include "data/config/BuildingAsset.h"
#include "data/config/StageAsset.h"
#include "engine/core/Scene.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"
#include "ui/ButtonControls.h"
#include "ui/CanvasGlobal.h"
#include "ui/Dialog.h"
#include "ui/ItemNode.h"
#include "ui/Register.h"
#include "ui/Texts.h"
#include "native/DesktopSdk.h"

namespace {

using namespace game;
using game::testing::BattleFixture;
namespace ST = game::SceneTransition;

// Drives the battle's popups through their click handlers and the Escape key, then reads the
// outcome from the controller, the wallet and the saved progress. SetUp registers the scenes and
// templates; begin starts a stage and stores the controller, so it has to run before endWith.
// Popups are looked up by id on the shared canvas, and a null from the lookup is how a test sees
// that one is closed. Time moves only when a test steps it, so a check placed straight after a
// click sees what the click did by itself.
class BattlePopupsTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    registerUi();
    registerBattle();
    // Reset here because the tests with rows call SetUp again on the same fixture object, where
    // the member's initializer does not run a second time.
    lobbyLoads = 0;
    // The lobby scene only counts its loads and makes one root object, which lets a test tell one
    // transition from none or two. The callback holds the fixture's address, so it may run only
    // while the fixture lives.
    engine::SceneManager::registerScene(std::string(ST::SCENE_LOBBY), [this](engine::Scene&) {
      ++lobbyLoads;
      engine::SceneObject::create("LobbyRoot");
    });
    native::DesktopSdk::install();  // the start-up table starts the ads and analytics
    InitScript::instance();
    // Stage 4, whose win unlocks the type of stage 5 (the carpenter's barracks).
    engine::Resources::registerTemplate(
        ResourceLoader::joinPath({ResourcePaths::stageMaps, ResourceLoader::detail::stageMapName(4)}),
        [](engine::SceneObject& root) { root.addComponent<game::testing::FakeStageMap>(); });
    engine::SceneObject::create("Session")->addComponent<SessionRecorder>();
    engine::SceneObject::create("BackKey")->addComponent<BackPressHandler>();
  }
  // Takes the zero-based stage index. The stage is stored and the queue created before the battle
  // starts, and the wait ends once the battle clock has left zero, so tests act on a running
  // battle.
  void begin(int stageIndex = 0) {
    BattleSession::setStageInfo(StageProgressData::getStageInfo(stageIndex));
    MetaPopupQueueIngame::instance();  // the battle scene's queue
    controller = &startBattle();
    stepUntil([&] { return controller->time > 0; }, 120);
  }

  // Returns null when there is no canvas yet or the popup is not shown, and does not create a
  // canvas by asking. The cache entry is used without a check, which relies on a shown popup being
  // in the cache under its id.
  template <class T>
  static T* shown(std::string_view id) {
    CanvasGlobal* canvas = CanvasGlobal::existing();
    if (!canvas || !canvas->isAlreadyShown<Popup>(id)) return nullptr;
    return canvas->GOCache().find(id)->second->getComponent<T>();
  }
  /// endGame, then frames until the result popup is up and filled.
  PopupResult* endWith(GameResult result) {
    controller->endGame(result);
    stepUntil([] { return shown<PopupResult>(Texts::resultId) != nullptr; }, 60);
    step();  // its start fills it
    // Looked up afresh after the step, so the caller gets null if the popup never came up. Callers
    // assert on it before they read a field.
    return shown<PopupResult>(Texts::resultId);
  }
  // Reads the gold from the preferences and not from the wallet, so it shows what a restart would
  // find; a missing key reads as zero.
  static BigNumber savedGold() {
    return CommonUtils::getPrefBigNumber(BigCoinResource::instance().keyText(), BigNumber::zero);
  }
  // A missing text reads as an empty string, so a comparison fails with a message instead of
  // ending the run on a null.
  static std::string text(const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string(); }

  BattleController* controller = nullptr;
  int lobbyLoads = 0;
};

// ---- The result --------------------------------------------------------------------------------------

TEST_F(BattlePopupsTest, TheResultRecordsTheProgressAndPaysTheRunOnTheWayToTheLobby) {
  // The ways out of the popup. DoubleWatched is the one that runs with ads free, so its Double tap
  // pays; in the last one Double pays nothing and the player then leaves through Lobby.
  enum class Leave { Lobby, DoubleWatched, DoubleNotWatchedThenLobby };
  struct Row {
    const char* name;
    GameResult result;
    int stageIndex;    // the stage's id is one more
    int reachedBefore;
    int savedBestWave;  // before the battle
    int roundsStarted;
    float gold;
    Leave leave;
    int reachedAfter;
    bool carpenterOwned;  // the type stage 5 unlocks, asked for by a win on stage 4
    int bestWaveAfter;
    // The gain over the 100 the wallet is set to before the battle ends: the doubled loss turns 30
    // into 60 and leaves 160.
    float goldPaid;
  };
  const Row rows[] = {
      // A win on the frontier moves it on and unlocks the next stage's building type.
      {"win on the frontier", GameResult::Win, 3, 3, 0, 2, 50, Leave::Lobby, 4, true, 2, 50},
      // A loss records nothing but the best wave; the ad doubles the gold.
      {"loss, doubled", GameResult::Lose, 0, 0, 0, 1, 30, Leave::DoubleWatched, 0, false, 1, 60},
      // A win below the frontier leaves it; a lower wave count leaves the saved best; no ad pays nothing.
      {"win below the frontier", GameResult::Win, 0, 1, 3, 1, 40, Leave::DoubleNotWatchedThenLobby, 1, false, 3, 40},
      // No gold: the switch still comes and the wallet gains nothing.
      {"zero gold", GameResult::Win, 0, 0, 0, 2, 0, Leave::Lobby, 1, false, 2, 0},
      // Gold that overflowed is not saved into the wallet, where it would never read again.
      {"overflowed gold", GameResult::Win, 0, 0, 0, 2, std::numeric_limits<float>::infinity(), Leave::Lobby, 1, false, 2, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row gets a fresh battle. The first TearDown closes the SetUp that the test framework
    // ran, and the framework's own TearDown closes the SetUp of the last row.
    TearDown();
    SetUp();
    StageProgressData::setReached(r.reachedBefore);
    begin(r.stageIndex);
    const int stageId = r.stageIndex + 1;
    if (r.savedBestWave) StageProgressData::setStageMaxPassedWave(stageId, r.savedBestWave);
    // The wave count is set by hand instead of playing the rounds. It replaces the saved best only
    // when higher: 2 over a saved 0 gives 2, while 1 against a saved 3 leaves 3.
    controller->comingWaveIndex = r.roundsStarted;
    player->currencyGold = BigNumber(r.gold);
    // A wallet that is not empty shows that the run's gold is added to it and does not replace it.
    BigCoinResource::setValue(BigNumber(100));
    setAdsFree(r.leave == Leave::DoubleWatched);

    PopupResult* popup = endWith(r.result);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->isWin, r.result == GameResult::Win);
    EXPECT_EQ(popup->nodeWin_Defeat->isPositive(), popup->isWin);
    EXPECT_EQ(StageProgressData::reachedIndex(), r.reachedAfter);
    // A building counts as owned once its level is above zero. Only the row that wins stage 4
    // expects that here.
    EXPECT_EQ(BuildingProgressData::getLevelBuilding(BuildingType::BotCarpenter) > 0, r.carpenterOwned);
    EXPECT_EQ(StageProgressData::getStageMaxPassedWaveNumber(stageId), r.bestWaveAfter);
    ASSERT_TRUE(controller->stageAsset);
    EXPECT_EQ(text(popup->textBestRecord), "Best record: wave " + std::to_string(r.bestWaveAfter) + "/" +
                                               std::to_string(controller->stageAsset->listRound.size()))
        << "the saved best after this battle, over the stage's rounds";
    // Read before any tap, so it is the plain amount of the run: the doubled loss still shows 30.
    // Infinite gold has to show as 0.
    EXPECT_EQ(text(popup->textGold), BigNumber(std::isfinite(r.gold) ? r.gold : 0).toString());
    EXPECT_FALSE(popup->onBackPress());

    if (r.leave == Leave::Lobby) popup->onClickButtonLobby();
    if (r.leave != Leave::Lobby) popup->onClickButtonDoubleReward();
    // The Double tap without an ad must not use up the popup's one payment: the wallet stays at
    // 100, and the Lobby tap that follows still brings it to 140.
    if (r.leave == Leave::DoubleNotWatchedThenLobby) {
      EXPECT_EQ(BigCoinResource::value().toValueFloat(), 100) << "no ad, nothing paid";
      EXPECT_TRUE(shown<PopupResult>(Texts::resultId)) << "and the popup stays";
      popup->onClickButtonLobby();
    }
    // Checked with no step after the tap: the gold is paid by the click itself and does not wait
    // for the fade.
    EXPECT_FLOAT_EQ(BigCoinResource::value().toValueFloat(), 100 + r.goldPaid);
    // A restart during the fade finds the progress and the gold.
    engine::Prefs::reopen();
    EXPECT_FLOAT_EQ(savedGold().toValueFloat(), 100 + r.goldPaid);
    // The default of 0 equals the expected value in the loss row, so that row passes whether or
    // not the key was written; the other rows need a saved value.
    EXPECT_EQ(engine::Prefs::getInt(Texts::stageReachedKey, 0), r.reachedAfter);

    // The cover is full 0.5 s after the tap and the lobby loads under it; the popup has closed
    // over the fade.
    stepSeconds(0.45f);
    // The two checks stand on either side of the half second: no load at 0.45 s, exactly one at
    // 0.55 s.
    EXPECT_EQ(lobbyLoads, 0);
    stepSeconds(0.1f);
    EXPECT_EQ(lobbyLoads, 1);
    EXPECT_EQ(engine::SceneManager::activeScene()->name(), ST::SCENE_LOBBY);
    EXPECT_FALSE(shown<PopupResult>(Texts::resultId));
    // This makes 1.55 s since the tap, past the 1.3 s that the fade in, the stay and the fade out
    // take together.
    stepSeconds(1);
    EXPECT_FALSE(CanvasGlobal::instance()->groupSceneTransition->object().activeSelf()) << "0.5 s stay, 0.3 s out";
    setAdsFree(false);
  }
}

// The second tap comes in the same showing with no step between, so the popup itself has to
// remember that it was left. Ads are off the table here, so a Double tap that got through would
// pay and push the wallet above 25.
TEST_F(BattlePopupsTest, TheResultLeavesAndPaysOncePerShowing) {
  struct Row {
    const char* name;
    bool thenDouble;
  };
  for (const Row& r : {Row{"Lobby twice", false}, Row{"Lobby then Double", true}}) {
    SCOPED_TRACE(r.name);
    TearDown();
    SetUp();
    begin();
    player->currencyGold = BigNumber(25);
    setAdsFree(true);
    PopupResult* popup = endWith(GameResult::Win);
    ASSERT_TRUE(popup);
    popup->onClickButtonLobby();
    if (r.thenDouble)
      popup->onClickButtonDoubleReward();
    else
      popup->onClickButtonLobby();
    EXPECT_FLOAT_EQ(BigCoinResource::value().toValueFloat(), 25);
    // Two seconds outlast the whole transition, which gives a second one time to show in the
    // count.
    stepSeconds(2);
    EXPECT_EQ(lobbyLoads, 1) << "one transition";
    setAdsFree(false);
  }
}

// Diamonds go into the wallet at the moment of pick-up, unlike gold, which stays with the player
// until the result is left. Paying them again on leaving would show here as 10 instead of 5.
TEST_F(BattlePopupsTest, DiamondsArePaidAtPickUpAndNotAgainOnLeaving) {
  begin();
  const int before = DiamondResource::value();
  player->updateDiamond(5, false);
  EXPECT_EQ(DiamondResource::value(), before + 5);
  PopupResult* popup = endWith(GameResult::Win);
  ASSERT_TRUE(popup);
  popup->onClickButtonLobby();
  stepSeconds(1);
  EXPECT_EQ(DiamondResource::value(), before + 5) << "the result adds no diamond tally";
}

// ---- The resurrection offers -------------------------------------------------------------------------

TEST_F(BattlePopupsTest, TheHeroIsRevivedOnceAndAGiveUpEndsTheBattleOnce) {
  begin();
  auto& hero = makeHero({});
  player->listHero.emplace_back(hero);
  // The battle resumes after a revive by way of the controller's countdown, so the test builds
  // that widget and hands it over before the hero falls.
  UiBossSpawnTime& countdown = UiBossSpawnTime::build(engine::ui::canvas("BattleScreen"));
  controller->countdown = engine::Ref<UiBossSpawnTime>(countdown);
  setAdsFree(true);
  hero.die();
  // No step lies between the fall and this lookup: the offer has to come up within die itself.
  PopupResurrectionHero* offer = shown<PopupResurrectionHero>(Texts::resurrectionHeroId);
  ASSERT_TRUE(offer);
  EXPECT_TRUE(offer->butttonRevive->activeSelf());
  input().key(engine::KeyCode::Escape);
  // Gives a popup that wrongly took the key the time to finish closing, so the check below would
  // notice it.
  stepFrames(30);
  EXPECT_TRUE(shown<PopupResurrectionHero>(Texts::resurrectionHeroId)) << "the back key does nothing";
  offer->onClickResurrection();
  offer->onClickResurrection();  // a second tap in one showing
  // Both taps are over by now; a count of 2 would mean that the second one was taken as well.
  EXPECT_EQ(PlayerMain::instance()->reviveCount, 1);
  stepSeconds(3.5f);
  EXPECT_FALSE(controller->isPausedBy(PauseHolder::Revive)) << "the controller's countdown resumed the battle";
  EXPECT_FALSE(controller->isPaused());
  EXPECT_FALSE(shown<PopupResurrectionHero>(Texts::resurrectionHeroId));

  // The second fall in the same battle still brings the offer, now without its revive button,
  // which leaves giving up as the way on.
  hero.die();
  offer = shown<PopupResurrectionHero>(Texts::resurrectionHeroId);
  ASSERT_TRUE(offer);
  EXPECT_FALSE(offer->butttonRevive->activeSelf()) << "no second revive in one battle";
  // Taken before the two give-up taps, so the check at the end measures only what they add.
  const int finished = StageProgressData::getCompleteGameCount();
  offer->onClickGiveUp();
  offer->onClickGiveUp();
  EXPECT_EQ(controller->gameResult, GameResult::None) << "the battle ends once the popup has closed";
  PopupResult* result = nullptr;
  // The lambda stores the popup while it tests for it, so result is set as soon as the wait
  // succeeds and stays null if it does not.
  stepUntil([&] { return (result = shown<PopupResult>(Texts::resultId)) != nullptr; }, 90);
  ASSERT_TRUE(result);
  // The popup's start fills it in this step, as in endWith, so isWin is read only afterwards.
  step();
  EXPECT_FALSE(result->isWin);
  EXPECT_EQ(controller->gameResult, GameResult::Lose);
  EXPECT_EQ(StageProgressData::getCompleteGameCount(), finished + 1) << "exactly one result";
  setAdsFree(false);
}

// Two falls are needed: the second pass would fail if the home's revive were used up after one, as
// the hero's is.
TEST_F(BattlePopupsTest, TheHomeIsRevivedEveryTimeAndShowsItsGradesIcon) {
  begin();
  auto asset = std::make_shared<BuildingAsset>();
  asset->buildingType = BuildingType::Home;
  // Each icon is a sprite object of its own under its own path, so comparing pointers below tells
  // the three apart.
  for (const char* name : {"Home1", "Home2", "Home3"}) {
    const std::string path = std::string("Test/") + name;
    engine::Resources::add<engine::Sprite>(path, std::make_shared<engine::Sprite>());
    asset->listIcon.emplace_back(path);
  }
  auto& home = makeHome({5, 0, 0});
  home.setData(asset, false);
  BuildingProgressData::setBuildingGrade(BuildingType::Home, QualityGrade::Rare);
  setAdsFree(true);
  for (int fall = 1; fall <= 2; ++fall) {
    SCOPED_TRACE(fall);
    home.destroy();
    PopupResurrectionHome* offer = shown<PopupResurrectionHome>(Texts::resurrectionHomeId);
    ASSERT_TRUE(offer);
    // Icons are listed from grade 1, so grade 3 reads index 2, which is Home3.
    EXPECT_EQ(offer->homeResurrection->sprite(), asset->listIcon[2].load()) << "grade 3 shows the third icon";
    input().key(engine::KeyCode::Escape);
    stepFrames(30);
    EXPECT_TRUE(shown<PopupResurrectionHome>(Texts::resurrectionHomeId)) << "the back key does nothing";
    offer->onClickResurrection();
    // Long enough for the countdown after the revive to run out; until then the battle may still
    // be paused.
    stepSeconds(3.5f);
    EXPECT_FALSE(controller->isPaused());
    EXPECT_TRUE(home.object().activeSelf()) << "the home is back";
  }
  setAdsFree(false);
}

// ---- The pause menu ----------------------------------------------------------------------------------

TEST_F(BattlePopupsTest, ThePauseMenuHoldsTheBattleUntilEveryCloseAndSetsTheVolumesLive) {
  begin();
  engine::SceneObject& buttons = *engine::SceneObject::create("Buttons");
  // One button opens the menu straight away and the other goes through the popup queue. The rows
  // cross these paths with the ways to close the menu.
  auto& direct = buttons.addComponent<UiButtonSetting>();
  auto& queued = buttons.addComponent<ButtonSettingInGame>();
  struct Row {
    const char* name;
    bool throughQueue;
    bool byContinue;  // else the back key
  };
  const Row rows[] = {
      {"direct, back key", false, false},
      {"through the queue, Continue", true, true},
      {"direct, Continue", false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    if (r.throughQueue)
      queued.onClick();
    else
      direct.onClickButtonSettingInGame();
    PopupSettingInGame* popup = shown<PopupSettingInGame>(Texts::settingInGameId);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(controller->isPausedBy(PauseHolder::Settings));
    // A menu opened through the queue is held twice, by the settings and by the queue. Both holds
    // have to be released on closing, or the isPaused check below fails.
    EXPECT_EQ(controller->isPausedBy(PauseHolder::Queue), r.throughQueue);
    stepFrames(20);  // past the open
    if (r.byContinue)
      popup->onClickContinue();
    else
      input().key(engine::KeyCode::Escape);
    stepFrames(30);
    EXPECT_FALSE(shown<PopupSettingInGame>(Texts::settingInGameId));
    EXPECT_FALSE(controller->isPaused()) << "the battle runs again";
  }

  // The sliders show the saved volumes and set them live.
  GameSettings::setMusicVolume(0.25f);
  // Opened after the volume was changed, since the slider has to show the value that was saved
  // before the menu came up.
  direct.onClickButtonSettingInGame();
  PopupSettingInGame* popup = shown<PopupSettingInGame>(Texts::settingInGameId);
  ASSERT_TRUE(popup);
  EXPECT_FLOAT_EQ(popup->musicSlider->value(), 0.25f);
  popup->musicSlider->setValue(0.6f);
  popup->soundSlider->setValue(0.1f);
  EXPECT_FLOAT_EQ(GameSettings::music(), 0.6f);
  EXPECT_FLOAT_EQ(GameSettings::soundFx(), 0.1f);
  // The defaults of 1 differ from 0.6 and 0.1, so a volume that was never saved fails the check.
  EXPECT_FLOAT_EQ(engine::Prefs::getFloat(Texts::musicVolumeKey, 1), 0.6f) << "saved";
  EXPECT_FLOAT_EQ(engine::Prefs::getFloat(Texts::soundFxVolumeKey, 1), 0.1f);
}

// Quitting takes two steps: the button only opens a dialog over the menu, and the dialog's left
// button leaves. The test first stays and then leaves, and the run's 70 gold must never reach the
// wallet.
TEST_F(BattlePopupsTest, QuitAsksFirstAndThenEndsTheBattleWithNothingPaid) {
  begin();
  auto& hero = makeHero({});
  controller->spawnEnemy(enemyA, {});  // an enemy on the hero
  player->currencyGold = BigNumber(70);
  const BigNumber walletBefore = BigCoinResource::value();
  CanvasGlobal::instance()->showPopupSettingInGame();
  PopupSettingInGame* popup = shown<PopupSettingInGame>(Texts::settingInGameId);
  ASSERT_TRUE(popup);
  stepFrames(20);

  popup->onClickButtonQuit();
  stepFrames(20);
  Dialog* dialog = shown<Dialog>(Texts::dialogTwoButtonId);
  ASSERT_TRUE(dialog);
  dialog->onClickButtonRight();  // stay
  stepFrames(30);
  EXPECT_TRUE(shown<PopupSettingInGame>(Texts::settingInGameId)) << "cancelling keeps the menu";
  EXPECT_TRUE(controller->isPaused());

  popup->onClickButtonQuit();
  stepFrames(20);
  // The first dialog was closed by staying, so the pointer is looked up again for the second one.
  dialog = shown<Dialog>(Texts::dialogTwoButtonId);
  ASSERT_TRUE(dialog);
  dialog->onClickButtonLeft();  // leave
  // The end hold is taken within the click, before any step. It must outlast the menu's own hold,
  // or the battle would run on under the fade.
  EXPECT_TRUE(controller->isPausedBy(PauseHolder::End));
  stepFrames(20);
  EXPECT_FALSE(shown<PopupSettingInGame>(Texts::settingInGameId));
  EXPECT_TRUE(controller->isPaused()) << "held through the fade";
  // Both events that could open a popup are raised while the fade runs: a fallen hero and a new
  // entry in the queue. Neither may come up over the way to the lobby.
  hero.die();
  MetaPopupQueueIngame::instance()->enqueue([] { return CanvasGlobal::instance()->showPopupLevelUpUpgradeSkill(); }, true);
  EXPECT_FALSE(shown<Popup>(Texts::resurrectionHeroId)) << "a fall offers nothing";
  EXPECT_FALSE(shown<Popup>(Texts::levelUpUpgradeSkillId)) << "the queue takes no new popup";
  stepSeconds(1);
  EXPECT_EQ(lobbyLoads, 1);
  EXPECT_EQ(BigCoinResource::value(), walletBefore) << "nothing of the run is paid";
  // Quitting skips the result altogether, which is why no gold is paid on this path.
  EXPECT_FALSE(shown<PopupResult>(Texts::resultId));
}

// ---- The round warning -------------------------------------------------------------------------------

TEST_F(BattlePopupsTest, TheRoundWarningClosesItselfAfterFourSeconds) {
  begin();
  CanvasGlobal::instance()->showPopupRoundWarning();
  ASSERT_TRUE(shown<PopupRoundWarning>(Texts::roundWarningId));
  input().key(engine::KeyCode::Escape);
  stepSeconds(3.9f);
  EXPECT_TRUE(shown<PopupRoundWarning>(Texts::roundWarningId)) << "the back key does not close it";
  // Together 4.4 s, just past the 4.3 s that the showing and the close take.
  stepSeconds(0.5f);  // 4 s, then the 0.3 s close
  EXPECT_FALSE(shown<PopupRoundWarning>(Texts::roundWarningId));
}

}  // namespace
