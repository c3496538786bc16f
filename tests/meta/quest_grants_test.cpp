// The grant paths of the quests, the star milestones, the achievements and the wheel through the
// shared checks: one grant per opening however the taps fall, and a grant found once after a kill.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/AchievementProgress.h"
#include "data/Currencies.h"
#include "data/QuestData.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/AchievementAsset.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "engine/testing/ForceRandom.h"
#include "meta/ILvAchievement.h"
#include "meta/ILvMilestoneReward.h"
#include "meta/ItemQuest.h"
#include "meta/MetaFixture.h"
#include "meta/PanelAchievement.h"
#include "meta/PanelDailyQuest.h"
#include "meta/PopupLuckySpin.h"
#include "meta/PopupQuest.h"
#include "meta/QuestScreens.h"
#include "meta/Texts.h"
#include "meta/support/GrantChecks.h"
#include "ui/UiProgessionMilestoneQuest.h"

namespace {
using namespace game;
using Id = TimedRewardId;

// Null means the popup, its daily panel or the login row does not exist yet. The taps treat that
// as nothing to press, which lets them be called before the rows are built.
ItemQuest* loginRow() {
  engine::Ref<PopupQuest> popup = PopupQuest::instance();
  if (!popup || !popup->panelDaily) return nullptr;
  for (const auto& row : popup->panelDaily->rows())
    if (row && row->questAsset()->timedInfo.rewardId == Id::QdLogin) return row.get();
  return nullptr;
}

// The popup holds its daily panel under a more general type, hence the cast. Once the bar exists
// its milestone list must not be empty, since the first entry is read directly.
ILvMilestoneReward* firstMilestone() {
  engine::Ref<PopupQuest> popup = PopupQuest::instance();
  auto* panel = popup ? dynamic_cast<PanelDailyQuest*>(popup->panelDaily.get()) : nullptr;
  return panel && panel->progessMilestone ? panel->progessMilestone->listMilestone.front().get() : nullptr;
}

std::shared_ptr<const AchievementAsset> goldAchievement() {
  for (const auto& a : ContentLoader::content()->listAchievementAsset)
    if (a && a->achievementType == AchievementType::EarnGold) return a;
  return nullptr;
}
// The achievement panel has no popup class of its own: it is a component below a plain Popup,
// cached under the panel's id. So the lookup goes from the cache key to the host object, then to
// the panel among its children, and ends in null at the first step that finds nothing.
ILvAchievement* goldRow() {
  Popup* host = nullptr;
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    if (auto it = canvas->GOCache().find(CanvasGlobal::cacheKey<Popup>(Texts::achievementPanelId)); it != canvas->GOCache().end() && it->second)
      host = it->second->getComponent<Popup>();
  PanelAchievement* panel = host ? host->object().getComponentInChildren<PanelAchievement>() : nullptr;
  if (!panel) return nullptr;
  for (const auto& row : panel->rows())
    if (row && row->achievementAsset()->achievementType == AchievementType::EarnGold) return row.get();
  return nullptr;
}
/// The gold achievement's value just reaching its next level, then the panel.
void openAchievements() {
  // The value is set to exactly what the next level needs, before the panel is shown. Because the
  // requirement is asked for again at each opening, every opening offers one further level to
  // claim, which the expected level=n relies on.
  if (auto asset = goldAchievement())
    AchievementProgress::setCurrentValue(AchievementType::EarnGold, AchievementProgress::getValueRequired(*asset));
  showPanelAchievement();
}

std::string questStores() {
  return "stars=" + std::to_string(QuestData::getClaimedDailyQuestStar()) +
         " login=" + std::to_string(QuestData::getRewardSnapshot(Id::QdLogin).availableCount);
}
// The claimed flag is a bool and prints as 0 or 1, which is the form the expected strings use.
std::string milestoneStores() {
  return "diamonds=" + std::to_string(DiamondResource::value()) +
         " milestone=" + std::to_string(QuestData::isClaimedMilestone(TimedCycle::Daily, 0));
}
std::string achievementStores() {
  return "diamonds=" + std::to_string(DiamondResource::value()) +
         " level=" + std::to_string(AchievementProgress::getLevel(AchievementType::EarnGold));
}
// Gold is included although the forced slot pays diamonds, so a spin that paid the wrong slot
// would show up as a changed gold amount.
std::string spinStores() {
  return "diamonds=" + std::to_string(DiamondResource::value()) + " gold=" + BigCoinResource::value().toString() +
         " spins=" + std::to_string(TimedRewardScheduler::getRewardSnapshot(Id::SpinFree).availableCount);
}

void tapSpin() {
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    if (auto it = canvas->GOCache().find(CanvasGlobal::cacheKey<PopupLuckySpin>({})); it != canvas->GOCache().end() && it->second)
      if (auto* wheel = it->second->getComponent<PopupLuckySpin>()) {
        // The random value has to be in place before the click, because the spin draws its result
        // from it. Without it the slot, and so the expected reward, would vary from run to run.
        engine::testing::forceRandom({0.f});  // five turns exactly: the wheel stops on slot 0
        wheel->onClickButtonSpin();
      }
}

class QuestGrants : public metatest::MetaFixture {
 protected:
  // Builds the path that the tests of this fixture share; each supplies its own opening, tap and
  // store text, and sets afterOpenings itself.
  metatest::GrantPath path(std::function<void()> open, std::function<void()> tap, std::function<std::string()> stores) {
    metatest::GrantPath p;
    p.open = [this, open] {
      // Popups of the previous opening are closed and given a second to go before the next one is
      // shown. The taps look their target up anew, so a leftover popup could otherwise receive
      // them.
      metatest::closeShownPopups();
      stepSeconds(1.f);
      open();
    };
    p.tap = std::move(tap);
    p.step = [this](int frames) { stepFrames(frames); };
    p.stores = std::move(stores);
    return p;
  }
};

TEST_F(QuestGrants, AQuestClaimCreditsItsStarsOnceAndSurvivesAKill) {
  auto p = path([] { showPopupQuest(); }, [] {
    if (ItemQuest* row = loginRow()) row->onClickButtonClaim();
  }, questStores);
  // A daily quest is claimed once a day, so every count from 1 upwards expects the same text: a
  // third opening still leaves 10 stars and no login claim available.
  p.afterOpenings = [](int n) { return n == 0 ? std::string("stars=0 login=1") : std::string("stars=10 login=0"); };
  metatest::expectOneGrantPerOpening(p);

  metatest::KillPath kill;
  // The popup opens once start-up has given the quests their rows; its rows are built at its start,
  // so the claim is tapped from the wait for the grant.
  kill.setUp = [] { metatest::registerMetaWorld(); };
  kill.tap = [] { showPopupQuest(); };
  // This is both the tap and the test for the grant. It may be called while no row exists, and
  // then reports false. The comparison is with exactly 10, so a total of 20 from a doubled credit
  // would not pass as granted.
  kill.granted = [] {
    if (ItemQuest* row = loginRow()) row->onClickButtonClaim();
    return QuestData::getClaimedDailyQuestStar() == 10;
  };
  kill.stores = questStores;
  kill.expected = "stars=10 login=0";
  metatest::expectGrantSurvivesKill(config(), kill);
}

TEST_F(QuestGrants, AMilestonePaysOnceAndItsBitAndRewardSurviveAKill) {
  const int start = DiamondResource::value();
  auto tap = [] {
    if (ILvMilestoneReward* m = firstMilestone()) m->onClick();
  };
  auto open = [] {
    showPopupQuest();
  };
  // The bar's first draw of the day comes with the popup's start; the stars are set after it.
  auto p = path(open, [tap] {
    // The stars are raised only while they are below the first milestone's 20, so the second tap
    // of an opening changes nothing before pressing. The bar is redrawn after the change, since
    // the milestone takes its ready state from that drawing.
    if (QuestData::getClaimedDailyQuestStar() < 20) {
      QuestData::setClaimedDailyQuestStar(20);
      if (ILvMilestoneReward* m = firstMilestone())
        if (UiProgessionMilestoneQuest* bar = m->progression()) bar->updateUi();
    }
    tap();
  }, milestoneStores);
  p.afterOpenings = [start](int n) {
    // The first milestone pays 25 diamonds a day, so two openings still give start + 25 and not
    // start + 50.
    return "diamonds=" + std::to_string(n == 0 ? start : start + 25) + " milestone=" + std::to_string(n == 0 ? 0 : 1);
  };
  metatest::expectOneGrantPerOpening(p);

  metatest::KillPath kill;
  kill.setUp = [] { metatest::registerMetaWorld(); };
  kill.tap = [] { showPopupQuest(); };
  kill.granted = [tap] {
    ILvMilestoneReward* m = firstMilestone();
    // A milestone object can exist before the bar has filled it in. Setting the stars that early
    // would be undone by the first draw of the day, which resets the total.
    if (!m || !m->milestone() || !m->progression()) return false;  // the bar draws at the popup's start
    // Once the claimed bit is stored there is no further press, so repeated calls only report the
    // result.
    if (!QuestData::isClaimedMilestone(TimedCycle::Daily, 0)) {
      QuestData::setClaimedDailyQuestStar(20);
      m->progression()->updateUi();
      tap();
    }
    return QuestData::isClaimedMilestone(TimedCycle::Daily, 0);
  };
  kill.stores = milestoneStores;
  kill.expected = "diamonds=" + std::to_string(start + 25) + " milestone=1";
  metatest::expectGrantSurvivesKill(config(), kill);
}

TEST_F(QuestGrants, AnAchievementLevelPaysOnceAndSurvivesAKill) {
  const auto asset = goldAchievement();
  ASSERT_TRUE(asset);
  const int start = DiamondResource::value();
  // The amount is read from the asset, so the expectation follows the content. Each level pays the
  // same: with a reward of r, two openings give start + 2r and level 2.
  const int reward = asset->reward.amount;
  auto tap = [] {
    if (ILvAchievement* row = goldRow()) row->onClickButtonClaim();
  };
  auto p = path(openAchievements, tap, achievementStores);
  p.afterOpenings = [start, reward](int n) {
    return "diamonds=" + std::to_string(start + reward * n) + " level=" + std::to_string(n);
  };
  metatest::expectOneGrantPerOpening(p);

  metatest::KillPath kill;
  kill.setUp = [] {
    metatest::registerMetaWorld();
    // A level is prepared only while none has been claimed. With level 1 already stored, the value
    // is left alone and no panel opens, so this step cannot itself offer a second level.
    if (AchievementProgress::getLevel(AchievementType::EarnGold) == 0) openAchievements();
  };
  kill.tap = tap;
  kill.stores = achievementStores;
  kill.expected = "diamonds=" + std::to_string(start + reward) + " level=1";
  metatest::expectGrantSurvivesKill(config(), kill);
}

TEST_F(QuestGrants, TheWheelPaysItsSlotOnceADayAndTheWinAndTheUsedSpinSurviveAKill) {
  const int start = DiamondResource::value();
  // Kept as text because gold is a BigNumber; it must come out of the spin unchanged.
  const std::string gold = BigCoinResource::value().toString();
  auto p = path([] { showPopupLuckySpin(); }, tapSpin, spinStores);
  p.openFrames = 75;
  p.settleFrames = 600;
  p.afterOpenings = [start, gold](int n) {
    // One free spin a day: the first opening uses it and wins 25 diamonds, and later openings find
    // spins=0 and add nothing.
    return "diamonds=" + std::to_string(n == 0 ? start : start + 25) + " gold=" + gold + " spins=" + (n == 0 ? "1" : "0");
  };
  metatest::expectOneGrantPerOpening(p);

  metatest::KillPath kill;
  kill.setUp = [] {
    metatest::registerMetaWorld();
    showPopupLuckySpin();
  };
  kill.warmFrames = 75;
  kill.tap = tapSpin;
  // Only the used spin marks the grant here. The store text then checks the win beside it, so a
  // spin that was spent without its 25 diamonds fails.
  kill.granted = [] { return TimedRewardScheduler::getRewardSnapshot(Id::SpinFree).availableCount == 0; };
  kill.stores = spinStores;
  kill.expected = "diamonds=" + std::to_string(start + 25) + " gold=" + gold + " spins=0";
  metatest::expectGrantSurvivesKill(config(), kill);
}

}  // namespace
