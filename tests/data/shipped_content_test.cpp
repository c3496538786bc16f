// The content the game ships: it loads, passes every rule, holds the values the game's rules fix,
// lists none of those as a placeholder, and carries start-up through without an error.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/InitScript.h"
#include "data/QuestData.h"
#include "data/TimedRewardId.h"
#include "data/TimedRewardScheduler.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "data/config/ContentValidator.h"
#include "data/config/PPA_DailyReward.h"
#include "engine/text/EnumNames.h"
#include "data/DataFixture.h"

namespace {
using namespace game;
namespace CL = game::ContentLoader;

/// One value the game's rules fix: where it is and whether the content holds it.
struct Fixed {
  std::string why;
  std::string file;
  std::string pointer;
  bool holds;
};

std::string at(std::size_t index, const std::string& rest = "") { return "/" + std::to_string(index) + rest; }
const std::string heroFile = "config/listHero.json";
const std::string relicFile = "config/listRelic.json";

template <class T, class Pred>
std::size_t indexOf(const AssetList<T>& list, Pred&& pred) {
  return static_cast<std::size_t>(std::find_if(list.begin(), list.end(), [&](const auto& a) { return a && pred(*a); }) -
                                  list.begin());
}

/// The fixed values of the content, walked from the loaded set.
std::vector<Fixed> fixedValues(const ContentSet& c) {
  std::vector<Fixed> out;
  const auto add = [&](std::string why, std::string file, std::string pointer, bool holds) {
    out.push_back({std::move(why), std::move(file), std::move(pointer), holds});
  };

  // Every player starts with hero 1.
  const std::size_t hero1 = indexOf(c.listHero, [](const HeroAsset& h) { return h.id() == 1; });
  add("hero 1 exists", heroFile, at(hero1, "/id"), hero1 < c.listHero.size());

  // The daily login calendar shows hammers and relic fragments, each on its kind's frame.
  const auto& frames = c.mapSpriteFrameDaylyLogin.serializedKvps;
  for (RewardType kind : {RewardType::Hammer, RewardType::RelicFragment}) {
    const auto i = static_cast<std::size_t>(
        std::find_if(frames.begin(), frames.end(), [&](const auto& kv) { return kv.Key == kind && !kv.Value.empty(); }) -
        frames.begin());
    add("a daily-login frame for " + engine::enumName(kind), "config/PersistenceAsset.json",
        "/mapSpriteFrameDaylyLogin/" + std::to_string(i) + "/Key", i < frames.size());
  }

  // The relic popups walk ids 1 to N; units read the first buff's condition of these relics.
  for (std::size_t i = 0; i < c.listRelic.size(); ++i)
    add("relic ids run 1 to N in order", relicFile, at(i, "/id"), c.listRelic[i]->id() == static_cast<int>(i) + 1);
  struct Conditioned {
    int id;
    BuffConditionType kind;
  };
  const Conditioned conditioned[] = {
      {10, BuffConditionType::DealingDamage}, {14, BuffConditionType::EnemyWeakened},
      {16, BuffConditionType::LostHp},        {22, BuffConditionType::LogCount},
      {23, BuffConditionType::HomeLostHp},    {25, BuffConditionType::LostHp},
      {36, BuffConditionType::IsAlive},       {37, BuffConditionType::IsAlive},
  };
  for (const Conditioned& r : conditioned) {
    const std::size_t i = static_cast<std::size_t>(r.id - 1);
    const bool there = i < c.listRelic.size() && !c.listRelic[i]->listBuffFormation.empty();
    const auto& buff = c.listRelic[std::min(i, c.listRelic.size() - 1)]->listBuffFormation;
    const std::string why = "relic " + std::to_string(r.id) + " carries a " + engine::enumName(r.kind) + " condition";
    add(why, relicFile, at(i, "/listBuffFormation/0/hasCondition"), there && buff[0].hasCondition);
    add(why, relicFile, at(i, "/listBuffFormation/0/condition/conditionType"),
        there && buff[0].condition.conditionType == r.kind);
  }

  // The build page shows every asset but the last, and GoldMine is never drawn.
  const BuildingType types[] = {BuildingType::Home,        BuildingType::Fort,        BuildingType::Bonfire,
                                BuildingType::Wall,        BuildingType::BotCarpenter, BuildingType::BotArcher,
                                BuildingType::BotSoldier,  BuildingType::BotUmbrella, BuildingType::GoldMine};
  for (BuildingType t : types) {
    const std::size_t i = indexOf(c.listBuildingAsset, [&](const BuildingAsset& b) { return b.buildingType == t; });
    add("a building of type " + engine::enumName(t), "config/listBuildingAsset.json", at(i, "/buildingType"),
        i < c.listBuildingAsset.size() && (t != BuildingType::GoldMine || i + 1 == c.listBuildingAsset.size()));
  }

  // 27 stages, each won by its last round's boss.
  for (int id = 1; id <= 27; ++id) {
    const std::string file = "config/Stages/" + std::to_string(id) + ".json";
    const auto stage = c.stages.find(id);
    const bool there = stage != c.stages.end() && !stage->second->listRound.empty();
    const std::size_t last = there ? stage->second->listRound.size() - 1 : 0;
    add("the stage ends with a boss round", file, "/listRound/" + std::to_string(last) + "/roundBoss",
        there && stage->second->listRound[last].roundBoss);
  }
  EXPECT_EQ(c.stages.size(), 27u);

  // The zombie hands the battle raises are enemy 111.
  const std::size_t hand = indexOf(c.listEnemy, [](const EnemyAsset& e) { return e.id() == 111; });
  add("enemy 111 exists", "config/listEnemy.json", at(hand, "/id"), hand < c.listEnemy.size());

  // The main player's pet is the first pet asset that fills the Pet slot.
  const std::size_t pet = indexOf(c.listPetAsset, [](const PetAsset& p) { return p.equipmentType == WeaponSlotType::Pet; });
  add("a pet asset fills the Pet slot", "config/listPetAsset.json", at(pet, "/equipmentType"), pet < c.listPetAsset.size());

  // A row for every quest the game counts; logging in once a day completes the login quest.
  const TimedRewardId counted[] = {
      TimedRewardId::QdLogin,          TimedRewardId::QdWatchAds,         TimedRewardId::QdCollectCoin,
      TimedRewardId::QdCollectionDiamond, TimedRewardId::QdCollectionHammer, TimedRewardId::QdEnhanceHero,
      TimedRewardId::QdEnhanceEquipment, TimedRewardId::QdEnhanceArtifact, TimedRewardId::QdPlayStage1,
      TimedRewardId::QdDefeatEnemies,  TimedRewardId::QdDefeatBoss,       TimedRewardId::QdTreasure,
      TimedRewardId::QdUnlock1NewHero, TimedRewardId::QdUnlock3NewHero,   TimedRewardId::QdUnlock5NewHero,
  };
  for (TimedRewardId id : counted) {
    const std::size_t i = indexOf(c.listQuestAsset, [&](const QuestAsset& q) { return q.timedInfo.rewardId == id; });
    add("a quest row " + engine::enumName(id), "config/listQuestAsset.json", at(i, "/timedInfo/rewardId"),
        i < c.listQuestAsset.size());
    if (id == TimedRewardId::QdLogin)
      add("QdLogin completes at one step", "config/listQuestAsset.json", at(i, "/timedInfo/stepLimit"),
          i < c.listQuestAsset.size() && c.listQuestAsset[i]->timedInfo.stepLimit == 2);
  }

  // Both attendance events.
  for (AttendanceEventType id : {AttendanceEventType::Attendance14Day, AttendanceEventType::Attendance7Day}) {
    const std::size_t i = indexOf(c.listEventAttendanceAsset, [&](const EventAttendanceAsset& e) { return e.attendanceId == id; });
    add("an attendance event " + engine::enumName(id), "config/listEventAttendanceAsset.json", at(i, "/attendanceId"),
        i < c.listEventAttendanceAsset.size());
  }

  // The scheduler's extra rows, as the ticket recoverers and the ad-free timer need them.
  for (TimedRewardId id : {TimedRewardId::GoldDungeonTicketInterval, TimedRewardId::DiamondDungeonTicketInterval,
                           TimedRewardId::EternalDungeonTicketInterval, TimedRewardId::AdFree24h}) {
    const auto& rows = c.listTimedRewardInfo;
    const auto i = static_cast<std::size_t>(
        std::find_if(rows.begin(), rows.end(), [&](const TimedRewardInfo& r) { return r.rewardId == id; }) - rows.begin());
    add("a scheduler row " + engine::enumName(id), "config/listTimedRewardInfo.json", at(i, "/rewardId"), i < rows.size());
  }
  return out;
}

/// The placeholder covers the pointer: the same value or one that holds it.
bool covers(const ContentFinding& placeholder, const Fixed& value) {
  if (placeholder.file != value.file) return false;
  const std::string& p = placeholder.pointer;
  return value.pointer.compare(0, p.size(), p) == 0 && (value.pointer.size() == p.size() || value.pointer[p.size()] == '/');
}

class ShippedContentTest : public game::testing::DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    CL::LoadResult result = CL::loadFrom(engine().config().assetsPath);
    ASSERT_FALSE(result.error) << result.error->toString();
    content_ = result.content;
  }
  std::shared_ptr<const ContentSet> content_;
};

