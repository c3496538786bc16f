// Building progress: unlocks by stage, equipping, the stat formulas as one table, level and type
// draws with forced draws, icons and missing assets, bots on the map, and the trace of unlocks
// and equips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleSession.h"
#include "battle/units/BuildingArcher.h"
#include "battle/units/BuildingSolider.h"
#include "core/CommonUtils.h"
#include "data/BuildingProgressData.h"
#include "data/ProgressFixture.h"
#include "data/StageProgressData.h"
#include "data/Texts.h"
#include "data/config/BuildingAsset.h"
#include "engine/core/Object.h"
#include "engine/io/Prefs.h"
#include "engine/testing/ForceRandom.h"

namespace {
using namespace game;
using B = BuildingProgressData;
using S = StageProgressData;
using T = BuildingType;
using G = QualityGrade;

class BuildingProgressTest : public game::testing::ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    startUp();
  }
  // Equipping a drawn building, as the build page does it.
  static void equip(T type, G grade, int level) {
    B::setBuildingGrade(type, grade);
    B::setLevelNewBuilding(*B::getBuildingAsset(type), level);
    B::setNewBuildingStat(type, B::getExpectedHp(type, level, static_cast<int>(grade)),
                          B::getBuffStatSecondBuilding(type, level, static_cast<int>(grade)));
  }
};

float f(const BigNumber& n) { return n.toValueFloat(); }
BigNumber atk(float factor, int level, int grade) { return BattleSession::getBuildingAtkPower(level, grade, factor); }

TEST_F(BuildingProgressTest, StageUnlocksAndEquipping) {
  struct Row {
    int stage;
    T unlocked;  // None: the stage unlocks nothing
  } rows[] = {
      {4, T::None},           // the won stage's own id unlocks nothing
      {5, T::BotCarpenter},   // winning stage id 4 reaches stage 5
      {7, T::BotSoldier},
      {9, T::BotArcher},
      {11, T::BotUmbrella},
      {3, T::None},           // the wall is owned from the start and keeps its level
  };
  for (const Row& r : rows) {
    const auto before = storedPrefKeys();
    B::setUnLockBuilding(r.stage);
    if (r.unlocked == T::None) {
      EXPECT_EQ(storedPrefKeys(), before) << r.stage;
    } else {
      EXPECT_EQ(B::getLevelBuilding(r.unlocked), 1) << r.stage;
      EXPECT_EQ(B::getStageToUnlock(r.unlocked), r.stage);
    }
  }
  EXPECT_EQ(B::getStageToUnlock(T::Wall), 3);
  EXPECT_EQ(B::getStageToUnlock(T::Fort), 0);
  // An equipped building replaces level and grade outright; a repeat win keeps them.
  equip(T::BotCarpenter, G::Epic, 12);
  B::setUnLockBuilding(5);
  EXPECT_EQ(B::getLevelBuilding(T::BotCarpenter), 12);
  equip(T::BotCarpenter, G::Common, 2);
  EXPECT_EQ(B::getLevelBuilding(T::BotCarpenter), 2);
  EXPECT_EQ(B::getBuildingGrade(T::BotCarpenter), 1);
  EXPECT_NE(engine::Prefs::getFloat(CommonUtils::FormatString(Texts::buildingHpKeyFormat, "BotCarpenter"), -1), -1);
  // An unlocked type joins the type draw's list only at its next rebuild, and the list keeps repeats.
  EXPECT_EQ(B::unlockedBuildingTypes(), (std::vector<T>{T::Home, T::Fort, T::Bonfire, T::Wall}));
  B::getUnlockedBuildingTypeRandomizer();
  EXPECT_EQ(B::unlockedBuildingTypes().size(), 4u + 8u);
  EXPECT_EQ(B::unlockedBuildingTypes()[8], T::BotCarpenter);
}

