// Every grant path of the stamina popups, the recovery and the black market through the two shared
// checks: one grant per opening, and a kill right after the grant finds it saved, once.
#include <gtest/gtest.h>

#include <string>

#include "MetaScreensFixture.h"
#include "data/AdsFree.h"
#include "data/BlackMarketData.h"
#include "data/Currencies.h"
#include "data/StaminaStore.h"
#include "data/TimedRewardScheduler.h"
#include "engine/core/Scene.h"
#include "engine/testing/ManualWallClock.h"
#include "meta/ILvBlackMarket.h"
#include "meta/MetaFixture.h"
#include "meta/MetaStaminaRecover.h"
#include "meta/PopupBlackMarket.h"
#include "meta/PopupBuyEnergy.h"
#include "meta/PopupBuyStamina.h"
#include "meta/support/GrantChecks.h"

namespace {

using namespace game;
using game::testing::MetaScreensFixture;
using BM = BlackMarketData;

// Joins all the stores a grant here can touch into one string, so a comparison also catches a
// change in a store that the path should have left alone.
std::string stores() {
  return "stamina=" + std::to_string(StaminaStore::stamina()) +
         " diamonds=" + std::to_string(DiamondResource::value()) +
         " banked=" + std::to_string(TimedRewardScheduler::getRewardSnapshot(TimedRewardId::Stamina).availableCount) +
         " bought=" + std::to_string(BM::getListPurchasedIndex().size()) +
         " refreshes=" + std::to_string(BM::getRefreshCountLeft());
}
// Must produce the same labels in the same order as stores(). All five parameters are int, so
// swapped arguments compile and show only as a failed comparison.
std::string storesOf(int stamina, int diamonds, int banked, int bought, int refreshes) {
  return "stamina=" + std::to_string(stamina) + " diamonds=" + std::to_string(diamonds) +
         " banked=" + std::to_string(banked) + " bought=" + std::to_string(bought) +
         " refreshes=" + std::to_string(refreshes);
}

class StaminaMarketGrants : public MetaScreensFixture {
 protected:
  void SetUp() override {
    MetaScreensFixture::SetUp();
    // Called for its effect, not its result. It comes before the tests read the refresh count as
    // their baseline.
    BM::getLastShowUpTime();  // the market's first opening, with its three refreshes
  }
  // Closes each open popup of the type and waits a second before showing a new one. onShown calls
  // its handler on all instances it finds, so a leftover popup would receive the tap too.
  template <class P>
  void reopen() {
    for (P* p : engine::findObjectsOfType<P>()) p->Close();
    stepSeconds(1);
    CanvasGlobal::instance()->showPopup<P>();
  }
  // Does nothing when no popup of the type exists, so a tap after the popup has closed is harmless
  // to the check.
  template <class P>
  static void onShown(void (P::*handler)()) {
    for (P* p : engine::findObjectsOfType<P>()) (p->*handler)();
  }
  // The parts shared by all paths; each test adds its own open, tap and afterOpenings, and
  // finishAd where an ad is involved.
  metatest::GrantPath path() {
    metatest::GrantPath p;
    p.step = [this](int frames) { stepFrames(frames); };
    p.stores = stores;
    return p;
  }
};

TEST_F(StaminaMarketGrants, BuyStaminaWithDiamondsAndWithAnAd) {
  for (bool ad : {false, true}) {
    SCOPED_TRACE(ad ? "ad" : "diamonds");
    // Both balances are reset for each round, because the expected values count from 500 and 30.
    DiamondResource::setValue(500, true);
    StaminaStore::setStamina(30);
    metatest::GrantPath p = path();
    p.open = [this] { reopen<PopupBuyStamina>(); };
    p.tap = [ad] {
      onShown<PopupBuyStamina>(ad ? &PopupBuyStamina::onClickButtonGetAd
                                  : &PopupBuyStamina::onClickButtonBuyWithDiamond);
    };
    if (ad) p.finishAd = [this] { stepFrames(20); };
    const int refreshes = BM::getRefreshCountLeft();
    // Diamonds buy 15 stamina for 60, an ad gives 5 for nothing. After two openings that is 60
    // stamina and 380 diamonds, or 40 stamina and still 500.
    p.afterOpenings = [ad, refreshes](int n) {
      return storesOf(30 + (ad ? 5 : 15) * n, ad ? 500 : 500 - 60 * n, 0, 0, refreshes);
    };
    metatest::expectOneGrantPerOpening(p);
  }
}

TEST_F(StaminaMarketGrants, BuyEnergy) {
  DiamondResource::setValue(500, true);
  StaminaStore::setStamina(30);
  metatest::GrantPath p = path();
  p.open = [this] { reopen<PopupBuyEnergy>(); };
  p.tap = [] { onShown<PopupBuyEnergy>(&PopupBuyEnergy::onClickButtonBuyWithDiamond); };
  const int refreshes = BM::getRefreshCountLeft();
  // Each opening costs 180, so the 500 diamonds cover two openings and leave 140. A third could
  // not be paid, and the formula would no longer hold.
  p.afterOpenings = [refreshes](int n) { return storesOf(30 + 10 * n, 500 - 180 * n, 0, 0, refreshes); };
  metatest::expectOneGrantPerOpening(p);
}

TEST_F(StaminaMarketGrants, RecoveryClaimsEachBankedStepOnce) {
  StaminaStore::setStamina(0);
  // Steps banked earlier would be claimed along with the new ones and raise the stamina above 10
  // per opening.
  TimedRewardScheduler::clearRemainingReward(TimedRewardId::Stamina);
  metatest::GrantPath p = path();
  p.open = [this] { wallClock().advanceSeconds(2 * 1800 + 1); };  // a trip away: two steps banked
  p.tap = [this] { holder->getComponent<MetaStaminaRecover>()->restartRecovery(); };
  const int refreshes = BM::getRefreshCountLeft();
  // Two steps bring 10 stamina, 5 each, and the bank must be back at 0. Recovery has no price, so
  // the diamonds are simply read at the time of the comparison.
  p.afterOpenings = [refreshes](int n) { return storesOf(10 * n, DiamondResource::value(), 0, 0, refreshes); };
  metatest::expectOneGrantPerOpening(p);
}

TEST_F(StaminaMarketGrants, BlackMarketBuyAndRefresh) {
  DiamondResource::setValue(100000, true);
  CoinResource::setValue(1000000, true);
  // Starts at -1 because open raises it before the tap uses it: the first opening buys slot 0.
  // Both lambdas share it by reference.
  int slot = -1;
  metatest::GrantPath buy = path();
  buy.open = [this, &slot] {
    ++slot;  // each opening buys the next slot: a bought one stays sold
    reopen<PopupBlackMarket>();
  };
  buy.tap = [&slot] {
    if (PopupBlackMarket* popup = PopupBlackMarket::instance())
      popup->listItem[static_cast<std::size_t>(slot)]->onClick();
  };
  // Only the number of bought slots is compared, which leaves each slot's own price and reward out
  // of the expectation.
  buy.stores = [] { return "bought=" + std::to_string(BM::getListPurchasedIndex().size()); };
  buy.afterOpenings = [](int n) { return "bought=" + std::to_string(n); };
  metatest::expectOneGrantPerOpening(buy);

  metatest::GrantPath refresh = path();
  refresh.open = [this] { reopen<PopupBlackMarket>(); };
  refresh.tap = [] { onShown<PopupBlackMarket>(&PopupBlackMarket::onClickButtonRefresh); };
  refresh.finishAd = [this] { stepFrames(20); };
  // The first opening takes the count from 3 to 1: one refresh for the tap and one for the check's
  // late tap. The second opening uses up the last, and the count stays at 0 from there.
  refresh.stores = [] { return "refreshes=" + std::to_string(BM::getRefreshCountLeft()); };
  // The refresh re-arms as soon as its ad has answered: taps while the ad is out do nothing, the
  // check's tap long after the first answer is a refresh of its own.
  refresh.afterOpenings = [](int n) { return "refreshes=" + std::to_string(n == 0 ? 3 : n == 1 ? 1 : 0); };
  metatest::expectOneGrantPerOpening(refresh);
}

// ---- kills right after the grant ----

class StaminaMarketKills : public metatest::MetaFixture {
 protected:
  static metatest::KillPath killPath(std::function<void()> tap, std::string expected) {
    metatest::KillPath p;
    p.setUp = [] {
      metatest::registerMetaWorld();
      createTicketRecoverers();
    };
    p.tap = std::move(tap);
    p.stores = stores;
    p.expected = std::move(expected);
    return p;
  }
};

TEST_F(StaminaMarketKills, EveryGrantIsFoundSavedOnce) {
  // The tap does both the preparation and the grant. As in the shop's kill test, what it sets is
  // not set again when the saved stores are read after the kill, so the values must come from the
  // save.
  struct Row {
    const char* why;
    std::function<void()> tap;
    std::string expected;
  };
  // A fresh install holds 100 diamonds and 30 stamina; the market opens at the first read.
  const Row rows[] = {
      {"stamina for diamonds",
       [] {
         BM::getLastShowUpTime();
         CanvasGlobal::instance()
             ->showPopupBuyStamina()
             ->getComponent<PopupBuyStamina>()
             ->onClickButtonBuyWithDiamond();
       },
       storesOf(45, 40, 0, 0, 3)},
      {"stamina for an ad (ad-free: paid at once)",
       [] {
         BM::getLastShowUpTime();
         setAdsFree(true);
         CanvasGlobal::instance()->showPopupBuyStamina()->getComponent<PopupBuyStamina>()->onClickButtonGetAd();
       },
       storesOf(35, 100, 0, 0, 3)},
      {"energy for diamonds",
       [] {
         BM::getLastShowUpTime();
         // The 100 diamonds of a fresh install would not cover the price of 180; from 200, 20 are
         // left.
         DiamondResource::setValue(200, true);
         CanvasGlobal::instance()->showPopupBuyEnergy()->getComponent<PopupBuyEnergy>()->onClickButtonBuyWithDiamond();
       },
       storesOf(40, 20, 0, 0, 3)},
      {"recovery of two steps",
       [] {
         BM::getLastShowUpTime();
         StaminaStore::setStamina(10);
         // Cleared before the clock moves, so exactly the two new steps are claimed: 10 stamina
         // plus 2 times 5 gives 20.
         TimedRewardScheduler::clearRemainingReward(TimedRewardId::Stamina);
         engine::testing::ManualWallClock().advanceSeconds(2 * 1800 + 1);
         engine::findObjectOfType<MetaStaminaRecover>()->restartRecovery();
       },
       storesOf(20, 100, 0, 0, 3)},
      {"a black-market slot for free (its price currency is neither diamonds nor coins)",
       [] {
         BM::getLastShowUpTime();
         engine::Ref<Popup> popup = CanvasGlobal::instance()->showPopupBlackMarket();
         auto* market = popup->getComponent<PopupBlackMarket>();
         market->refreshUi();
         ILvBlackMarket& row = *market->listItem[0];
         // Set after refreshUi and right before the click, so the click works with this price. The
         // diamonds stay at 100 and only the bought count changes.
         row.packageItem.priceCurrency = 0;
         row.onClick();
       },
       storesOf(30, 100, 0, 1, 3)},
      {"a black-market refresh (ad-free)",
       [] {
         BM::getLastShowUpTime();
         setAdsFree(true);
         // One click spends one of the three refreshes and leaves 2; there is no late second tap
         // here as in the opening check.
         CanvasGlobal::instance()->showPopupBlackMarket()->getComponent<PopupBlackMarket>()->onClickButtonRefresh();
       },
       storesOf(30, 100, 0, 0, 2)},
  };
  // Each row runs through the check with a path of its own, and the trace names the row that
  // failed.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    metatest::expectGrantSurvivesKill(config(), killPath(r.tap, r.expected));
  }
}

}  // namespace
