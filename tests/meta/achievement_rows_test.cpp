// Achievement rows (ready, top level, the claim guard, the redraw after each claim) in their panel,
// and the stage reward rows (wave milestones in progress, ready and claimed, and hidden slots).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QuestFixture.h"
#include "core/CommonUtils.h"
#include "data/AchievementProgress.h"
#include "data/Currencies.h"
#include "data/PrefReads.h"
#include "data/StageProgressData.h"
#include "data/Texts.h"
#include "data/config/AchievementAsset.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/StageAchievementAsset.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/ILvAchievement.h"
#include "meta/ILvStageAchievement.h"
#include "meta/ILvStageAchievementReward.h"
#include "meta/PanelAchievement.h"
#include "ui/ButtonText.h"
#include "ui/ItemNode.h"
#include "ui/SliderText.h"

namespace {

using namespace game;

// Builds one achievement of two levels. With the step of 10, level 0 asks for 10, level 1 for 20
// and level 2, the top one, still has a need of 30 on paper, which is why a row at the top can go
// on looking ready.
std::shared_ptr<AchievementAsset> achievement(AchievementType type, RewardType reward, int amount) {
  auto a = std::make_shared<AchievementAsset>();
  a->description = "Reach {0}";
  a->achievementType = type;
  a->maxLevel = 2;
  a->requireValue = ValueIncrement(10, false, 10, 1);  // 10, 20, 30 ...
  a->reward = PackageItem(reward, amount);
  return a;
}

class AchievementRowsTest : public game::testing::QuestFixture {
 protected:
  // Swaps the loaded achievements and stages for a small known set; the rest of the copied content
  // stays. The three achievements differ in reward type, because the claim of each type reports
  // back in its own time.
  void fillContent(ContentSet& set) override {
    set.listAchievementAsset = {achievement(AchievementType::UpgradeHero, RewardType::Hammer, 2),
                                achievement(AchievementType::KillBoss, RewardType::Diamond, 5),
                                achievement(AchievementType::UpgradeTalent, RewardType::Gold, 100)};
    auto stage = std::make_shared<StageAchievementAsset>();
    stage->nameStage = "First";
    // Keys are wave numbers. The milestones carry 2, 1 and 3 rewards, so a cell that shows a wrong
    // number of slots can't pass by chance.
    stage->mapReward.serializedKvps = {
        {5, ListPackageItem{{PackageItem(RewardType::Diamond, 10), PackageItem(RewardType::Gold, 100)}}},
        {10, ListPackageItem{{PackageItem(RewardType::Hammer, 1)}}},
        {15, ListPackageItem{{PackageItem(RewardType::Diamond, 5), PackageItem(RewardType::Gold, 5),
                              PackageItem(RewardType::Hammer, 5)}}}};
    // The pairs are written by hand, not read from a file, so the step that follows deserializing
    // has to be called by hand too, before the content is put in use.
    stage->mapReward.onAfterDeserialize();
    set.listStageAchievementAsset = {stage};
  }
  // Opens the popup and lets its 40 frames of settling pass before the panel is looked up. It
  // doesn't set the panel member: a test must assign the result before it calls row().
  PanelAchievement& openPanel() {
    host = showPanelAchievement();
    EXPECT_TRUE(host);
    settle();
    return *host->object().getComponentInChildren<PanelAchievement>();
  }
  // Finds a row by its achievement type, so a test doesn't depend on the order of the rows. A
  // reference has to be returned even on a miss, hence the recorded failure and the first row as a
  // stand-by.
  ILvAchievement& row(AchievementType type) {
    for (const auto& r : panel->rows())
      if (r && r->achievementAsset()->achievementType == type) return *r;
    ADD_FAILURE() << "no row";
    return *panel->rows().front();
  }