TEST_F(BuildingProgressTest, StatFormulas) {
  B::setBuildingGrade(T::Fort, G::Rare);
  B::setBuildingGrade(T::BotArcher, G::Mythic);
  const float home = f(B::getBuildingAsset(T::Home)->damageableStat.maxHp.baseValue());
  struct Row {
    const char* why;
    T type;
    int level, grade;
    float second;  // the second stat
    float factor;  // the attack factor
    int previewId;
  } rows[] = {
      {"the wall's defence: 5 x grade - 5, whatever the level", T::Wall, 33, 4, 15, 0.02f, 1},
      {"the bonfire's recovery: 50 x grade", T::Bonfire, 1, 3, 150, 0.02f, 1},
      {"the gold mine has no second stat", T::GoldMine, 5, 2, 0, 0.02f, 1},
      {"home at Common defends by 0", T::Home, 9, 1, 0, 0.02f, 1},
      {"the fort's model is its grade", T::Fort, 4, 3, f(atk(0.08f, 4, 3)), 0.08f, 3},
      {"a bot building's model is always 1", T::BotArcher, 4, 6, f(atk(0.15f, 4, 6)), 0.15f, 1},
      {"the carpenter's factor is 1", T::BotCarpenter, 2, 2, f(atk(1.f, 2, 2)), 1.f, 1},
      {"the soldier", T::BotSoldier, 2, 2, f(atk(0.1f, 2, 2)), 0.1f, 1},
      {"the umbrella", T::BotUmbrella, 2, 2, f(atk(0.2f, 2, 2)), 0.2f, 1},
  };
  for (const Row& r : rows) {
    EXPECT_FLOAT_EQ(f(B::getBuffStatSecondBuilding(r.type, r.level, r.grade)), r.second) << r.why;
    EXPECT_FLOAT_EQ(B::getAttackFactor(r.type), r.factor) << r.why;
    EXPECT_EQ(B::getBuildingPreviewId(r.type), r.previewId) << r.why;
  }
  EXPECT_FLOAT_EQ(B::getAttackFactor(static_cast<T>(42)), 0.02f);
  // Health: the asset's base + 55 x the level equivalent (level x 0.5 + grade x 1.5, halves to even).
  EXPECT_FLOAT_EQ(f(B::getHpValueBuff(10, 2)), 440);  // 5 + 3 = 8
  EXPECT_FLOAT_EQ(f(B::getHpValueBuff(1, 1)), 110);   // 2
  EXPECT_FLOAT_EQ(f(B::getHpValueBuff(3, 1)), 165);   // 3
  EXPECT_FLOAT_EQ(f(B::getExpectedHp(T::Home, 10, 2)), home + 440);
  EXPECT_FLOAT_EQ(f(B::getCurrentHp(T::Home)), home + 110);
  EXPECT_FLOAT_EQ(f(B::getCurrentBuffStatSecondBuilding(T::Fort)), f(atk(0.08f, 1, 3)));
  EXPECT_FLOAT_EQ(f(B::calculatePower(BigNumber(100), BigNumber(5))), 150);
  EXPECT_EQ(B::getTextStatSecondBuilding(T::Bonfire), Texts::buildingStatSecondBonfire);
  EXPECT_EQ(B::getTextStatSecondBuilding(T::Home), Texts::buildingStatSecondDefense);
  EXPECT_EQ(B::getTextStatSecondBuilding(T::Wall), Texts::buildingStatSecondDefense);
  EXPECT_EQ(B::getTextStatSecondBuilding(T::GoldMine), Texts::buildingStatSecondAttack);
  EXPECT_EQ(B::getState(BuildingState::Locked), 0);
  EXPECT_EQ(B::getState(BuildingState::Comsuming), 1);
  EXPECT_EQ(B::getState(BuildingState::Built), 2);
  EXPECT_EQ(B::buildBuffValueNewBuilding(3, 2), BuffValue(14, 0));  // 2 x int(7.2)
  EXPECT_EQ(B::buildBuffValueStatSecond(3, 2), BuffValue(7, 0));
}

TEST_F(BuildingProgressTest, LevelDraws) {
  struct Row {
    const char* why;
    int reached;
    G grade;
    float draw;  // k = 1, 2, 3 from thirds of the range
    int level;
  } rows[] = {
      {"0.5 rounds up to 1", 0, G::Mythic, 0.f, 1},
      {"(0.5 + 10) x 3 = 31.5 rounds up", 10, G::Mythic, 0.99f, 32},
      {"lower grades come at higher levels", 0, G::Common, 0.5f, 6},
      {"a level below 2 is 1", 0, G::Legendary, 0.f, 1},
      {"2 stays 2", 0, G::Legendary, 0.5f, 2},
  };
  for (const Row& r : rows) {
    S::setReached(r.reached);
    engine::testing::forceRandom({r.draw});
    EXPECT_EQ(B::buildLevelNewBuilding(static_cast<int>(r.grade)), r.level) << r.why;
  }
}

