// Dungeon progress: reward ranges, keep-the-larger best waves, stage numbering both ways, and the
// reward and ticket of each dungeon, with a type outside the three.
#include <gtest/gtest.h>

#include <optional>

#include "data/DataFixture.h"
#include "data/DungeonProgressData.h"
#include "data/Texts.h"

namespace {
using namespace game;
using D = DungeonProgressData;
using DT = DungeonType;

// These tests drive the static functions of DungeonProgressData from a fixture that calls init()
// before each test. Best waves recorded through setClearedStageValidated come back through the
// raid range, the cleared states and the time dungeon's best score. The remaining checks are pure
// mappings from type, index or wave. A type outside the enumeration gets an empty answer, and the
// tests count the warnings logged for it.
class DungeonProgressTest : public game::testing::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    D::instance().init();
  }
};

const DT unknownType = static_cast<DT>(7);

// A range is the wave times a per-wave minimum and maximum, so gold at wave 3 gives 3 x 800 = 2400
// and 3 x 1200 = 3600. At wave 100,000,000 the minimum would be 80 billion, so both ends stop at
// the int maximum instead of wrapping.
TEST_F(DungeonProgressTest, RewardRangesFollowTheBestWave) {
  struct Row {
    const char* why;
    DT type;
    int wave;
    MinMaxInt range;
  } rows[] = {
      {"gold: 800 to 1 200 a wave", DT::Gold, 3, {2400, 3600}},
      {"soul: 3 to 6 a wave", DT::Soul, 2, {6, 12}},
      {"time: 0.5 x 3 = 1.5 cuts to 1", DT::Time, 3, {1, 1}},
      {"no wave cleared: 0 to 0", DT::Gold, 0, {0, 0}},
      {"a huge wave holds to the int range", DT::Gold, 100'000'000, {2147483647, 2147483647}},
  };
  for (const Row& r : rows) EXPECT_EQ(D::getDungeonRewardRange(r.type, r.wave), r.range) << r.why;
  // This must run before the call that records wave 3, because the raid range is computed from the
  // stored best wave.
  EXPECT_EQ(D::getRaidRewardRange(DT::Gold), MinMaxInt(0, 0));  // nothing records a wave yet
  D::setClearedStageValidated(DT::Gold, 3);
  EXPECT_EQ(D::getRaidRewardRange(DT::Gold), MinMaxInt(2400, 3600));
  EXPECT_EQ(D::getRaidRewardRange(DT::Gold) * 5.f, MinMaxInt(12000, 18000));  // five tickets
  EXPECT_EQ(D::getDungeonRewardRange(unknownType, 3), MinMaxInt(0, 0));
  EXPECT_EQ(log().count(engine::LogLevel::Warning, Texts::dungeonTypeUnknown), 1);
}

TEST_F(DungeonProgressTest, BestWavesKeepTheLarger) {
  D::setClearedStageValidated(DT::Soul, 6);
  D::setClearedStageValidated(DT::Soul, 4);
  EXPECT_EQ(D::getMaxClearedStage(DT::Soul), 6);
  EXPECT_EQ(D::getMaxClearedStage(DT::Gold), 0);  // each dungeon keeps its own
  D::setClearedStageValidated(DT::Time, 2);
  EXPECT_EQ(D::getTimeDungeonBestScore(), 2);
  // With a best of 6, an index above it gives state 0, the index equal to it 1 and one below it 2.
  // Only the last counts as reached.
  struct Row {
    int stageIndex, state;
    bool reached;
  } rows[] = {{7, 0, false}, {6, 1, false}, {5, 2, true}};
  for (const Row& r : rows) {
    EXPECT_EQ(D::getClearedState(DT::Soul, r.stageIndex), r.state) << r.stageIndex;
    EXPECT_EQ(D::isReachedToStage(DT::Soul, r.stageIndex), r.reached) << r.stageIndex;
  }
  EXPECT_EQ(D::getPlayingDungeonWave(), 0);
}

// The stage id is the dungeon's thousand plus the index plus one, so gold index 12 gives 1013. The
// id keeps growing past the map, while the place stops at 9.
TEST_F(DungeonProgressTest, NumberingBothWays) {
  struct Row {
    DT type;
    int stageIndex;
    StageInfo info;
  } rows[] = {
      {DT::Gold, 0, {0, 1001, 0, 0, 1001}},
      {DT::Gold, 12, {12, 1013, 0, 9, 1001}},  // past the ten stages: the last place
      {DT::Soul, 4, {4, 2005, 0, 4, 2001}},
      {DT::Time, 0, {0, 3001, 0, 0, 3001}},
      {DT::Time, 2, {2, 3003, 0, 0, 3001}},    // the time dungeon's map has one stage
  };
  for (const Row& r : rows) {
    EXPECT_EQ(D::getStageInfo(r.type, r.stageIndex), r.info) << r.info.stageId;
    EXPECT_EQ(D::buildDungeonStageId(r.type, r.stageIndex), r.info.stageId);
    EXPECT_EQ(D::getDungeonType(r.info.stageId), r.type) << r.info.stageId;
  }
  EXPECT_EQ(D::getStageInfo(DT::Soul, 0, 9), (StageInfo{9, 2010, 0, 9, 2001}));
  // Unlike a large stage index, a map or place out of range is not clamped: it returns a default
  // StageInfo.
  for (auto [type, map, place] : {std::tuple{DT::Gold, 0, 10}, std::tuple{DT::Time, 1, 0}, std::tuple{DT::Gold, 0, -1}})
    EXPECT_EQ(D::getStageInfo(type, map, place), StageInfo{}) << map << "/" << place;
  EXPECT_EQ(D::getDungeonName(DT::Soul), "Soul Dungeon");
}

TEST_F(DungeonProgressTest, RewardAndTicketByType) {
  struct Row {
    DT type;
    std::optional<RewardType> reward;
    std::optional<CurrencyType> ticket;
  } rows[] = {
      {DT::Gold, RewardType::Gold, CurrencyType::GoldDungeonTicket},
      {DT::Soul, RewardType::MagicRune, CurrencyType::SoulDungeonTicket},
      {DT::Time, RewardType::RedBean, CurrencyType::TimeDungeonTicket},
      {unknownType, std::nullopt, std::nullopt},  // no reward and no ticket, rather than a made-up one
  };
  for (const Row& r : rows) {
    EXPECT_EQ(D::dungeonTypeToRewardType(r.type), r.reward) << static_cast<int>(r.type);
    EXPECT_EQ(D::dungeonTypeToCurrency(r.type), r.ticket) << static_cast<int>(r.type);
  }
  // The unknown row calls both conversions, hence two warnings.
  EXPECT_EQ(log().count(engine::LogLevel::Warning, Texts::dungeonTypeUnknown), 2);
}

}  // namespace
