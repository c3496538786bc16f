// Every grant path of the daily popups through the shared checks: one grant per opening, and a
// grant that survives a kill right after it (the reward once, its claim step used).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/BigNumberResource.h"
#include "data/Currencies.h"
#include "data/DateTimeTracker.h"
#include "data/OnlineRewardData.h"
#include "data/RewardPackPeriod.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/PersistenceAsset.h"
#include "engine/io/Prefs.h"
#include "engine/io/TextAsset.h"
#include "meta/MetaFixture.h"
#include "meta/PopupDailyReward.h"
#include "meta/PopupDailyTreasureHammer.h"
#include "meta/PopupOfflineReward.h"
#include "meta/PopupOnlineReward.h"
#include "meta/PopupRewardPack.h"
#include "meta/support/GrantChecks.h"
#include "platform/AdManager.h"
#include "platform/sdk/KelvaneSDK.h"

namespace {

using namespace game;
using Id = TimedRewardId;

// Builds one "name=value" piece. Stores and expectations are compared as whole texts, so both
// sides have to use the same names in the same order.
std::string count(const char* name, long long value) { return std::string(name) + "=" + std::to_string(value); }
int left(Id id) { return TimedRewardScheduler::getRewardSnapshot(id).availableCount; }
// The cast drops any fraction, so gold compares as a whole number.
long long gold() { return static_cast<long long>(BigCoinResource::value().toValueFloat()); }

/// The meta world with the SDK's entry object, so rewarded ads are shown and answered.
void dailyWorld() {
  metatest::registerMetaWorld();
  auto sdk = engine::SceneObject::create("KelvaneSDK");
  // The configuration is an empty desktop section given as text.
  sdk->addComponent<KelvaneSDK>().configText = std::make_shared<engine::TextAsset>("daily-config", R"({"desktop":{}})");
}

/// Four banked patrol steps on a fresh store; a store that holds the row already is left alone.
void bankPatrolSteps() {
  const std::string date = TimedRewardScheduler::dateKey("OfflineReward");
  // The date row doubles as the mark that the steps were banked. Without this return, a start
  // after the kill would fill the count back to 4 and hide that the claim had used it.
  if (!engine::Prefs::getString(date).empty()) return;
  engine::Prefs::setInt(TimedRewardScheduler::countKey("OfflineReward"), 4);
  DateTimeTracker::saveDateTimeNow(date);
}

template <class T>
T* shown(CanvasGlobal& canvas) {
  // Gives null when the popup is not up, has no cache entry or its cached object is gone. The taps
  // in paths() test for that, so tapping with no popup up does nothing.
  if (!canvas.isAlreadyShown<T>()) return nullptr;
  auto found = canvas.GOCache().find(CanvasGlobal::cacheKey<T>({}));
  return found == canvas.GOCache().end() || !found->second ? nullptr : found->second->template getComponent<T>();
}

// One way of getting a reward, described so that both tests can run it: bring the world to a
// claimable state, open, tap, then compare stores() with after(n) for n openings.
struct Path {
  const char* name;
  std::function<void()> world;  // after dailyWorld(), in every process
  std::function<void(CanvasGlobal&)> open;
  std::function<void(CanvasGlobal&)> tap;
  // True when the reward follows a rewarded ad, so it may arrive some frames after the tap.
  bool ad;
  std::function<std::string()> stores;
  std::function<std::string(int openings)> after;  // from the stores of a fresh player
};

std::string dailyStores() {
  return count("hammers", HammerResource::value()) + " " + count("signed", DateTimeTracker::getSignedDay()) + " " +
         count("left", left(Id::DailyLogin));
}
// Reads the first two online rewards by index, so the configured list must hold at least two.
std::string onlineStores() {
  const auto& assets = PersistenceAsset::instance()->listOnlineRewardAsset;
  return count("gold", gold()) + " " + count("diamonds", DiamondResource::value()) + " " +
         count("status1", static_cast<int>(OnlineRewardData::instance().getRewardStatus(*assets[0]))) + " " +
         count("status2", static_cast<int>(OnlineRewardData::instance().getRewardStatus(*assets[1])));
}
std::string walletStores(Id id) {
  return count("gold", gold()) + " " + count("diamonds", DiamondResource::value()) + " " +
         count("hammers", HammerResource::value()) + " " + count("left", left(id));
}

// Takes the starting amounts at the moment of the call, so it has to run before any grant; a later
// call would count the rewards already given as part of the start.
std::vector<Path> paths() {
  auto openDaily = [](CanvasGlobal& c) { c.showPopupDailyReward(); };
  auto openHammer = [](CanvasGlobal& c) { c.showPopupDailyTreasureHamer(); };
  auto openPack = [](CanvasGlobal& c) { c.showPopup<PopupRewardPack>(); };
  const int h0 = HammerResource::value(), d0 = DiamondResource::value();
  const long long g0 = gold();
  // Adds the expected gains to the starting amounts and writes them exactly as walletStores does.
  // For left, l is the absolute count and not a change.
  auto wallet = [=](long long g, int d, int h, int l) {
    return count("gold", g0 + g) + " " + count("diamonds", d0 + d) + " " + count("hammers", h0 + h) + " " + count("left", l);
  };
  // The order has to match the names in pathName. Expectations written with n ? a : b stay the
  // same after the first opening, because the claim is used up: the plain daily reward adds 5
  // hammers for n = 1 and still 5 for n = 2. The reward pack is the exception and grows by 2000
  // gold, 100 diamonds and 10 hammers per opening.
  return {
      {"daily, plain", {}, openDaily,
       [](CanvasGlobal& c) { if (auto* p = shown<PopupDailyReward>(c)) p->onClickButtonGet(); }, false, dailyStores,
       [=](int n) { return count("hammers", h0 + (n ? 5 : 0)) + " " + count("signed", n ? 1 : 0) + " " + count("left", n ? 0 : 1); }},
      {"daily, doubled", {}, openDaily,
       [](CanvasGlobal& c) { if (auto* p = shown<PopupDailyReward>(c)) p->onClickButtonGetX2(); }, true, dailyStores,
       [=](int n) { return count("hammers", h0 + (n ? 10 : 0)) + " " + count("signed", n ? 1 : 0) + " " + count("left", n ? 0 : 1); }},
      {"online", [] { DateTimeTracker::resetOnlineTime(); DateTimeTracker::updateOnlineTime(12 * 60); },
       [](CanvasGlobal& c) { c.showPopup<PopupOnlineReward>(); },
       [](CanvasGlobal& c) { if (auto* p = shown<PopupOnlineReward>(c)) p->claimAllRewards(); }, false, onlineStores,
       [=](int n) {
         // Twelve minutes online make both rewards claimable, status 1. One claim takes the two
         // together for 200 gold and 20 diamonds in all, and both go to status 2.
         return count("gold", g0 + (n ? 200 : 0)) + " " + count("diamonds", d0 + (n ? 20 : 0)) + " " +
                count("status1", n ? 2 : 1) + " " + count("status2", n ? 2 : 1);
       }},
      {"patrol", bankPatrolSteps, [](CanvasGlobal& c) { c.showPopup<PopupOfflineReward>(); },
       [](CanvasGlobal& c) { if (auto* p = shown<PopupOfflineReward>(c)) p->onClickClaim(); }, false,
       [] { return walletStores(Id::OfflineReward); },
       [=](int n) { return n ? wallet(3200, 40, 4, 0) : wallet(0, 0, 0, 4); }},
      {"hammers, free", {}, openHammer,
       [](CanvasGlobal& c) { if (auto* p = shown<PopupDailyTreasureHammer>(c)) p->onClickButtonDaily(); }, false,
       [] { return walletStores(Id::DailyHammer); },
       [=](int n) { return n ? wallet(0, 0, 10, 1) : wallet(0, 0, 0, 2); }},
      {"hammers, ad", [] { if (left(Id::DailyHammer) == 2) TimedRewardScheduler::countToNextReward(Id::DailyHammer, 1); },
       openHammer,
       [](CanvasGlobal& c) { if (auto* p = shown<PopupDailyTreasureHammer>(c)) p->onClickButtonAds(); }, true,
       [] { return walletStores(Id::DailyHammer); },
       [=](int n) { return wallet(0, 0, n ? 10 : 0, n ? 0 : 1); }},
      {"reward pack", [] { DateTimeTracker::resetOnlineTime(); DateTimeTracker::updateOnlineTime(60); }, openPack,
       [](CanvasGlobal& c) { if (auto* p = shown<PopupRewardPack>(c)) p->onClickClaimAds(); }, true,
       [] { return walletStores(Id::ClaimLimitedPack); },
       [=](int n) { return wallet(2000LL * n, 100 * n, 10 * n, n ? 0 : 1); }},
  };
}

class DailyGrants : public metatest::MetaFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    MetaFixture::SetUp();
    // The same SDK object as in dailyWorld(), added to the world that the base fixture has already
    // built.
    auto sdk = engine::SceneObject::create("KelvaneSDK");
    sdk->addComponent<KelvaneSDK>().configText = std::make_shared<engine::TextAsset>("daily-config", R"({"desktop":{}})");
    stepFrames(30);  // the ads set up
  }
};

