// The small trackers: seen-item flags, seasons on a scheduler row, package day rewards by the
// calendar, the discount card's popup, and weapon upgrade prices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CalendarFixture.h"
#include "data/DiscountCardShowTracker.h"
#include "data/IntroducedFlagStore.h"
#include "data/PackageDayRewardTracker.h"
#include "data/SeasonTracker.h"
#include "data/Texts.h"
#include "data/TimedRewardScheduler.h"
#include "data/WeaponUpgradeLevels.h"
#include "engine/io/Prefs.h"

namespace {
using namespace game;
using Status = OnlineRewardStatus;

using SmallTrackersTest = game::testing::CalendarFixture;

// Checks small trackers that keep their state in static calls, against a fixture whose clock the
// tests move by hand. Each test drives one tracker through its own calls, reading before the first
// write, then after it, then after a clock move, a reopened store or a second write. HeroOwner
// stands in for an owner of introduction flags: its pref key supplies the name prefix and its
// default list the ids that count as seen without a stored flag. The order of statements matters,
// because later expectations build on what earlier calls saved.
struct HeroOwner : IPrefKeyHolder, IIntroducible {
  const PrefKeyPtr& mPrefKey() const override { return key; }
  void setMPrefKey(PrefKeyPtr k) override { key = std::move(k); }
  const std::vector<int>& listDefaultId() const override { return defaults; }
  PrefKeyPtr key = PrefKey::make(PrefCategory::HeroHelper);
  std::vector<int> defaults{1, 2};
};

// Id 1 is in the owner's default list, so it reads as introduced with nothing stored, while 5
// needs a saved flag. Reopening the prefs between write and read shows that the flag lives in the
// store, under the category name, a fixed middle part and the id.
TEST_F(SmallTrackersTest, IntroducedFlags) {
  HeroOwner hero;
  EXPECT_TRUE(IntroducedFlagStore::hasIntroduced(hero, 1));  // a default id, on a fresh install
  EXPECT_FALSE(IntroducedFlagStore::hasIntroduced(hero, 5));
  IntroducedFlagStore::setIntroduced(hero, 5);
  engine::Prefs::reopen();
  EXPECT_TRUE(IntroducedFlagStore::hasIntroduced(hero, 5));
  EXPECT_TRUE(engine::Prefs::hasKey("HeroHelper.Introduced.5"));
}

// The season is derived from the scheduler row's length: 24 hours from a 09:00 start. The end is
// exclusive, so 08:59:59 the next day has one second left and 09:00:00 is already over. Started
// and activating are separate answers, and expiry clears only the second.
TEST_F(SmallTrackersTest, SeasonRunsOnItsRowThenExpires) {
  TimedRewardScheduler::lateInit();  // the ad-free row comes from the configuration
  const TimedRewardId id = TimedRewardId::AdFree24h;
  EXPECT_FALSE(SeasonTracker::isSeasonStarted(id));
  EXPECT_FALSE(SeasonTracker::isSeasonActivating(id));
  EXPECT_TRUE(SeasonTracker::listSeasonRecord().empty());
  SeasonTracker::startRewardPeriod(id);
  EXPECT_TRUE(SeasonTracker::isSeasonStarted(id));
  EXPECT_TRUE(SeasonTracker::isSeasonActivating(id));
  EXPECT_EQ(SeasonTracker::getSeasonSecondLeft(id), 24 * 3600);
  at("2030-01-08 08:59:59");
  EXPECT_TRUE(SeasonTracker::isSeasonActivating(id));
  EXPECT_EQ(SeasonTracker::getSeasonSecondLeft(id), 1);
  at("2030-01-08 09:00:00");
  EXPECT_FALSE(SeasonTracker::isSeasonActivating(id));  // started and expired
  EXPECT_TRUE(SeasonTracker::isSeasonStarted(id));
}

// Days follow calendar dates, not 24-hour spans: a start at 18:00 reaches elapsed 1 at midnight,
// six hours later. Day N can be claimed once elapsed is at least N - 1, and -1 means the period
// has not started.
TEST_F(SmallTrackersTest, PackageDaysOverThreeDays) {
  const std::string key = "PassA";
  EXPECT_EQ(PackageDayRewardTracker::getElapsedDayPackageRewardPeriod(key), -1);
  EXPECT_EQ(PackageDayRewardTracker::getDayRewardStatus(1, key), Status::InProgress);

  at("2030-01-07 18:00:00");
  // Passing true marks day 1 as claimed at the start, which is why day1 is Claimed in all three
  // rows below.
  PackageDayRewardTracker::startPackageRewardPeriod(key, true);
  struct Row {
    const char* at;
    int elapsed;
    Status day1, day2, day3;
    // Expected isNextDayReward for day 2: true at elapsed 0 and still true at elapsed 1, when day
    // 2 itself has come, then false at 2.
    bool nextDay2;
  };
  const std::vector<Row> rows = {
      {"2030-01-07 23:59:59", 0, Status::Claimed, Status::InProgress, Status::InProgress, true},
      {"2030-01-08 00:00:00", 1, Status::Claimed, Status::ReadyClaim, Status::InProgress, true},
      {"2030-01-09 12:00:00", 2, Status::Claimed, Status::ReadyClaim, Status::ReadyClaim, false},  // day 2 unclaimed stays ready
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.at);
    at(r.at);
    EXPECT_EQ(PackageDayRewardTracker::getElapsedDayPackageRewardPeriod(key), r.elapsed);
    EXPECT_EQ(PackageDayRewardTracker::getDayRewardStatus(1, key), r.day1);
    EXPECT_EQ(PackageDayRewardTracker::getDayRewardStatus(2, key), r.day2);
    EXPECT_EQ(PackageDayRewardTracker::getDayRewardStatus(3, key), r.day3);
    EXPECT_EQ(PackageDayRewardTracker::isNextDayReward(2, key), r.nextDay2);
    EXPECT_EQ(PackageDayRewardTracker::isReadyToClaimDayReward(2, key), r.day2 == Status::ReadyClaim);
  }
  PackageDayRewardTracker::setClaimedDayReward(3, key);  // claims in any order
  EXPECT_EQ(PackageDayRewardTracker::getDayRewardStatus(3, key), Status::Claimed);
  EXPECT_EQ(PackageDayRewardTracker::getDayRewardStatus(2, key), Status::ReadyClaim);
  // Only two days have elapsed here, so the setter records a claim without asking whether the day
  // is ready.
  PackageDayRewardTracker::setClaimedDayReward(32, key);  // the last day with a bit
  EXPECT_TRUE(PackageDayRewardTracker::isClaimedDayReward(32, key));

