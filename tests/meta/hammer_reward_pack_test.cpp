// The daily hammers (free, ad, used up, the next day, a closed ad, repeated claims) and the daily
// reward pack (its time left and self-close, a claim, an ad still playing when the time runs out).
#include <gtest/gtest.h>

#include <string>

#include "data/RewardPackPeriod.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "meta/DailyFixture.h"
#include "meta/PopupDailyTreasureHammer.h"
#include "meta/IlvRewardPack.h"
#include "meta/PopupRewardPack.h"
#include "ui/ItemResource.h"
#include "native/DesktopAd.h"
#include "ui/ItemNode.h"

namespace {

using namespace game;
using game::testing::NotificationCount;
using native::AdOutcome;

class HammerTest : public game::testing::DailyFixture {
 protected:
  /// 1, 2 or 3: which of the node's three objects shows (0 when none or several).
  static int look(const PopupDailyTreasureHammer& popup) {
    const ItemNode3& node = *popup.nodeButton;
    const bool a = node.item1->activeSelf(), b = node.item2->activeSelf(), c = node.item3->activeSelf();
    if (a + b + c != 1) return 0;
    return a ? 1 : b ? 2 : 3;
  }
};

TEST_F(HammerTest, FreeThenAdThenUsedUpUntilTheNextDay) {
  PopupDailyTreasureHammer* popup = open<PopupDailyTreasureHammer>();
  ASSERT_TRUE(popup);
  const int before = hammers();
  EXPECT_EQ(look(*popup), 1) << "a new day shows the free claim";
  popup->onClickButtonDaily();
  EXPECT_EQ(hammers() - before, 10);
  EXPECT_EQ(look(*popup), 2);

  queueAd(AdOutcome::close);
  popup->onClickButtonAds();
  letAdAnswer();
  EXPECT_EQ(hammers() - before, 10) << "a closed ad pays nothing";
  EXPECT_EQ(available(TimedRewardId::DailyHammer), 1);
  EXPECT_EQ(look(*popup), 2);

  sim->setFill(false);
  popup->onClickButtonAds();
  letAdAnswer();
  EXPECT_EQ(available(TimedRewardId::DailyHammer), 1) << "no ad ready: nothing used";

  NotificationCount dots;
  queueAd(AdOutcome::complete);
  popup->onClickButtonAds();
  letAdAnswer();
  EXPECT_EQ(hammers() - before, 20);
  EXPECT_EQ(look(*popup), 3);
  EXPECT_EQ(dots.heard, 1);

  popup->claimHammers();  // nothing is left: no third pay
  popup->onClickButtonDaily();
  EXPECT_EQ(hammers() - before, 20);
  log().expect(engine::LogLevel::Warning, "both hammer claims are used today");

  closeAll();
  nextDay();
  popup = open<PopupDailyTreasureHammer>();
  EXPECT_EQ(look(*popup), 1);
}

class RewardPackTest : public game::testing::DailyFixture {
 protected:
  PopupRewardPack* openWithLeft(float secondsLeft) {
    setOnlineTime(PopupRewardPack::windowSeconds - secondsLeft);
    return open<PopupRewardPack>();
  }
  static bool packShown() { return canvas().isAlreadyShown<PopupRewardPack>(); }
  /// Gold, diamonds and hammers paid since the mark.
  struct Wallet {
    float gold = BigCoinResource::value().toValueFloat();
    int diamonds = DailyFixture::diamonds();
    int hammers = DailyFixture::hammers();
    std::string paid() const {
      return std::to_string(static_cast<int>(BigCoinResource::value().toValueFloat() - gold)) + "/" +
             std::to_string(DailyFixture::diamonds() - diamonds) + "/" + std::to_string(DailyFixture::hammers() - hammers);
    }
  };
};

TEST_F(RewardPackTest, ShowsTheTimeLeftAndClosesItselfWhenItRunsOut) {
  PopupRewardPack* popup = openWithLeft(10);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->textTimeRemaining->text(), "00:00:10");
  ASSERT_EQ(popup->listRewardPack.size(), 3u);
  EXPECT_EQ(popup->listRewardPack[0]->itemResource->currentItem.amount, 2000);
  stepSeconds(9.f);
  EXPECT_TRUE(packShown());
  EXPECT_NE(popup->textTimeRemaining->text(), "00:00:10");
  stepSeconds(3.f);  // the day's online time is a float: a second's leeway
  EXPECT_FALSE(packShown()) << "closed about 10 s later";
  EXPECT_FALSE(RewardPackPeriod::isClaimedToday());
}

