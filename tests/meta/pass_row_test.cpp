// A day-pass row: the free track's status by calendar day, its claim once, and the claim's grant
// path through the shared checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/Currencies.h"
#include "data/PassRewardData.h"
#include "engine/io/Resources.h"
#include "engine/testing/ManualWallClock.h"
#include "meta/ILvPassReward.h"
#include "meta/MetaFixture.h"
#include "meta/support/GrantChecks.h"

namespace {

using namespace game;

// The same key starts the pass, fills the row and reads the status back, so the row under test and
// the stores it is checked against always belong to one pass.
constexpr const char* kPass = "SamplePass";

// The free track pays pack1, so the three hammers are the number every grant check here counts.
// The diamonds of pack2 are in no expected string.
PairPackageItemAsset sample() {
  PairPackageItemAsset asset;
  asset.pack1 = PackageItem(RewardType::Hammer, 3);
  asset.pack2 = PackageItem(RewardType::Diamond, 20);
  return asset;
}

// Gives null when the template cannot be instantiated, so callers test the result before using it.
// The pointer does not own the row: the local reference ends here, and the row lives on in the
// scene under the canvas.
ILvPassReward* makeRow(int day) {
  engine::TemplateOf<ILvPassReward> tpl(engine::Resources::load<engine::Template>(ILvPassReward::templatePath));
  engine::Ref<ILvPassReward> row = engine::instantiate(tpl, CanvasGlobal::instanceTransform());
  if (!row) return nullptr;
  row->setKey(kPass).setData(day, sample());
  return row.get();
}

// A marker that is missing and one that is switched off both count as not shown.
bool shows(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }

class PassRow : public metatest::MetaFixture {
 protected:
  void SetUp() override {
    MetaFixture::SetUp();
    wallClock().freeze();
    wallClock().set("2030-01-07 10:00:00");
    stepFrames(1);
    // The pass starts after the clock is set, so day 1 is 7 January, day 3 is 9 January and day 7
    // is 13 January. Starting it earlier would shift every date used below.
    PassRewardData::initPass(kPass, 7);
  }
};

TEST_F(PassRow, DayThreeIsInProgressThenReadyOnItsDayThenClaimedOnce) {
  ILvPassReward* row = makeRow(3);
  ASSERT_NE(row, nullptr);
  // Index 0 holds the free track and index 1 the second one, which updateStatus knows as
  // PassTrack::Iap.
  UiRewardTriStatus& free = *row->mapUiReward[0];
  UiRewardTriStatus& second = *row->mapUiReward[1];
  EXPECT_TRUE(shows(free.markerInProgress));
  EXPECT_FALSE(shows(free.markerReadyClaim));
  EXPECT_FALSE(shows(free.markerClaimed));
  EXPECT_TRUE(shows(second.markerLock));
  EXPECT_TRUE(shows(second.markerInProgress));
  const int hammers = HammerResource::value();
  row->onClickToClaimFree();
  EXPECT_EQ(HammerResource::value(), hammers) << "not ready yet: nothing";

  // Only 38 hours have passed since the start at 10:00 on 7 January, so a row that counted full
  // 24-hour spans would still be on day 2.
  wallClock().set("2030-01-09 00:00:01");  // the pass's third calendar day
  stepFrames(1);
  row->updateStatus(PassTrack::Free);
  row->updateStatus(PassTrack::Iap);
  EXPECT_TRUE(shows(free.markerReadyClaim));
  EXPECT_FALSE(shows(free.markerInProgress));
  EXPECT_FALSE(shows(second.markerReadyClaim)) << "the second track never shows ready";

  row->onClickToClaimFree();
  row->onClickToClaimFree();  // the second tap of the same frame
  stepFrames(60);
  EXPECT_EQ(HammerResource::value(), hammers + 3) << "pack1 once";
  EXPECT_TRUE(shows(free.markerClaimed));
  EXPECT_FALSE(shows(free.markerReadyClaim));
  EXPECT_EQ(PassRewardData::getRewardStatus(3, kPass, PassTrack::Free), OnlineRewardStatus::Claimed);
}

// The loop's bound of 7 matches the length given to initPass in SetUp; a longer pass would need
// both changed.
std::string passStores() {
  int claimed = 0;
  for (int day = 1; day <= 7; ++day)
    if (PassRewardData::getRewardStatus(day, kPass, PassTrack::Free) == OnlineRewardStatus::Claimed) ++claimed;
  return "hammers=" + std::to_string(HammerResource::value()) + " claimed=" + std::to_string(claimed);
}

TEST_F(PassRow, EachReadyDayGrantsOncePerOpening) {
  wallClock().set("2030-01-13 10:00:00");  // every day of the pass is ready
  stepFrames(1);
  const int h0 = HammerResource::value();
  // The counter and the row sit behind shared pointers because the closures outlive single calls
  // and are copied. Opening n builds the row of day n, and the tap then reaches the row the latest
  // opening made.
  auto opened = std::make_shared<int>(0);
  auto row = std::make_shared<ILvPassReward*>(nullptr);
  metatest::GrantPath path;
  path.open = [opened, row] { *row = makeRow(++*opened); };
  path.tap = [row] {
    if (*row) (*row)->onClickToClaimFree();
  };
  path.step = [this](int frames) { stepFrames(frames); };
  path.stores = passStores;
  // After two openings this reads h0 + 6 hammers and claimed=2, so a double grant and a missing
  // claim both change the string.
  path.afterOpenings = [h0](int n) { return "hammers=" + std::to_string(h0 + 3 * n) + " claimed=" + std::to_string(n); };
  metatest::expectOneGrantPerOpening(path);
}

TEST_F(PassRow, AClaimSurvivesAKillRightAfterIt) {
  const int h0 = HammerResource::value();
  metatest::KillPath kill;
  kill.setUp = [] {
    metatest::registerMetaWorld();
    PassRewardData::initPass(kPass, 7);
  };
  kill.tap = [] {
    // Day 1 is claimable on the day the pass begins, so this path needs no move of the clock.
    if (ILvPassReward* row = makeRow(1)) row->onClickToClaimFree();
  };
  kill.stores = passStores;
  kill.expected = "hammers=" + std::to_string(h0 + 3) + " claimed=1";
  metatest::expectGrantSurvivesKill(config(), kill);
}

}  // namespace