  engine::Ref<Popup> host;
  PanelAchievement* panel = nullptr;
};

TEST_F(AchievementRowsTest, AClaimLevelsUpOnceRedrawsAndATopLevelClaimChangesNothing) {
  panel = &openPanel();
  ASSERT_EQ(panel->rows().size(), 3u) << "one row per achievement asset";
  ILvAchievement& r = row(AchievementType::UpgradeHero);
  EXPECT_FALSE(r.isReadyClaim());
  EXPECT_FALSE(panel->itemAlarm->activeSelf());

  // Writing the progress doesn't redraw the row by itself; the event raised below does that. The
  // value of 10 meets the need of level 0 exactly, which already counts as ready.
  AchievementProgress::setCurrentValue(AchievementType::UpgradeHero, 10);
  game::testing::Heard<OnQuestClaimed> claims;
  claims.count = 0;
  EventBus::triggerEvent(OnQuestClaimed{});  // the panel redraws on the event
  EXPECT_TRUE(r.isReadyClaim());
  EXPECT_TRUE(r.buttonClaim->interactable());
  EXPECT_EQ(r.textDescription->text(), "Reach 10");
  EXPECT_EQ(r.progressBar->textProgress->text(), "10/10");
  EXPECT_TRUE(panel->itemAlarm->activeSelf());
  EXPECT_EQ(panel->layout->child(0).object().getComponent<ILvAchievement>(), &r) << "the ready row rises";

  const int hammers = HammerResource::value();
  // The counter also heard the event this test raised itself, so it goes back to 0 before the
  // claim is measured.
  claims.count = 0;
  // The first click moves level 0 to 1 and leaves the progress at 10. The second then finds 10 of
  // 20 and is turned away with the "not ready" line expected below, so the reward is paid once.
  r.onClickButtonClaim();
  r.onClickButtonClaim();  // the same frame
  EXPECT_EQ(AchievementProgress::getLevel(AchievementType::UpgradeHero), 1) << "levels up once";
  EXPECT_EQ(HammerResource::value(), hammers + 2) << "the hammer reward once";
  EXPECT_EQ(claims.count, 1) << "a hammer reward tells the panel at once";
  EXPECT_EQ(r.progressBar->textProgress->text(), "10/20") << "redrawn for the next level";
  EXPECT_FALSE(r.buttonClaim->interactable());
  EXPECT_FALSE(panel->itemAlarm->activeSelf());
  log().expect(engine::LogLevel::Info, "not ready");

  // The top level: still drawn ready, as the content says, but a claim does nothing.
  AchievementProgress::increasingLevel(AchievementType::UpgradeHero, 1);
  // Level 1 plus 1 is the maximum of 2, and 40 is above that level's need of 30. The progress
  // check alone would therefore let the claim through; the level check has to stop it.
  AchievementProgress::setCurrentValue(AchievementType::UpgradeHero, 40);
  r.updateUi();
  EXPECT_TRUE(r.isReadyClaim());
  EXPECT_TRUE(r.buttonClaim->interactable()) << "looks claimable at the top level";
  EXPECT_TRUE(r.markerDone->activeSelf());
  r.onClickButtonClaim();
  EXPECT_EQ(AchievementProgress::getLevel(AchievementType::UpgradeHero), 2);
  EXPECT_EQ(HammerResource::value(), hammers + 2);
  // The logged reason matters: the claim must be refused for its level, not for missing progress.
  EXPECT_GE(log().expect(engine::LogLevel::Info, "top level"), 1);
}

TEST_F(AchievementRowsTest, EveryRewardTypeRedrawsThePanelAfterItsClaim) {
  panel = &openPanel();
  struct Case {
    AchievementType type;
    const char* reward;
  };
  // Each pass starts from an untouched achievement at level 0, so 10 is enough to claim and the
  // redraw reads 10/20 in all three.
  for (const Case c : {Case{AchievementType::UpgradeHero, "hammer"}, Case{AchievementType::KillBoss, "diamond"},
                       Case{AchievementType::UpgradeTalent, "gold"}}) {
    SCOPED_TRACE(c.reward);
    AchievementProgress::setCurrentValue(c.type, 10);
    ILvAchievement& r = row(c.type);
    r.updateUi();
    // Made anew in each pass, after the manual redraw, so it counts the events of this one claim.
    // Its destructor removes the listener before the next pass.
    game::testing::Heard<OnQuestClaimed> claims;
    r.onClickButtonClaim();
    // Rewards other than the hammer may report after the click's own frame, so the count is read
    // once things have settled.
    settle();
    EXPECT_EQ(claims.count, 1);
    EXPECT_EQ(r.progressBar->textProgress->text(), "10/20");
  }
}

// Shares the content and the popup handle with the achievement tests but leaves the panel pointer
// null, so row() must not be used here.
class StageRewardsTest : public AchievementRowsTest {
 protected:
  ILvStageAchievement& openStages() {
    host = showStageAchievements();
    EXPECT_TRUE(host);
    settle();
    return *host->object().getComponentInChildren<ILvStageAchievement>();
  }
  static void bestWave(int wave) {
    // The key is formed with the stage's id, not its index 0. Call this before opening the popup,
    // so that the cells are drawn from the saved wave.
    PrefReads::setInt(CommonUtils::FormatString(Texts::stageBestWaveKeyFormat, StageProgressData::getStageInfo(0).stageId),
                      wave);
  }
};

TEST_F(StageRewardsTest, WaveMilestonesFollowTheBestWaveAndPayOnce) {
  bestWave(10);
  ILvStageAchievement& stage = openStages();
  EXPECT_EQ(stage.nameStage->text(), "First");
  ASSERT_EQ(stage.listReward.size(), 3u);
  struct Case {
    int wave;
    RewardTriStatus status;
    int shownSlots;
  };
  // With a best wave of 10, milestone 5 is passed, 10 is reached exactly and counts as ready, and
  // 15 is still ahead.
  const Case cases[] = {{5, RewardTriStatus::ReadyClaim, 2}, {10, RewardTriStatus::ReadyClaim, 1},
                        {15, RewardTriStatus::InProgress, 3}};
  for (std::size_t i = 0; i < 3; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.wave);
    ILvStageAchievementReward& cell = *stage.listReward[i];
    EXPECT_EQ(cell.waveId(), c.wave);
    EXPECT_EQ(cell.status(), c.status);
    EXPECT_EQ(cell.textWaveNumber->text(), "Wave " + std::to_string(c.wave));
    int shown = 0;
    // A slot is hidden through its parent object, so the parent's flag is the one to read.
    for (const auto& slot : cell.listSlot) shown += slot->parent()->object().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.shownSlots) << "slots past the reward list are hidden";
    // The cast holds as long as both enums number their states alike: the cell's status picks
    // which of the node's three items is shown.
    EXPECT_EQ(cell.nodeClaimReward->getItem(static_cast<TriState>(c.status))->activeSelf(), true);
  }

  ILvStageAchievementReward& ten = *stage.listReward[1];
  const int hammers = HammerResource::value();
  game::testing::Heard<CheckNotificationEvent> dots;
  ten.onClickClaimReward();
  ten.onClickClaimReward();
  EXPECT_EQ(HammerResource::value(), hammers + 1) << "paid once";
  EXPECT_TRUE(StageProgressData::isStageProgressionChestClaimed(0, 10));
  EXPECT_EQ(ten.status(), RewardTriStatus::Claimed);
  EXPECT_TRUE(ten.nodeClaimReward->item3->activeSelf());
  // Taken after both clicks but within their frame, so whatever they raised at once is left out
  // and the next frame must add exactly one.
  const int atOnce = dots.count;
  step();
  EXPECT_EQ(dots.count, atOnce + 1) << "the dots hear of it a frame later";

  // This is the wave 15 cell, whose rewards include 5 hammers, so a wrong payout would show in the
  // hammer count.
  stage.listReward[2]->onClickClaimReward();
  EXPECT_EQ(HammerResource::value(), hammers + 1) << "a milestone in progress pays nothing";
  EXPECT_GE(log().expect(engine::LogLevel::Info, "not ready"), 1);
}

}  // namespace