TEST_F(ShippedContentTest, LoadsWithNoErrorAndEveryPlaceholderAsAWarning) {
  std::size_t warnings = 0;
  for (const ContentFinding& f : validateContent(*content_, ContentRules::shipped())) {
    if (f.level == ContentFinding::Level::Error)
      ADD_FAILURE() << f.toString();
    else
      ++warnings;
  }
  EXPECT_GT(warnings, 0u);
  EXPECT_EQ(warnings, content_->placeholders.size());
}

TEST_F(ShippedContentTest, EveryImageTheContentNamesIsAFile) {
  const std::filesystem::path root = engine().config().assetsPath;
  const std::regex image("\"(Images/[^\"]+)\"");
  int named = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "config")) {
    if (entry.path().extension() != ".json" || entry.path().filename() == "placeholders.json") continue;
    std::stringstream text;
    text << std::ifstream(entry.path()).rdbuf();
    const std::string s = text.str();
    for (std::sregex_iterator it(s.begin(), s.end(), image), end; it != end; ++it, ++named)
      EXPECT_TRUE(std::filesystem::exists(root / ((*it)[1].str() + ".png"))) << entry.path() << ": " << (*it)[1];
  }
  EXPECT_GT(named, 0);
}

TEST_F(ShippedContentTest, FixedValuesHoldAndNoneIsAPlaceholder) {
  for (const Fixed& value : fixedValues(*content_)) {
    EXPECT_TRUE(value.holds) << value.why << " (" << value.file << " " << value.pointer << ")";
    for (const ContentFinding& p : content_->placeholders)
      EXPECT_FALSE(covers(p, value)) << value.why << ": listed as a placeholder by " << p.toString();
  }
}

