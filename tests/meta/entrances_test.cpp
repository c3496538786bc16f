// The lobby's popup entrances: which buttons show and which carry a dot, from saved progress, at
// the lobby's start and after a refresh of the notification tree; the reward pack's own routine;
// the quest count.
#include <gtest/gtest.h>

#include <stdexcept>
#include <type_traits>

#include "../lobby/LobbyFixture.h"
#include "battle/BattleSession.h"
#include "core/AppEvents.h"
#include "core/QuestEvents.h"
#include "data/DateTimeTracker.h"
#include "data/QuestData.h"
#include "data/RewardPackPeriod.h"
#include "data/StageProgressData.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/QuestAsset.h"
#include "engine/testing/ManualWallClock.h"
#include "meta/MetaEntrances.h"
#include "meta/MetaLobbyAlerts.h"
#include "meta/PopupQuest.h"
#include "ui/NotificationNode.h"

namespace game::testing {
namespace {

// The saved progress a row starts from; fields left out keep a new player's values. reached counts
// stages from 1, while setReached in apply takes one less. The rows use designated initializers,
// so they must name fields in the order declared here.
struct State {
  int reached = 1;
  int games = 0;
  int dailyLogin = 0;
  int offline = 0;
  int spin = 0;
  int hammer = 0;
  float online = 0;  // seconds today: online rewards become ready with it
  int readyQuests = 0;
  int stars = 0;
  bool packClaimed = false;
};

class EntranceTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    wallClock().freeze();
    wallClock().set("2030-01-07 10:00:00");
    step();
  }

  // Reaches the wanted count by counting off the difference: with 5 available and 1 wanted it
  // passes 4. Wanting more than is there passes a negative number.
  static void setCount(TimedRewardId id, int count) {
    const int now = TimedRewardScheduler::getRewardSnapshot(id).availableCount;
    TimedRewardScheduler::countToNextReward(id, now - count);
  }
  // Ids come in the registry's order, which decides the quests that readyQuests picks and the one
  // front() returns. Without a registry the list is empty.
  static std::vector<TimedRewardId> questIds() {
    std::vector<TimedRewardId> ids;
    if (PersistenceAsset* registry = PersistenceAsset::instance())
      for (const auto& asset : registry->listQuestAsset) ids.push_back(asset->timedInfo.rewardId);
    return ids;
  }
  // Must run before openLobby, because the quest button is decided at the lobby's start. Games are
  // counted up and a claimed pack is set, with no way back here, so it expects fresh progress.
  static void apply(const State& s) {
    if (s.reached > 1) StageProgressData::setReached(s.reached - 1);
    while (StageProgressData::getCompleteGameCount() < s.games) StageProgressData::increaseCompleteGameCount();
    setCount(TimedRewardId::DailyLogin, s.dailyLogin);
    setCount(TimedRewardId::OfflineReward, s.offline);
    setCount(TimedRewardId::SpinFree, s.spin);
    setCount(TimedRewardId::DailyHammer, s.hammer);
    DateTimeTracker::resetOnlineTime();
    DateTimeTracker::updateOnlineTime(s.online);
    int n = 0;
    for (TimedRewardId id : questIds()) {
      // Each quest goes back to zero before the first readyQuests of them get 1000 steps. n is
      // compared before it grows: with readyQuests 1 the first id passes (0 < 1) and the second
      // fails (1 < 1).
      QuestData::setCompletedStepsForQuest(id, 0);
      if (n++ < s.readyQuests) QuestData::countStepForQuest(id, 1000);
    }
    QuestData::setClaimedDailyQuestStar(s.stars);
    if (s.packClaimed) RewardPackPeriod::setClaimedToday();
  }

  /// The entrance component on its button in the world page's column (the pack's stands on the
  /// lobby canvas).
  template <class E>
  static E& find() {
    // The pack is the way in: its component can be found while its button is hidden, and that
    // button's parent is the column. A missing piece throws, which gtest reports as a failure,
    // instead of passing for a hidden button.
    MetaRewardPack* pack = engine::findObjectOfType<MetaRewardPack>();
    if (!pack || !pack->entrance) throw std::runtime_error("no entrance column");
    if constexpr (std::is_same_v<E, MetaRewardPack>) return *pack;
    engine::Transform& column = *pack->entrance->transform().parent();
    for (int i = 0; i < column.childCount(); ++i)
      if (E* e = column.child(i).object().template getComponent<E>()) return *e;
    throw std::runtime_error("no entrance");
  }
  template <class E>
  static bool shown() {
    return find<E>().entrance->activeSelf();
  }
  template <class E>
  static bool dot() {
    // A button without a node reads as no dot, so a false result does not show that the node
    // exists.
    NotificationNode* node = find<E>().entrance->template getComponent<NotificationNode>();
    return node && node->hasNotification();
  }
  void refreshTree() {
    CheckNotificationEvent::trigger();
    stepFrames(3);
  }
};

