// The building base, the slots and their construction, and the home.
#include <gtest/gtest.h>

#include "battle/BattleSession.h"
#include "battle/LifeBigNumber.h"
#include "battle/PlayerMain.h"
#include "battle/Register.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "battle/hud/PopupCheckBuyBuilding.h"
#include "engine/io/Resources.h"
#include "core/ResourceLoader.h"
#include "battle/units/BuildingModeler.h"
#include "battle/support/MapFixture.h"
#include "core/MouseDownUpListener.h"
#include "core/SessionRecorder.h"
#include "data/BuffKey.h"
#include "data/BuildingProgressData.h"
#include "data/StageProgressData.h"
#include "data/config/BuffConditionType.h"
#include "engine/io/Prefs.h"
#include "engine/world/WorldText.h"
#include "engine/ui/Animator.h"
#include "ui/CanvasGlobal.h"
#include "ui/Popup.h"
#include "ui/PopupTemplate.h"
#include "ui/Texts.h"

namespace game::testing {
namespace {

// Runs buildings, construction slots and the home on a battle map, arming them through setData and
// then stepping time to read life, cost and state. Slots take logs from the player, either through
// the purchase popup that unlocks them or through pours that build them. The player's logs, the
// buff table, the battle clock and its pauses are shared within a test, so the order of steps
// matters. The counting building still passes its setup on to the base, while its tick does
// nothing but count.
struct CountingBuilding : BaseBuilding {
  int seconds = 0;
  int initOnces = 0;
  void initOnce() override {
    ++initOnces;
    BaseBuilding::initOnce();
  }
  void onEverySecond() override { ++seconds; }
};

class BuildingsTest : public MapFixture {
 protected:
  void SetUp() override {
    // The map fixture is set up first; the battle registrations and popups are added on top of it.
    MapFixture::SetUp();
    registerBattle();
    // The battle's own popups, without an animator: each closes one frame after Close.
    for (std::string_view id : {Texts::resultId, Texts::resurrectionHomeId, Texts::craftRelicRewardId})
      PopupTemplate::registerPopup<Popup>(id, [](Popup& p) { p.getComponent<engine::Animator>()->setController(nullptr); });
    engine::SceneObject::create("Session")->addComponent<SessionRecorder>();
    // The model the purchase popup shows for a fort slot.
    engine::Resources::registerTemplate(ResourceLoader::joinPath(BuildingModeler::getModelPath(BuildingType::Fort, "1")),
                                        [](engine::SceneObject&) {});
  }
  // Having no canvas yet counts as not shown, so a negative check also holds before any popup has
  // opened.
  static bool shown(std::string_view id) {
    CanvasGlobal* canvas = CanvasGlobal::existing();
    return canvas && canvas->isAlreadyShown<Popup>(id);
  }
  /// A slot listed on the map and armed with its asset.
  MapBuilding& armedSlot(StageMap& map, bool locked, BuildingType type = BuildingType::Fort) {
    // The list size sets the position, so slots stand 5 units apart: x is 0 for the first, 5 for
    // the second. It is read before the slot joins the list.
    MapBuilding& slot = makeSlot(type, {static_cast<float>(map.listBuilding.size()) * 5, 0, 0});
    map.listBuilding.emplace_back(slot);
    slot.setData(assetOf(type), locked);
    return slot;
  }
  void setLevelUpBuff(BuildingType type, StatType stat, BuffConditionType condition, BuffValue value) {
    // The key combines stat, building type and condition, so two stats under one condition are
    // separate entries; the home discount needs both.
    player->levelUpBuff.update(BuffTextFormatter::buildTargetKey(BuffEntity::Building, stat, type, condition), value);
  }
  /// The hero's transfer of one frame: its share of the cost, at most what the slot still lacks.
  void pourLikeTheHero(MapBuilding& slot, float share) {
    // Once the cost has dropped below what was poured, the second term is negative and becomes the
    // amount. With 8 poured and a cost of 1 it is -7, which takes 7 from the slot and gives 7 to
    // the player.
    const float amount = std::min(share * slot.requireLogCount, slot.requireLogCount - slot.logProgress);
    slot.build(amount);
    player->updateLog(-amount, true);
  }
  static PopupCheckBuyBuilding* shownPurchase() {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    // The shown check comes first, since an object in the canvas cache is not taken by itself as a
    // sign of an open popup.
    if (!canvas || !canvas->isAlreadyShown<PopupCheckBuyBuilding>()) return nullptr;
    for (const auto& [key, obj] : canvas->GOCache())
      if (obj)
        if (auto* popup = obj->getComponent<PopupCheckBuyBuilding>()) return popup;
    return nullptr;
  }
};

// ---- Base ---------------------------------------------------------------------------------------

TEST_F(BuildingsTest, TicksFollowTheBattleClock) {
  startMap();
  auto& building = makeBuildingObject("Counting").addComponent<CountingBuilding>();
  building.setData(assetOf(BuildingType::Fort), false);
  // The extra 0.05 s puts the reading clearly after the third tick, away from rounding at the
  // boundary.
  stepSeconds(3.05f);
  EXPECT_EQ(building.seconds, 3);
  BattleController::instance()->pause(PauseHolder::Settings);
  stepSeconds(3);
  EXPECT_EQ(building.seconds, 3) << "a paused battle ticks nothing";
  BattleController::instance()->resume(PauseHolder::Settings);
  BattleSession::setTimeScale(2);
  // Two engine seconds at double speed are four battle seconds, so the count goes from 3 to 7.
  stepSeconds(2);
  EXPECT_EQ(building.seconds, 7) << "two ticks an engine second at game speed x 2";
}

TEST_F(BuildingsTest, SetDataTwiceSetsUpOnceAndKeepsTheFirstLevel) {
  startMap();
  auto& building = makeBuildingObject("Counting").addComponent<CountingBuilding>();
  building.buildingType = BuildingType::Fort;
  building.setData(assetOf(BuildingType::Fort), false);
  const int level = building.level();
  // The stored level is raised between the two calls, so a second read of it would show up as a
  // changed level.
  BuildingProgressData::level().setLevel(static_cast<int>(BuildingType::Fort), level + 3);
  // Half life makes the refill by the second setData visible.
  building.life()->setHpPercent(0.5f);
  building.setData(assetOf(BuildingType::Fort), false);
  EXPECT_EQ(building.initOnces, 1);
  EXPECT_EQ(building.level(), level);
  EXPECT_TRUE(building.life()->isHpFull()) << "every setData spawns the building at full life";
}

TEST_F(BuildingsTest, AFallenBuildingIgnoresHitsUntilHealed) {
  StageMap& map = startMap();
  MapBuilding& slot = armedSlot(map, false);
  slot.life()->setHp(BigNumber());
  // No frame has run since the life reached zero, so the reset of the progress happens within that
  // call.
  EXPECT_EQ(slot.logProgress, 0);
  EXPECT_TRUE(slot.groupConsuming->activeSelf());
  stepSeconds(0.35f);
  EXPECT_TRUE(slot.life()->isHpFull()) << "the slot re-arms 0.3 s of battle time after its fall";
}

// ---- Slots --------------------------------------------------------------------------------------

TEST_F(BuildingsTest, ATreeOnTheSlotBlocksItUntilTheTreeFalls) {
  StageMap& map = startMap();
  MapBuilding& slot = armedSlot(map, false);
  MapTree& tree = makeTree(slot.object().transform().position());
  // Contacts are reported while frames run, so the overlap needs stepping before the block can be
  // read; the same holds for the exit after the tree falls.
  stepFrames(2);
  EXPECT_TRUE(slot.hasBlockedByTree());
  stepSeconds(0.2f);
  tree.life()->setHp(BigNumber());
  stepFrames(2);
  EXPECT_FALSE(slot.hasBlockedByTree()) << "the felled tree's collider goes off: its exit clears the block";
}

TEST_F(BuildingsTest, TwoEntriesWithinHalfASecondQueueOnePromptAndTheUnlockIsSaved) {
  StageMap& map = startMap();
  player->updateLog(100, false);
  MapBuilding& slot = armedSlot(map, true);
  // Overrides the cost after arming, so this must follow setData.
  slot.requireLogCount = 300;  // above the logs: only the tap marker
  // The hero starts well away from the slot, so that moving onto it counts as an entry.
  engine::SceneObject& hero = makeHeroBody({50, 50, 0});
  hero.transform().setPosition(slot.object().transform().position());
  stepFrames(2);
  EXPECT_TRUE(slot.markerTapToUnlock->activeSelf());
  EXPECT_FALSE(slot.isUnlockPromptPending());
  hero.transform().setPosition({50, 50, 0});
  stepFrames(2);

  slot.requireLogCount = 80;  // covered: entering offers the unlock after 0.5 s
  // Each round takes four frames, so both end after about 0.13 s, well within the 0.5 s delay. No
  // prompt could have opened yet, and the pending flag alone shows the cancelling.
  for (int entry = 0; entry < 2; ++entry) {
    hero.transform().setPosition(slot.object().transform().position());
    stepFrames(2);
    hero.transform().setPosition({50, 50, 0});
    stepFrames(2);
  }
  EXPECT_FALSE(slot.isUnlockPromptPending()) << "leaving while covered cancels";
  hero.transform().setPosition(slot.object().transform().position());
  stepFrames(2);
  EXPECT_TRUE(slot.isUnlockPromptPending());
  // Leaving once the logs no longer cover the cost does not cancel: the prompt still comes.
  player->updateLog(-30, true);
  // The player now holds 100 - 30 = 70 logs, below the cost of 80.
  hero.transform().setPosition({50, 50, 0});
  stepFrames(2);
  EXPECT_TRUE(slot.isUnlockPromptPending());
  // Back to 100 logs, so the purchase is covered again when the prompt opens.
  player->updateLog(30, true);
  stepSeconds(0.6f);
  PopupCheckBuyBuilding* popup = shownPurchase();
  ASSERT_NE(popup, nullptr);
  // The hero entered several times, yet a single prompt is queued.
  EXPECT_EQ(MetaPopupQueueIngame::instance()->count(), 1);
  EXPECT_TRUE(BattleController::instance()->isPaused());
  EXPECT_EQ(popup->cost(), 80);

  // The second confirm must do nothing: 100 - 80 leaves 20, and a second charge would leave -60.
  popup->onClickConfirm();
  popup->onClickConfirm();
  EXPECT_EQ(player->currencyLogRounded, 20) << "one unlock per opening";
  EXPECT_FALSE(slot.isLock());
  // The unlock replaces the price of 80 with the slot's building cost.
  EXPECT_EQ(slot.requireLogCount, slotCost);
  // Reopening the preferences makes the next check read what was stored, not what is still held in
  // memory.
  engine::Prefs::reopen();
  EXPECT_FALSE(StageProgressData::isLockedBuildingItem(BuildingType::Fort, 0));
}

TEST_F(BuildingsTest, TheUnlockChargesPastTheLogsHeldAndATapOpensItOutsideTheQueue) {
  StageMap& map = startMap();
  player->updateLog(100, false);
  MapBuilding& slot = armedSlot(map, true);
  slot.requireLogCount = 300;
  // A press followed by a release makes the tap; the hero is not needed near the slot.
  slot.tapListener->onMouseDown.invoke();
  slot.tapListener->onMouseUp.invoke();
  stepFrames(2);
  PopupCheckBuyBuilding* popup = shownPurchase();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(MetaPopupQueueIngame::instance()->count(), 0);
  popup->onClickConfirm();
  // Confirming does not compare the cost with the logs held: 100 - 300 leaves -200.
  EXPECT_EQ(player->currencyLogRounded, -200);
}

TEST_F(BuildingsTest, TheProgressTextShowsWholeLogsAndCompletionNeedsTheExactCost) {
  StageMap& map = startMap();
  MapBuilding& slot = armedSlot(map, false);
  slot.setBuildingState(BuildingState::Comsuming);
  // Calls the slot directly, so the player pays nothing for these 3.7 logs. The text drops the
  // fraction, and the slot stays unfinished below 10.
  slot.build(3.7f);
  EXPECT_EQ(slot.textLogValue->text(), "3/10");
  EXPECT_EQ(slot.buildingState, BuildingState::Comsuming);
  player->updateLog(100, false);
  // Each full pour is 0.13 x 10 = 1.3. Four of them raise 3.7 to 8.9, the fifth is capped at 1.1
  // and reaches 10, and the last two pour 0.
  for (int frame = 0; frame < 7; ++frame) pourLikeTheHero(slot, 0.13f);
  EXPECT_EQ(slot.logProgress, slot.requireLogCount) << "the capped last pour lands exactly on the cost";
  EXPECT_EQ(slot.buildingState, BuildingState::Built);
  EXPECT_TRUE(slot.isExists());
  EXPECT_FALSE(slot.groupConsuming->activeSelf());
}

// The rate is the share of lost home life that makes one step, perStep the logs taken off per
// step, and lost the share of life the home has lost. The resulting cost is rounded down and never
// falls below 1: 10 - 2.5 gives 7, and 10 - 50 gives 1.
struct DiscountCase {
  const char* why;
  float rate, perStep, lost;
  float cost;
};

TEST_F(BuildingsTest, TheHomeDamageDiscount) {
  const DiscountCase cases[] = {
      {"no card of the kind: the asset's cost", 0, 5, 0.5f, 10},
      {"partial: floor(10 - 0.25 / 0.1 x 1)", 0.1f, 1, 0.25f, 7},
      {"a discount above the cost stops at 1", 0.1f, 10, 0.5f, 1},
  };
  StageMap& map = startMap();
  FakeHome& home = makeHome({0, -10, 0});
  for (const DiscountCase& c : cases) {
    SCOPED_TRACE(c.why);
    // The rate goes in the second number of its buff value, while the logs per step go in the
    // first number of theirs.
    setLevelUpBuff(BuildingType::All, StatType::TriggerRate, BuffConditionType::ReduceCurrentHp, {0, c.rate});
    setLevelUpBuff(BuildingType::All, StatType::BeginningValue, BuffConditionType::ReduceCurrentHp, {c.perStep, 0});
    home.lostHp = c.lost;
    MapBuilding& slot = armedSlot(map, false);
    // Lets a whole battle second pass before the cost is read.
    stepSeconds(1.1f);
    EXPECT_EQ(slot.requireLogCount, c.cost);
    // Clears the cards so that none reach the next case; the slot armed after the loop also starts
    // at the full cost of 10 because of this.
    player->levelUpBuff = BuffTable();
  }
  // A slot with 8 logs poured whose cost falls to 1: the hero's next pour gives back 7, never more
  // than was poured, and the ratio is exactly 1.
  MapBuilding& slot = armedSlot(map, false);
  slot.setBuildingState(BuildingState::Comsuming);
  // Stays below the cost of 10, so the slot is still consuming when the discount arrives.
  slot.build(8);
  setLevelUpBuff(BuildingType::All, StatType::TriggerRate, BuffConditionType::ReduceCurrentHp, {0, 0.1f});
  setLevelUpBuff(BuildingType::All, StatType::BeginningValue, BuffConditionType::ReduceCurrentHp, {10, 0});
  // The home still reports half its life lost from the last case, so the cost becomes 10 - 5 x 10,
  // held at 1.
  stepSeconds(1.1f);
  ASSERT_EQ(slot.requireLogCount, 1);
  const int before = player->currencyLogRounded;
  pourLikeTheHero(slot, 0.01f);
  EXPECT_EQ(player->currencyLogRounded - before, 7);
  EXPECT_EQ(slot.buildingState, BuildingState::Built);
}

// ---- Home ---------------------------------------------------------------------------------------

TEST_F(BuildingsTest, TheHomeHealsWhileTheHeroStandsAtIt) {
  startMap();
  BuildingHome& home = makeRealHome({0, -10, 0});
  home.setData(assetOf(BuildingType::Home), false);
  setLevelUpBuff(BuildingType::Home, StatType::Recovery, BuffConditionType::NearbyHero, {0, 0.02f});
  home.life()->setHpPercent(0.5f);
  makeHeroBody({0, -10, 0});
  // Ten ticks of 0.02 raise the life from 0.5 to 0.7; the extra 0.05 s keeps the reading clear of
  // the tenth tick.
  stepSeconds(10.05f);
  EXPECT_NEAR(home.life()->hpPercent(), 0.7f, 1e-4f);
  EXPECT_NEAR(home.getLostHpPercent(), 0.3f, 1e-4f);
}

TEST_F(BuildingsTest, TheFallenHomeOffersItsReviveAndComesBackFull) {
  startMap();
  BuildingHome& home = makeRealHome({0, -10, 0});
  home.setData(assetOf(BuildingType::Home), false);
  home.life()->setHp(BigNumber());
  // No frame runs before these checks, so switching off the home, opening the offer and pausing
  // the battle all happen within the fall itself.
  EXPECT_FALSE(home.object().activeSelf());
  EXPECT_EQ(home.getLostHpPercent(), 1);
  EXPECT_TRUE(shown(Texts::resurrectionHomeId));
  EXPECT_TRUE(BattleController::instance()->isPausedBy(PauseHolder::Revive));
  EXPECT_EQ(BattleSession::timeScale(), 0);
  home.resurrectionHome();
  stepSeconds(3.1f);
  EXPECT_TRUE(home.object().activeSelf());
  EXPECT_TRUE(home.isHpFull());
  EXPECT_EQ(home.getLostHpPercent(), 0);
  EXPECT_FALSE(BattleController::instance()->isPaused());
}

TEST_F(BuildingsTest, AHomeFallingInTheWinsSlowMotionOffersNoRevive) {
  startMap();
  BuildingHome& home = makeRealHome({0, -10, 0});
  home.setData(assetOf(BuildingType::Home), false);
  // The win must be under way before the home falls, as that order is what holds back the revive
  // offer.
  BattleController::instance()->endGameSlowMotion(GameResult::Win);
  stepFrames(2);
  home.life()->setHp(BigNumber());
  EXPECT_FALSE(shown(Texts::resurrectionHomeId));
  EXPECT_FALSE(BattleController::instance()->isPausedBy(PauseHolder::Revive));
  // The 600 is an upper limit on the wait, so the result is checked again afterwards in case it
  // ran out.
  stepUntil([] { return shown(Texts::resultId); }, 600);
  EXPECT_TRUE(shown(Texts::resultId)) << "only the result follows";
  // Checked again once the result is up, so a revive offer that opened late and stayed open would
  // be noticed.
  EXPECT_FALSE(shown(Texts::resurrectionHomeId));
}

}  // namespace
}  // namespace game::testing
