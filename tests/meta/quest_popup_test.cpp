// The quest popup: rows drawn from the quests' scheduler rows, their order after claims, the day's
// star total and its milestones (ready, locked, claimed, on reopening and the next day), and a
// claim tapped twice crediting its stars once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QuestFixture.h"
#include "data/Currencies.h"
#include "data/QuestData.h"
#include "data/config/QuestAsset.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/ILvMilestoneReward.h"
#include "meta/ItemQuest.h"
#include "meta/PanelDailyQuest.h"
#include "meta/PopupQuest.h"
#include "ui/SliderText.h"
#include "ui/UiProgessionMilestoneQuest.h"

namespace {

using namespace game;
using Id = TimedRewardId;

// The limit is one more than the steps the player has to do: a limit of 4 is drawn as "0/3", and a
// limit of 2 is ready after a single step.
struct QuestRow {
  Id id;
  int stepLimit;
  int stars;
};

// Asset order: A, B, C, D (a weekly quest between them is not listed by the daily panel).
constexpr QuestRow kQuests[] = {{Id::QdLogin, 2, 10}, {Id::QdWatchAds, 4, 20}, {Id::QwKill20000, 3, 50},
                                 {Id::QdCollectCoin, 6, 5}, {Id::QdPlayStage1, 3, 5}};

class QuestPopupTest : public game::testing::QuestFixture {
 protected:
  // Replaces the whole quest list, so the tests depend on this table alone. The order of insertion
  // is the asset order that the row order checks are written against.
  void fillContent(ContentSet& set) override {
    set.listQuestAsset.clear();
    for (const QuestRow& q : kQuests) {
      auto asset = std::make_shared<QuestAsset>();
      asset->description = std::string(engine::enumName(q.id));
      asset->dailyQuestStarValue = q.stars;
      // One of the five quests is made weekly so that the daily panel has something to leave out:
      // five assets, four rows.
      const TimedCycle cycle = q.id == Id::QwKill20000 ? TimedCycle::Weekly : TimedCycle::Daily;
      asset->timedInfo = {q.id, TimedStyle::FixedHour, 0, q.stepLimit, cycle};
      set.listQuestAsset.push_back(asset);
    }
  }

  PopupQuest& open() {
    popup = showPopupQuest();
    EXPECT_TRUE(popup);
    // The rows and the bar are built after the popup is shown, so the popup is handed out only
    // once that has run.
    settle();
    return *popup;
  }
  void closePopup() {
    if (popup) popup->Close();
    settle();
  }
  // The cast is unchecked: it relies on the daily slot of this popup really holding a
  // PanelDailyQuest.
  PanelDailyQuest& panel() { return static_cast<PanelDailyQuest&>(*popup->panelDaily); }
  UiProgessionMilestoneQuest& bar() { return *panel().progessMilestone; }
  ILvMilestoneReward& milestone(int i) { return *bar().listMilestone[static_cast<std::size_t>(i)]; }
  // A missing row is recorded as a failure, and the first row is returned only because a reference
  // is needed. Any checks that follow then speak about the wrong quest, so the first message is
  // the one to read.
  ItemQuest& row(Id id) {
    for (const auto& r : panel().rows())
      if (r && r->questAsset()->timedInfo.rewardId == id) return *r;
    ADD_FAILURE() << "no row for " << engine::enumName(id);
    return *panel().rows().front();
  }
  /// The rows' quest ids in layout order.
  std::vector<Id> order() {
    // Reads the children of the layout and not the panel's own list, because the position on
    // screen is what the order tests are about. Children that are not quest rows are skipped.
    std::vector<Id> ids;
    engine::Transform& layout = *panel().layout;
    for (int i = 0; i < layout.childCount(); ++i)
      if (auto* item = layout.child(i).object().getComponent<ItemQuest>()) ids.push_back(item->questAsset()->timedInfo.rewardId);
    return ids;
  }
  // A thousand steps exceed every need in the table, the largest being 5, so the quest becomes
  // ready whatever was counted before.
  static void ready(Id id) { QuestData::countStepForQuest(id, 1000); }
  // The count starts at the step limit and is 0 after the claim, so an untouched quest with a
  // limit of 4 gives 4.
  static int count(Id id) { return QuestData::getRewardSnapshot(id).availableCount; }