TEST_F(RewardPackTest, AWatchedAdClaimsOnceAndCloses) {
  PopupRewardPack* popup = openWithLeft(3600);
  Wallet wallet;
  queueAd(AdOutcome::complete);
  popup->onClickClaimAds();
  letAdAnswer();
  EXPECT_EQ(wallet.paid(), "2000/100/10");
  EXPECT_TRUE(RewardPackPeriod::isClaimedToday());
  EXPECT_FALSE(packShown());
  popup = open<PopupRewardPack>();
  popup->claimPack();
  popup->claimPack();
  EXPECT_EQ(wallet.paid(), "4000/200/20") << "one grant per opening; the amounts never change";
  EXPECT_EQ(PopupRewardPack::listReward()[0].amount, 2000);
}

TEST_F(RewardPackTest, AFailedOrMissingAdLeavesThePackOpenToTryAgain) {
  PopupRewardPack* popup = openWithLeft(3600);
  Wallet wallet;
  sim->setFill(false);
  popup->onClickClaimAds();
  letAdAnswer();
  queueAd(AdOutcome::close);
  popup->onClickClaimAds();
  letAdAnswer();
  EXPECT_EQ(wallet.paid(), "0/0/0");
  EXPECT_TRUE(packShown());
  queueAd(AdOutcome::complete);
  popup->onClickClaimAds();
  letAdAnswer();
  EXPECT_EQ(wallet.paid(), "2000/100/10") << "the skipped ads did not use up the opening's grant";
}

// The mend: the window ends while the ad plays. A watched ad still pays, then the popup closes; an
// ad closed early closes the popup as soon as it answers.
TEST_F(RewardPackTest, TheTimeRunningOutWaitsForAPlayingAd) {
  struct Row {
    const char* name;
    bool watched;
    const char* paid;
  } rows[] = {{"watched", true, "2000/100/10"}, {"closed early", false, "0/0/0"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    engine::Ref<PopupRewardPack> popup(*openWithLeft(1));
    Wallet wallet;
    queueAd(AdOutcome::overlay);
    popup->onClickClaimAds();
    EXPECT_TRUE(popup->isAdPending());
    stepSeconds(3.f);  // the time is up while the placeholder ad is on screen
    EXPECT_TRUE(packShown()) << "no self-close under a pending ad";
    EXPECT_EQ(wallet.paid(), "0/0/0");
    native::DesktopAd* ad = engine::findObjectOfType<native::DesktopAd>();
    ASSERT_TRUE(ad);
    if (r.watched) {
      stepSeconds(native::DesktopAd::countdownSeconds - 2.f);
      ASSERT_TRUE(engine::findObject("DesktopAd/Finish"));
      input().tap(*engine::findObject("DesktopAd/Finish"));
    } else {
      ASSERT_TRUE(engine::findObject("DesktopAd/CloseEarly"));
      input().tap(*engine::findObject("DesktopAd/CloseEarly"));
    }
    letAdAnswer();
    EXPECT_TRUE(!popup || !popup->isAdPending());
    EXPECT_EQ(wallet.paid(), r.paid);
    EXPECT_FALSE(packShown()) << "closed once the ad answered";
    closeAll();
    nextDay();
  }
}

}  // namespace