TEST_P(DailyGrants, GrantsOncePerOpening) {
  // Called before world() so that the starting amounts are those of the untouched store.
  const Path p = paths()[static_cast<std::size_t>(GetParam())];
  // Some paths need no preparation and leave this empty, and calling an empty std::function
  // throws.
  if (p.world) p.world();
  // Checks the starting state first, so wrong preparation shows up here and not as a wrong grant
  // later.
  EXPECT_EQ(p.stores(), p.after(0)) << "a fresh player";
  metatest::expectOneGrantPerOpening(popupGrantPath(p.open, p.tap, p.ad, p.stores, p.after));
}

TEST_P(DailyGrants, AGrantSurvivesAKillRightAfterIt) {
  const Path p = paths()[static_cast<std::size_t>(GetParam())];
  // Shared because tap writes it and granted reads it from two separate lambdas that each hold a
  // copy of their captures.
  auto before = std::make_shared<std::string>();
  metatest::KillPath kill;
  // Builds the world, prepares the claim and opens the popup in that order; the popup needs the
  // world, and the claim has to be available when it opens.
  kill.setUp = [p] {
    dailyWorld();
    if (p.world) p.world();
    p.open(*CanvasGlobal::instance());
  };
  // The same 30 frames that SetUp gives the ads, spent before the tap.
  kill.warmFrames = 30;
  // Notes the stores just before tapping, so that a later difference means the grant has happened.
  kill.tap = [p, before] {
    *before = p.stores();
    p.tap(*CanvasGlobal::instance());
  };
  // With an ad the kill has to wait for the reward, which is seen as a change in the stores. The
  // other paths leave this unset, since their tap grants at once.
  if (p.ad) kill.granted = [p, before] { return p.stores() != *before; };
  kill.stores = p.stores;
  // One grant, counted from this test's own starting amounts.
  kill.expected = p.after(1);
  metatest::expectGrantSurvivesKill(config(), kill);
}

// Turns the index into a readable test name, so index 3 runs as Patrol.
std::string pathName(const ::testing::TestParamInfo<int>& info) {
  static const char* const names[] = {"DailyPlain", "DailyDoubled", "Online", "Patrol", "HammerFree", "HammerAd",
                                      "RewardPack"};
  return names[info.param];
}

// Range leaves out its end, so this runs indexes 0 to 6. A new path needs an entry in paths(), a
// name at the same position in pathName and a higher end here.
INSTANTIATE_TEST_SUITE_P(Paths, DailyGrants, ::testing::Range(0, 7), pathName);

}  // namespace