  // Days outside 1 to 32 are refused and change nothing.
  PackageDayRewardTracker::setClaimedDayReward(33, key);
  PackageDayRewardTracker::setClaimedDayReward(0, key);
  EXPECT_FALSE(PackageDayRewardTracker::isClaimedDayReward(33, key));
  // The three warnings are the two refused writes, 33 and 0, and the refused read of 33.
  EXPECT_EQ(log().expect(engine::LogLevel::Warning, "outside 1 to 32"), 3);

  // Starting again: today is day 1 and every claim is cleared.
  PackageDayRewardTracker::startPackageRewardPeriod(key, false);
  EXPECT_EQ(PackageDayRewardTracker::getElapsedDayPackageRewardPeriod(key), 0);
  // With false, day 1 is left to be claimed rather than marked as taken.
  EXPECT_EQ(PackageDayRewardTracker::getDayRewardStatus(1, key), Status::ReadyClaim);
  EXPECT_FALSE(PackageDayRewardTracker::isClaimedDayReward(32, key));

  // A clock set back less than a day before the start still reads day 0; a full day, not started.
  at("2030-01-08 12:00:00");
  // The count runs from midnight of the start date, 2030-01-09 00:00. Noon the day before is 12
  // hours short of it and rounds toward zero to 0; 23:00 on the 7th is 25 hours short and gives
  // -1.
  EXPECT_EQ(PackageDayRewardTracker::getElapsedDayPackageRewardPeriod(key), 0);
  at("2030-01-07 23:00:00");
  EXPECT_EQ(PackageDayRewardTracker::getElapsedDayPackageRewardPeriod(key), -1);
  EXPECT_FALSE(PackageDayRewardTracker::isPackageStarted(key));