TEST_F(BuildingProgressTest, TypeDrawsOnlyAmongUnlockedTypes) {
  // Four types at 12.5 each: the quarters of the range pick them in table order.
  engine::testing::forceRandom({0.f, 0.3f, 0.6f, 0.99f});
  const auto draw = B::getUnlockedBuildingTypeRandomizer();
  EXPECT_EQ(draw.Count(), 4);
  const std::vector<T> drawn{draw.getRandomObject(), draw.getRandomObject(), draw.getRandomObject(),
                             draw.getRandomObject()};
  EXPECT_EQ(drawn, (std::vector<T>{T::Home, T::Fort, T::Bonfire, T::Wall}));
  B::setUnLockBuilding(9);
  engine::testing::forceRandom({0.99f});
  EXPECT_EQ(B::getUnlockedBuildingTypeRandomizer().getRandomObject(), T::BotArcher);
  engine::testing::forceRandom({0.f, 0.99f});
  EXPECT_EQ(B::buildingGradeWeights().getRandomObject(), G::Common);
  EXPECT_EQ(B::buildingGradeWeights().getRandomObject(), G::Mythic);
}

TEST_F(BuildingProgressTest, IconsAndMissingAssets) {
  const BuildingAsset* home = B::getBuildingAsset(T::Home);
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(B::getImageIcon(home, 1), home->listIcon.front());
  struct Row {
    const char* why;
    const BuildingAsset* asset;
    int grade;
  } noIcon[] = {
      {"a grade past the icon list", home, 7},
      {"grade 0", home, 0},
      {"no asset", nullptr, 1},
  };
  for (const Row& r : noIcon) EXPECT_TRUE(B::getImageIcon(r.asset, r.grade).empty()) << r.why;
  EXPECT_EQ(log().count(engine::LogLevel::Warning, Texts::buildingIconMissing), 3);
  // A type without an asset: a zero base, one line.
  EXPECT_EQ(B::getBuildingAsset(T::Bot), nullptr);
  EXPECT_FLOAT_EQ(f(B::getExpectedHp(T::Bot, 1, 1)), 110);
  EXPECT_EQ(log().count(engine::LogLevel::Warning, Texts::buildingAssetMissing), 2);
}

TEST_F(BuildingProgressTest, LogPricesAreSavedAsWholeNumbers) {
  struct Row {
    float given;
    float saved;
  } rows[] = {
      {300, 300},
      {12.9f, 12},              // cut toward zero
      {3e12f, 2147483647.f},    // held to the int range
      {-3e12f, -2147483648.f},
  };
  for (const Row& r : rows) {
    B::setLogCountToUnlock(T::Fort, 4, r.given);
    EXPECT_EQ(B::getLogCountToUnlock(T::Fort, 4), r.saved) << r.given;
  }
}

TEST_F(BuildingProgressTest, BotsOnTheMap) {
  EXPECT_FALSE(B::hasBotInMap());
  auto units = engine::SceneObject::create("units");
  auto& archer = units->addComponent<BotArcher>();
  BuildingArcher::listBot().emplace_back(archer);
  BuildingSolider::listBot();  // an empty list counts for nothing
  EXPECT_TRUE(B::hasBotInMap());
  engine::destroyImmediate(archer);  // a bot gone without leaving the list is not on the map
  EXPECT_FALSE(B::hasBotInMap());
}

TEST_F(BuildingProgressTest, UnlocksAndEquipsAreTraced) {
  const std::string text = traced([] {
    B::setUnLockBuilding(5);
    B::setUnLockBuilding(5);  // owned already: no event
    equip(T::BotCarpenter, G::Epic, 12);
  });
  EXPECT_NE(text.find(R"("kind":"unlock","id":"BotCarpenter","level":1,"grade":1)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("kind":"equip","id":"BotCarpenter","level":12,"grade":4)"), std::string::npos) << text;
  EXPECT_EQ(text.find("unlock"), text.rfind("unlock")) << text;
}

}  // namespace