// The rows fill this by position and the fields are all bool, so reordering them changes what a
// row means without a compile error. Spin and hammer have just a dot field, since their buttons
// are expected to show in every row.
struct Expect {
  bool daily, dailyDot, online, onlineDot, patrol, patrolDot, quest, questDot, pack, spinDot, hammerDot;
};
struct RuleCase {
  const char* why;
  State state;
  Expect start;    // after the lobby's start and a tree refresh
  Expect refresh;  // after reaching stage 2 with three games and a tree refresh
};

// The rows sit on both sides of a limit: at stage 2, one game leaves patrol and pack hidden and
// two games show both. In the first row the quest stays false after the refresh although three
// games are then complete, because that choice was made at start.
const RuleCase kRuleCases[] = {
    {"a new player: only spin, hammer and travel", {},
     {false, false, false, false, false, false, false, false, false, false, false},
     {true, false, true, false, true, false, false, false, true, false, false}},
    {"every count waiting",
     {.reached = 2, .games = 2, .dailyLogin = 1, .offline = 1, .spin = 1, .hammer = 2, .online = 7200, .readyQuests = 1},
     {true, true, true, true, true, true, true, true, true, true, true},
     {true, true, true, true, true, true, true, true, true, true, true}},
    {"one game: the quest shows; the hammer's ad step alone is no dot",
     {.reached = 2, .games = 1, .hammer = 1},
     {true, false, true, false, false, false, true, false, false, false, false},
     {true, false, true, false, true, false, true, false, true, false, false}},
    {"a star milestone reached counts; the pack claimed today stays hidden",
     {.reached = 3, .games = 2, .stars = 1000, .packClaimed = true},
     {true, false, true, false, true, false, true, true, false, false, false},
     {true, false, true, false, true, false, true, true, false, false, false}},
};