TEST_F(ShippedContentTest, RulesOfTheWholeSetHold) {
  const ContentSet& c = *content_;
  // Chests and the black market draw heroes and relics of these grades.
  for (QualityGrade g : {QualityGrade::Common, QualityGrade::Rare, QualityGrade::Epic, QualityGrade::Legendary}) {
    EXPECT_TRUE(findFirst(c.listHero, [&](const HeroAsset& h) { return h.grade == g; })) << engine::enumName(g);
    EXPECT_TRUE(findFirst(c.listRelic, [&](const RelicAsset& r) { return r.grade == g; })) << engine::enumName(g);
  }
  // The hero page shows every ladder rung but the last: one rung more than the heroes it offers.
  EXPECT_GE(c.listHeroUnlockingAsset.size(), 2u);
  // Boss ids from 1000, the other enemies below.
  for (const auto& [id, stage] : c.stages)
    for (const RoundInfo& round : stage->listRound) {
      if (round.roundBoss) {
        EXPECT_GE(round.bossId, 1000) << "stage " << id;
      }
      for (const EnemyInRound& group : round.listEnemyInRound) EXPECT_LT(group.enemyId, 1000) << "stage " << id;
    }
  // The daily quests' stars reach the last daily milestone, and no quest's row is hidden behind a
  // built row of the scheduler (before start-up its table holds only those).
  ASSERT_TRUE(TimedRewardScheduler::getRewardInfo(TimedRewardId::DailyLogin));  // a built row
  int dailyStars = 0;
  for (const auto& q : c.listQuestAsset) {
    if (q->timedInfo.timedCycle == TimedCycle::Daily) dailyStars += q->dailyQuestStarValue;
    EXPECT_FALSE(TimedRewardScheduler::getRewardInfo(q->timedInfo.rewardId)) << engine::enumName(q->timedInfo.rewardId);
  }
  ASSERT_FALSE(QuestData::dailyMilestones().empty());
  EXPECT_GE(dailyStars, QuestData::dailyMilestones().back().index);
  // A day pass runs at most 32 days; online rewards come in rising order of minutes.
  EXPECT_LE(c.listDailyReward.size(), 32u);
  for (const auto& p : c.listProductPackage)
    if (const auto* daily = dynamic_cast<const PPA_DailyReward*>(p.get())) {
      EXPECT_LE(daily->listDailyPackage.listDay.size(), 32u);
    }
  float minutes = 0;
  for (const auto& o : c.listOnlineRewardAsset) {
    ASSERT_FALSE(o->formation.listValue.empty());
    EXPECT_GT(o->formation.listValue[0].value, minutes) << "online reward " << o->id();
    minutes = o->formation.listValue[0].value;
  }
}