  engine::Ref<PopupQuest> popup;
};

TEST_F(QuestPopupTest, RowsShowStepsDoneOfTheQuestsNeedAndAreClaimableOnlyWhenReady) {
  open();
  EXPECT_EQ(panel().rows().size(), 4u) << "one row per daily quest; the weekly quest is not listed";
  struct Case {
    const char* why;
    Id id;
    int steps;
    bool claim;
    float bar;
    const char* text;
    bool ready;
    bool claimed;
  };
  // The cases share one popup and one set of stores and add up in order. Ads come twice, first
  // with 0 steps and then with 10, so the untouched case has to stay before the other.
  const Case cases[] = {
      {"nothing done yet", Id::QdWatchAds, 0, false, 0.f, "0/3", false, false},
      {"a step limit of 2 needs one step and is then ready with a full bar", Id::QdLogin, 1, false, 1.f, "1/1", true, false},
      {"part way", Id::QdCollectCoin, 2, false, 0.4f, "2/5", false, false},
      {"steps beyond the need do not overfill the bar", Id::QdWatchAds, 10, false, 1.f, "3/3", true, false},
      {"claimed: full bar, marker, no button", Id::QdPlayStage1, 2, true, 1.f, "2/2", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    QuestData::countStepForQuest(c.id, c.steps);
    if (c.claim) {
      // The claim goes straight to the data and not through the row's button, so the redraw below
      // has to pick it up from the stores.
      ASSERT_TRUE(QuestData::setQuestRewardClaimed(c.id));
    }
    ItemQuest& r = row(c.id);
    r.updateUi();
    EXPECT_FLOAT_EQ(r.progressBar->getValue(), c.bar);
    EXPECT_EQ(r.progressBar->textProgress->text(), c.text);
    EXPECT_EQ(r.isReadyClaim(), c.ready);
    EXPECT_EQ(r.isClaimed(), c.claimed);
    EXPECT_EQ(r.buttonClaim->interactable(), c.ready);
    EXPECT_EQ(r.markerDone->activeSelf(), c.claimed);
  }
}

TEST_F(QuestPopupTest, ClaimedRowsSinkAndReadyRowsRiseInReverseAssetOrder) {
  ready(Id::QdLogin);
  ready(Id::QdCollectCoin);
  open();
  // Ready rows go to the top one after another in asset order, so the last one handled ends up
  // first: login rises, then coins rise above it. The two that are not ready keep their order
  // below.
  EXPECT_EQ(order(), (std::vector<Id>{Id::QdCollectCoin, Id::QdLogin, Id::QdWatchAds, Id::QdPlayStage1}));
  EXPECT_EQ(panel().readyClaimCount, 2);
  row(Id::QdLogin).onClickButtonClaim();
  EXPECT_EQ(order(), (std::vector<Id>{Id::QdCollectCoin, Id::QdWatchAds, Id::QdPlayStage1, Id::QdLogin}));
  EXPECT_EQ(panel().readyClaimCount, 1);
  EXPECT_EQ(panel().claimedCount, 1);
  row(Id::QdCollectCoin).onClickButtonClaim();
  EXPECT_EQ(order(), (std::vector<Id>{Id::QdWatchAds, Id::QdPlayStage1, Id::QdLogin, Id::QdCollectCoin}))
      << "claimed rows keep asset order at the bottom";
  EXPECT_EQ(panel().readyClaimCount, 0) << "the last claimable quest claimed: nothing left for the dot";
  EXPECT_EQ(panel().completedCount(), 2);
}

TEST_F(QuestPopupTest, StarsUnlockMilestonesThatPayOnceAndStayClaimedForTheDay) {
  ready(Id::QdLogin);
  ready(Id::QdWatchAds);
  open();
  const int diamonds = DiamondResource::value();
  row(Id::QdLogin).onClickButtonClaim();
  row(Id::QdWatchAds).onClickButtonClaim();
  EXPECT_EQ(QuestData::getClaimedDailyQuestStar(), 30);
  EXPECT_TRUE(milestone(0).isReadyClaim()) << "20 stars reached";
  EXPECT_TRUE(milestone(0).buttonClaim->activeSelf());
  EXPECT_FALSE(milestone(1).isReadyClaim()) << "40 stars not reached";
  EXPECT_FALSE(milestone(1).buttonClaim->activeSelf());
  // The slider covers 100 stars, so 10 + 20 = 30 stars give 0.3.
  EXPECT_NEAR(bar().sliderProgession->value(), 0.3f, 1e-6);

  milestone(1).onClick();
  EXPECT_EQ(bar().currentPickILvMilestone(), &milestone(1)) << "a press that is not ready only picks";
  EXPECT_FALSE(milestone(1).isClaimed());
  // Two presses with no frame between them; the 25 diamonds checked below would be 50 if the
  // second one paid too.
  milestone(0).onClick();
  milestone(0).onClick();
  settle();
  EXPECT_EQ(DiamondResource::value(), diamonds + 25) << "25 diamonds once";
  EXPECT_TRUE(QuestData::isClaimedMilestone(TimedCycle::Daily, 0));
  EXPECT_TRUE(milestone(0).markerClaimed->activeSelf());
  EXPECT_FALSE(milestone(0).buttonClaim->activeSelf());

  closePopup();
  open();
  EXPECT_TRUE(milestone(0).isClaimed()) << "reopened the same day";
  EXPECT_TRUE(milestone(0).markerClaimed->activeSelf());
  EXPECT_EQ(QuestData::getClaimedDailyQuestStar(), 30);
  closePopup();

  at("2030-01-08 09:00:00");
  EXPECT_EQ(QuestData::getClaimedDailyQuestStar(), 30) << "the total is reset only when the bar draws";
  open();
  // Opening draws the bar, which notices the new day and clears the total. The milestones checked
  // next depend on that reset.
  EXPECT_EQ(QuestData::getClaimedDailyQuestStar(), 0);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(milestone(i).isClaimed()) << i;
    EXPECT_FALSE(milestone(i).isReadyClaim()) << i;
  }
  EXPECT_EQ(count(Id::QdLogin), 2) << "the quests renew with the day";
}

TEST_F(QuestPopupTest, TheStarTotalMayPassTheLastMilestoneWithAFullSlider) {
  open();
  // The total is written directly, past the 100 the slider covers: the slider stops at 1 while the
  // stored 130 makes all five milestones ready.
  QuestData::setClaimedDailyQuestStar(130);
  bar().updateUi();
  EXPECT_FLOAT_EQ(bar().sliderProgession->value(), 1.f);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(milestone(i).isReadyClaim()) << i;
}

TEST_F(QuestPopupTest, AClaimTappedTwiceCreditsItsStarsAndItsQuestOnce) {
  struct Case {
    const char* why;
    bool nextFrame;
  };
  for (const Case c : {Case{"two taps in one frame", false}, Case{"the second tap a frame later", true}}) {
    SCOPED_TRACE(c.why);
    // Both cases claim the same quest on the same day, so the second could not start without
    // wiping what the first one stored.
    engine::Prefs::deleteAll();
    QuestData::setClaimedDailyQuestStar(0);
    ready(Id::QdWatchAds);  // 20 stars
    open();
    // Created inside the loop and before the taps, so it counts the claims of this case only.
    game::testing::Heard<OnQuestClaimed> claims;
    ItemQuest& r = row(Id::QdWatchAds);
    r.onClickButtonClaim();
    EXPECT_FALSE(r.buttonClaim->interactable()) << "dead at once";
    // With a frame in between, a guard that only blocks repeats within one frame would let the
    // second tap through.
    if (c.nextFrame) step();
    r.onClickButtonClaim();
    EXPECT_EQ(QuestData::getClaimedDailyQuestStar(), 20);
    EXPECT_EQ(count(Id::QdWatchAds), 0) << "the quest is claimed once";
    EXPECT_EQ(claims.count, 1);
    EXPECT_TRUE(milestone(0).isReadyClaim());
    // The second milestone needs 40 stars, exactly what a doubled credit of 20 would reach.
    EXPECT_FALSE(milestone(1).isReadyClaim()) << "one milestone unlocked, not two";
    closePopup();
  }
}

TEST_F(QuestPopupTest, AQuestThatIsNotReadyCannotBeClaimed) {
  open();
  ItemQuest& r = row(Id::QdWatchAds);
  r.onClickButtonClaim();
  EXPECT_EQ(QuestData::getClaimedDailyQuestStar(), 0);
  // The count is still the full step limit, so the refused press neither claimed the quest nor
  // counted a step.
  EXPECT_EQ(count(Id::QdWatchAds), 4);
  EXPECT_FALSE(r.markerDone->activeSelf());
}

}  // namespace