class EntranceRuleTest : public EntranceTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(EntranceRuleTest, ShownAndDottedFromSavedProgressAtStartAndAfterATreeRefresh) {
  const RuleCase& c = GetParam();
  SCOPED_TRACE(c.why);
  const State later{.reached = 2, .games = 3};
  apply(c.state);
  openLobby();
  refreshTree();
  auto check = [&](const Expect& e) {
    EXPECT_EQ(shown<MetaDailyReward>(), e.daily);
    EXPECT_EQ(dot<MetaDailyReward>(), e.dailyDot);
    EXPECT_EQ(shown<MetaOnlineReward>(), e.online);
    EXPECT_EQ(dot<MetaOnlineReward>(), e.onlineDot);
    EXPECT_EQ(shown<MetaPatrolReward>(), e.patrol);
    EXPECT_EQ(dot<MetaPatrolReward>(), e.patrolDot);
    EXPECT_EQ(shown<MetaQuest>(), e.quest) << "decided at start only";
    EXPECT_EQ(dot<MetaQuest>(), e.questDot);
    EXPECT_EQ(shown<MetaRewardPack>(), e.pack);
    EXPECT_TRUE(dot<MetaRewardPack>()) << "the pack holder always answers true";
    EXPECT_TRUE(shown<MetaLuckySpin>());
    EXPECT_EQ(dot<MetaLuckySpin>(), e.spinDot);
    EXPECT_TRUE(shown<MetaTreasureHammer>());
    EXPECT_EQ(dot<MetaTreasureHammer>(), e.hammerDot);
  };
  {
    SCOPED_TRACE("at start");
    check(c.start);
  }
  // Progress is raised, not lowered: the row with reached 3 skips this and keeps its stage, while
  // its games go from 2 to 3.
  if (c.state.reached < later.reached) StageProgressData::setReached(later.reached - 1);
  while (StageProgressData::getCompleteGameCount() < later.games) StageProgressData::increaseCompleteGameCount();
  refreshTree();
  {
    SCOPED_TRACE("after a refresh");
    check(c.refresh);
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, EntranceRuleTest, ::testing::ValuesIn(kRuleCases));

// The pager hides every page at its start-up and the world page on each page change; the pack's
// routine lives through both.
TEST_F(EntranceTest, TheRewardPackRoutineFollowsTodaysOnlineTimeNotTheGameCount) {
  LobbyMainPanel& pager = openLobby(1);
  EXPECT_FALSE(shown<MetaRewardPack>()) << "no completed game: hidden at start";
  DateTimeTracker::resetOnlineTime();
  DateTimeTracker::updateOnlineTime(600);
  // The routine checks about once a second, so 1.1 seconds is enough for one check to fall inside
  // the wait.
  stepSeconds(1.1f);
  EXPECT_TRUE(shown<MetaRewardPack>()) << "a second later the online-time rule shows it";
  // Ten minutes online and zero games make the two rules disagree: online time shows the pack, the
  // game count hides it. The refresh takes three frames, too short for the routine to show it
  // again before the check.
  refreshTree();
  EXPECT_FALSE(shown<MetaRewardPack>()) << "a tree refresh applies the game count again";
  stepSeconds(1.1f);
  EXPECT_TRUE(shown<MetaRewardPack>());
  pager.goToPage(LobbyMainPanel::PAGE_HERO_INDEX);
  stepSeconds(1.1f);
  pager.goToPage(LobbyMainPanel::PAGE_WORLD_INDEX);
  // Set after the return to the world page, so the hiding below has to come from a routine that is
  // still running. 21600 seconds is 6 x 3600.
  DateTimeTracker::updateOnlineTime(21600);
  stepSeconds(1.1f);
  EXPECT_FALSE(shown<MetaRewardPack>()) << "six hours online: hidden within a second, after a page change too";
  EXPECT_TRUE(dot<MetaRewardPack>());
}

TEST_F(EntranceTest, TheQuestRecountsWhenItsOwnPopupClosesAndOtherwiseOnlyOnRefreshOrEvent) {
  StageProgressData::increaseCompleteGameCount();
  for (TimedRewardId id : questIds()) QuestData::setCompletedStepsForQuest(id, 0);
  openLobby();
  MetaQuest& quest = find<MetaQuest>();
  EXPECT_EQ(quest.claimableCount, 0);
  const TimedRewardId first = questIds().front();

  QuestData::countStepForQuest(first, 1000);
  stepFrames(2);
  EXPECT_EQ(quest.claimableCount, 1) << "a quest step recounts";

  // Opened from the entrance: a claim and the close recount at once, without any event.
  quest.onClick();
  stepSeconds(0.5f);
  // Takes away the one waiting reward without telling the entrance, so its count stays at 1 until
  // the close.
  TimedRewardScheduler::countToNextReward(first, 1);  // claimed, as the row's claim leaves it
  EXPECT_EQ(quest.claimableCount, 1);
  // Asking for the popup again while it is open gives the test its handle; the opening that
  // matters is the click above.
  engine::Ref<PopupQuest> popup = CanvasGlobal::instance()->showPopup<PopupQuest>();
  popup->Close();
  stepSeconds(0.5f);
  EXPECT_EQ(quest.claimableCount, 0);

  // Opened another way: the close does not recount; the next refresh does.
  QuestData::setCompletedStepsForQuest(first, 0);
  quest.claimableCount = 0;
  // Twenty stars reach the first milestone, so a recount from here on would give 1. A count still
  // at 0 after the close therefore shows that none took place.
  QuestData::setClaimedDailyQuestStar(20);
  CanvasGlobal::instance()->showPopup<PopupQuest>();
  stepSeconds(0.5f);
  CanvasGlobal::instance()->showPopup<PopupQuest>()->Close();
  stepSeconds(0.5f);
  EXPECT_EQ(quest.claimableCount, 0) << "no recount on a close it did not open";
  refreshTree();
  EXPECT_EQ(quest.claimableCount, 1) << "the first star milestone is reached";
  // Index 0 is the first milestone. The stars stay at 20, so the drop to 0 comes from the claim
  // alone.
  QuestData::setClaimedMilestone(TimedCycle::Daily, 0);
  refreshTree();
  EXPECT_EQ(quest.claimableCount, 0) << "a milestone claimed today is not counted";
}

// Nothing in the lobby binds the scene switch; called directly it leaves for the selected stage.
TEST_F(EntranceTest, TheSceneSwitchCoversTheLobbyAndEntersTheSelectedStage) {
  openLobby(2);
  MetaSwitchScene* switcher = MetaSwitchScene::instance();
  ASSERT_NE(switcher, nullptr);
  ASSERT_TRUE(switcher->pageWorld && switcher->uiTopLayer && switcher->background) << "wired by the lobby";
  // Turned off first, so finding it active afterwards shows that changeScene did it.
  switcher->background->setActive(false);
  const int stage = StageProgressData::currentStageIndex();
  switcher->changeScene();
  // No frame is stepped between the call and these checks: the cover and the battle's stage info
  // must be in place when changeScene returns.
  EXPECT_FALSE(switcher->pageWorld->activeSelf());
  EXPECT_FALSE(switcher->uiTopLayer->activeSelf());
  EXPECT_TRUE(switcher->background->activeSelf());
  EXPECT_EQ(BattleSession::stageInfo(), StageProgressData::getStageInfo(stage));
  EXPECT_TRUE(stepUntil([] {
    engine::Scene* scene = engine::SceneManager::activeScene();
    return scene && scene->name() == SceneTransition::SCENE_BATTLE;
  }, 600));
}

}  // namespace
}  // namespace game::testing