TEST_F(ShippedContentTest, TheResearchGraphKeepsTheOrderThatKeysTheSavedFlags) {
  // A node's place in the graph is its ability id, the key of its saved learned flag: reordering
  // or removing nodes would hand a player's learned flags to other nodes. New nodes go at the end
  // of the graph and of this list.
  std::ifstream file(std::string(GAME_SOURCE_DIR) + "/tests/data/research_node_order.txt");
  ASSERT_TRUE(file) << "the checked-in node order";
  std::vector<std::string> order;
  for (std::string line; std::getline(file, line);)
    if (!line.empty()) order.push_back(line);
  ASSERT_GE(content_->listResearchNode.size(), order.size()) << "a node was removed";
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(content_->listResearchNode[i]->id, order[i]) << "node " << i;
  EXPECT_EQ(content_->listResearchNode.size(), order.size()) << "a node was added: add its id at the end of the list";
}

TEST_F(ShippedContentTest, EveryTalentPriceIsChargedByAStore) {
  // The reward service lets a price in a currency without a store through unpaid, and the talent
  // tree's red dot compares diamonds: the shipped talents cost diamonds or a currency with a store.
  const CurrencyType charged[] = {CurrencyType::Diamond,   CurrencyType::Gold,      CurrencyType::GoldenKey,
                                  CurrencyType::MagicRune, CurrencyType::RedBean,   CurrencyType::GoldDungeonTicket,
                                  CurrencyType::SoulDungeonTicket, CurrencyType::TimeDungeonTicket};
  const auto isCharged = [&](const TalentWave& t) {
    return std::find(std::begin(charged), std::end(charged), t.pricing.priceCurrency) != std::end(charged);
  };
  ASSERT_FALSE(content_->listTalentAsset.empty());
  for (std::size_t i = 0; i < content_->listTalentAsset.size(); ++i) {
    const TalentAsset& row = *content_->listTalentAsset[i];
    EXPECT_TRUE(isCharged(row.talentLeft)) << "row " << i << " left: " << engine::enumName(row.talentLeft.pricing.priceCurrency);
    if (row.hasRight) {
      EXPECT_TRUE(isCharged(row.talentRight)) << "row " << i << " right: " << engine::enumName(row.talentRight.pricing.priceCurrency);
    }
  }
}

TEST_F(ShippedContentTest, StartUpCompletesOnTheShippedSetWithNoErrorLogged) {
  CL::useContent(content_);
  InitScript::overrideStartupTable(StartupTable::game());
  InitScript::instance();
  ASSERT_TRUE(stepUntil([] { return InitScript::instance()->isInitializationComplete(); }, 10));
  // The fixture fails the test on any error line left unclaimed.
}

}  // namespace