  // The package-type form keys by the member's name.
  PackageDayRewardTracker::startPackageRewardPeriod(PackageType::StarterPack, true);
  EXPECT_TRUE(PackageDayRewardTracker::isClaimedDayReward(1, "StarterPack"));
}

// The first source recorded keeps the card: A may show it again, and B's later setShowed neither
// takes it over nor changes the stored source. An empty source means that no popup has it yet.
TEST_F(SmallTrackersTest, DiscountCardBelongsToTheFirstPopupThatShowsIt) {
  EXPECT_TRUE(DiscountCardShowTracker::canShowDiscoundCard("A"));
  EXPECT_EQ(DiscountCardShowTracker::getShownDiscountSource(), "");
  DiscountCardShowTracker::setShowed("A");
  EXPECT_TRUE(DiscountCardShowTracker::canShowDiscoundCard("A"));
  EXPECT_FALSE(DiscountCardShowTracker::canShowDiscoundCard("B"));
  DiscountCardShowTracker::setShowed("B");
  EXPECT_TRUE(DiscountCardShowTracker::canShowDiscoundCard("A"));
  EXPECT_FALSE(DiscountCardShowTracker::canShowDiscoundCard("B"));
  EXPECT_EQ(DiscountCardShowTracker::getShownDiscountSource(), "A");
}

// An unlocked weapon costs factor × base × 2^level, with factors 1.5 for ranged, 2 for pet and 1
// for melee. A locked one costs factor × base whatever its level, so the pet at level 3 costs 20
// locked and 2 × 10 × 2^3 = 160 unlocked.
TEST_F(SmallTrackersTest, WeaponPrices) {
  using W = WeaponSlotType;
  struct Row {
    const char* why;
    W type;
    int level;
    bool unlocked;
    int base;
    int price;
  };
  const std::vector<Row> rows = {
      {"an unlocked ranged weapon: 1.5 × 100 × 2^1", W::RangeWeapon, 1, true, 100, 300},
      {"a locked ranged weapon costs its unlock price", W::RangeWeapon, 1, false, 100, 150},
      {"a locked pet", W::Pet, 3, false, 10, 20},
      {"an unlocked pet at level 3", W::Pet, 3, true, 10, 160},
      {"the melee weapon is never locked", W::MeleeWeapon, 2, false, 10, 40},
      {"a price past the int range holds at its top", W::MeleeWeapon, 40, false, 1000, 2147483647},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    WeaponUpgradeLevels::setLevel(r.type, r.level);
    // Both unlock keys are written for each row, so no flag is left over from the row before.
    engine::Prefs::setInt(Texts::rangeWeaponUnlockedKey, r.unlocked ? 1 : 0);
    engine::Prefs::setInt(Texts::petUnlockedKey, r.unlocked ? 1 : 0);
    EXPECT_EQ(WeaponUpgradeLevels::getPrice(r.type, r.base), r.price);
  }
  // A level is read once: a later change under the key is not seen in this process.
  EXPECT_EQ(WeaponUpgradeLevels::getLevel(W::None), 1);
  engine::Prefs::setInt(std::string(Texts::weaponLevelPrefix) + "None", 9);
  EXPECT_EQ(WeaponUpgradeLevels::getLevel(W::None), 1);
  engine::Prefs::reopen();
  // The pet rows set level 3, and it is still in the store after reopening, so setLevel saves the
  // level as well as serving it in the process.
  EXPECT_EQ(engine::Prefs::getInt(std::string(Texts::weaponLevelPrefix) + "Pet"), 3);
}

}  // namespace
