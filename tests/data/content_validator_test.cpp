/*
 * Tests validateContent and logFindings against the real content files. Each test gets the loaded
 * content as a baseline, copies it, makes one small change and compares the findings with what
 * that change should cause. Copying a ContentSet copies its pointers and not the assets behind
 * them, so a test must replace a shared asset through edit or stage1 before writing to it. The
 * table test relies on the baseline having no findings, which a test of its own checks, because
 * each row allows either one finding or none.
 */
#include <functional>
#include <memory>
#include <string>

#include "data/config/ContentLoader.h"
#include "data/config/ContentValidator.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace game;
namespace CL = game::ContentLoader;

// GoogleTest builds a new fixture for each TEST_F, so seed_ is loaded again every time. The rows
// inside one test do share it, and they must not write to the assets it points to.
class ContentValidatorTest : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    CL::LoadResult seed = CL::loadFrom(engine().config().assetsPath);
    // A fatal failure here returns from SetUp before the content is dereferenced, and GoogleTest
    // then skips the test body. The loader's own error text becomes the message.
    ASSERT_FALSE(seed.error) << seed.error->toString();
    seed_ = *seed.content;
    // The rule cases below look at errors; the placeholders have a test of their own.
    placeholders_ = std::move(seed_.placeholders);
    // A moved-from vector is valid but has no promised contents, so it is emptied explicitly.
    // validateContent adds the set's placeholders to its result, and one left here would break
    // every count of findings below.
    seed_.placeholders.clear();
  }
  // The unchanged baseline. Tests copy it and change the copy.
  ContentSet seed_;
  std::vector<ContentFinding> placeholders_;
};

/// A fresh copy of entry i, put in place of the shared one, to change.
template <class T>
T& edit(AssetList<T>& list, std::size_t i) {
  // Copies the asset, not the pointer. Writing through the shared pointer would also change seed_,
  // and the change would show up in each later row of the same test.
  auto copy = std::make_shared<T>(*list.at(i));
  list[i] = copy;
  return *copy;
}
// The same copy and replace for the stage under key 1, the one reported as config/Stages/1.json.
// Further calls on one set copy the already changed stage, so earlier changes are kept.
StageAsset& stage1(ContentSet& c) {
  auto copy = std::make_shared<StageAsset>(*c.stages.at(1));
  c.stages[1] = copy;
  return *copy;
}

TEST_F(ContentValidatorTest, PlaceholdersFollowTheErrorsAsWarningsAndLogOneLinePerFile) {
  using Level = ContentFinding::Level;
  ContentSet content = seed_;
  // One real error next to the placeholders makes the order visible: it has to come first in the
  // result.
  stage1(content).listRound[0].listEnemyInRound[0].enemyId = 999;
  // The two listHero entries are split by a listRelic entry, so the log counts below are right
  // only if findings are grouped by file and not merely by neighbouring entries.
  content.placeholders = {{"config/listHero.json", "/0/displayName", "name", Level::Warning},
                          {"config/listRelic.json", "/0/icon", "icon", Level::Warning},
                          {"config/listHero.json", "/1/displayName", "name", Level::Warning}};
  const std::vector<ContentFinding> findings = validateContent(content);
  // One error and three placeholders. This stops the test on a mismatch, since the next lines read
  // element 0 and the range after it.
  ASSERT_EQ(findings.size(), 4u);
  EXPECT_EQ(findings[0].level, Level::Error);
  // Compares whole findings in sequence, so the placeholders must come through unchanged and in
  // the order they were given.
  EXPECT_EQ(std::vector<ContentFinding>(findings.begin() + 1, findings.end()), content.placeholders);

  logFindings(findings);
  EXPECT_EQ(log().expect(engine::LogLevel::Error, "no enemy with id 999"), 1);
  // Two hero entries give the plural "values"; the single relic entry below gives "value".
  EXPECT_EQ(log().count(engine::LogLevel::Warning, "ContentValidator: config/listHero.json: 2 placeholder values"), 1);
  EXPECT_EQ(log().count(engine::LogLevel::Warning, "ContentValidator: config/listRelic.json: 1 placeholder value"), 1);
  // The shorter text matches both summary lines, so a total of 2 rules out a third warning, such
  // as one per placeholder.
  EXPECT_EQ(log().count(engine::LogLevel::Warning, "ContentValidator"), 2);
}

// The rows of the next test are only meaningful if the untouched content is quiet. It is checked
// with the stage-id rule switched on and again with the shipped rules.
TEST_F(ContentValidatorTest, TheSeedSetPassesEveryRule) {
  ContentRules all;
  all.everyStageId = true;
  // Each finding is a failure of its own, so one run lists them all; an empty result passes.
  for (const ContentFinding& f : validateContent(seed_, all)) ADD_FAILURE() << f.toString();
  for (const ContentFinding& f : validateContent(seed_, ContentRules::shipped())) ADD_FAILURE() << f.toString();
}

TEST_F(ContentValidatorTest, EachRuleOnASmallChange) {
  using Change = std::function<void(ContentSet&, ContentRules&)>;
  struct Case {
    const char* why;
    // Gets the rules as well as the content, so a row can switch on a check that is off by
    // default.
    Change change;
    // Expected: exactly this one finding; file null for none.
    const char* file;
    // The path to the value inside the file, with list positions counted from 0:
    // /listRound/2/bossId is the boss of the third round.
    const char* pointer;
    // Only a part of the expected text; the loop searches for it inside the finding's reason.
    const char* reason;
  };
  const Case cases[] = {
      // Id references.
      {"a round enemy that no asset has", [](ContentSet& c, ContentRules&) {
         // Both positions in the expected path are the indexes written here, round 0 and enemy 0.
         stage1(c).listRound[0].listEnemyInRound[0].enemyId = 999;
       }, "config/Stages/1.json", "/listRound/0/listEnemyInRound/0/enemyId", "no enemy with id 999"},
      {"a boss that no asset has", [](ContentSet& c, ContentRules&) { stage1(c).listRound[2].bossId = 998; },
       "config/Stages/1.json", "/listRound/2/bossId", "no enemy with id 998"},
      {"a boss id on a round without a boss is never read", [](ContentSet& c, ContentRules&) {
         stage1(c).listRound[0].bossId = 998;
       }, nullptr, nullptr, nullptr},
      {"a stage ending on a normal round never ends: its win needs a boss round", [](ContentSet& c, ContentRules&) {
         // The last round of stage 1 is at index 2, hence /listRound/2 in the expected path.
         stage1(c).listRound.back().roundBoss = false;
       }, "config/Stages/1.json", "/listRound/2/roundBoss", "the last round must be a boss round"},
      {"a stage relic that no asset has", [](ContentSet& c, ContentRules&) { stage1(c).listRelicId[0] = 77; },
       "config/Stages/1.json", "/listRelicId/0", "no relic with id 77"},
      {"an unlock of a hero that does not exist", [](ContentSet& c, ContentRules&) {
         edit(c.listHeroUnlockingAsset, 0).heroId = 50;
       }, "config/listHeroUnlockingAsset.json", "/0/heroId", "no hero with id 50"},
      {"hero cards of a hero that does not exist", [](ContentSet& c, ContentRules&) {
         edit(c.listTreasureAsset, 0).packageItem = PackageItem(RewardType::HeroFragment, 1, 50);
       }, "config/listTreasureAsset.json", "/0/packageItem/itemId", "no hero with id 50"},
      {"random hero cards draw their hero", [](ContentSet& c, ContentRules&) {
         // The assignment yields the field inside the copied asset, so item refers to that field
         // and not to the temporary. Hero 50 is the id the row above reports; setting randomAmount
         // is what makes it acceptable.
         PackageItem& item = edit(c.listTreasureAsset, 0).packageItem = PackageItem(RewardType::HeroFragment, 1, 50);
         item.randomAmount = true;
       }, nullptr, nullptr, nullptr},
      {"a relic reward of a relic that does not exist", [](ContentSet& c, ContentRules&) {
         edit(c.listOnlineRewardAsset, 0).reward = PackageItem(RewardType::Artifact, 1, 99);
       }, "config/listOnlineRewardAsset.json", "/0/reward/itemId", "no relic with id 99"},
      {"a skin code names its hero (id x 10 + skin)", [](ContentSet& c, ContentRules&) {
         // 991 splits into hero 99 and skin 1, and there is no hero 99.
         edit(c.listTreasureAsset, 0).packageItem = PackageItem(RewardType::HeroSkin, 1, 991);
       }, "config/listTreasureAsset.json", "/0/packageItem/itemId", "no hero with id 99"},
      {"a skin of hero 1 outside a validated list", [](ContentSet& c, ContentRules&) {
         // 11 splits into hero 1 and skin 1, and hero 1 exists. The same item is refused inside a
         // package's listPackage further down.
         edit(c.listTreasureAsset, 0).packageItem = PackageItem(RewardType::HeroSkin, 1, 11);
       }, nullptr, nullptr, nullptr},
      {"an enhancement stone names a profession", [](ContentSet& c, ContentRules&) {
         edit(c.listTreasureAsset, 0).packageItem = PackageItem(RewardType::EquipmentEnhancementStone, 1, 9);
       }, "config/listTreasureAsset.json", "/0/packageItem/itemId", "9 is not a hero profession"},
      {"the level-up card required first does not exist", [](ContentSet& c, ContentRules&) {
         edit(c.listLevelUpUpgradeAsset, 1).requireId = 42;
       }, "config/listLevelUpUpgradeAsset.json", "/1/requireId", "no card with id 42"},
      {"a drop's pop-out that destroys its item leaves nothing to fly on", [](ContentSet& c, ContentRules&) {
         // 0 is the boundary: the rule asks for a value below it.
         c.battleHud.resDroppingTransition.destroyDelay = 0;
       }, "config/BattleHudAsset.json", "/resDroppingTransition/destroyDelay",
       "the pop-out's destroy delay must be negative: the same item flies on after it"},
      // Ids unique where lookups go by id: the later entry could never be found.
      {"two heroes with one id", [](ContentSet& c, ContentRules&) { c.listHero.push_back(c.listHero[0]); },
       "config/listHero.json", "/8/id", "duplicate id 1 (first at 0)"},
      {"two packages of one type", [](ContentSet& c, ContentRules&) {
         // Entry 0 already has the type GoldAd. The later of the two entries is the one reported.
         edit(c.listProductPackage, 1).packageType = PackageType::GoldAd;
       }, "config/listProductPackage.json", "/1/packageType", "duplicate packageType GoldAd"},
      {"two talents with one id", [](ContentSet& c, ContentRules&) {
         // Left and right talents share one id space, so the right side of an entry can clash with
         // a left one.
         edit(c.listTalentAsset, 0).talentRight.id = 1;
       }, "config/listTalentAsset.json", "/0/talentRight/id", "duplicate talent id 1"},
      {"a quest row twice: the scheduler finds only the first", [](ContentSet& c, ContentRules&) {
         c.listTimedRewardInfo.push_back(c.listTimedRewardInfo[0]);
         // The clash is across files: the new row is at index 4 of listTimedRewardInfo, while the
         // first QdLogin comes from listQuestAsset.json.
         c.listTimedRewardInfo.back().rewardId = TimedRewardId::QdLogin;
       }, "config/listTimedRewardInfo.json", "/4/rewardId", "duplicate row QdLogin (first at config/listQuestAsset.json /0)"},
      // The research graph and the talent pictures.
      {"a neighbour that does not exist", [](ContentSet& c, ContentRules&) {
         // Node 0 has one neighbour in the seed, so the added one is at position 1.
         edit(c.listResearchNode, 0).listAround.push_back("r9-9");
       }, "config/listResearchNode.json", "/0/listAround/1", "no node with id r9-9"},
      {"a neighbour that does not list the node back: learning would open one way only", [](ContentSet& c, ContentRules&) {
         // r2-3 exists, so the unknown-id rule stays quiet. Only the missing link back to r0-0 is
         // reported, as neighbours must list each other.
         edit(c.listResearchNode, 0).listAround.push_back("r2-3");
       }, "config/listResearchNode.json", "/0/listAround/1", "r2-3 does not list r0-0 back"},
      {"a node no learned node can reach is never learned", [](ContentSet& c, ContentRules&) {
         // This node is new and shared with nobody, so it is changed directly without edit. It
         // lists no neighbours, which keeps the link rules quiet, and ring 2 means it is not a
         // starting node. The seed has 21 nodes, so it lands at index 21.
         auto lonely = std::make_shared<ResearchNode>();
         lonely->id = "lonely";
         lonely->ringIndex = 2;
         c.listResearchNode.push_back(lonely);
       }, "config/listResearchNode.json", "/21", "node lonely cannot be reached from ring 0"},
      {"a graph without ring 0 has nothing to learn first", [](ContentSet& c, ContentRules&) {
         // With no starting node nothing can be reached, yet one finding for the whole file is
         // expected and not one for each node.
         for (std::size_t i = 0; i < c.listResearchNode.size(); ++i)
           if (c.listResearchNode[i]->ringIndex == 0) edit(c.listResearchNode, i).ringIndex = 1;
       }, "config/listResearchNode.json", "", "no node on ring 0"},
      {"two nodes with one id", [](ContentSet& c, ContentRules&) { c.listResearchNode.push_back(c.listResearchNode[0]); },
       "config/listResearchNode.json", "/21/id", "duplicate node id r0-0"},
      {"a talent without its icon", [](ContentSet& c, ContentRules&) { c.listTalentIcon.pop_back(); },
       "config/listTalentAsset.json", "/5/talentLeft/id", "talent 11 has no icon"},
      // What code assumes exists.
      {"no hero 1", [](ContentSet& c, ContentRules&) {
         // 9 must be an id that no other hero has, or a duplicate finding would join the expected
         // one.
         edit(c.listHero, 0).setId(9);
         // Without the lists that name hero 1.
         c.listHeroUnlockingAsset.clear();
         c.listDailyShopAsset.clear();
         c.listProductPackage.clear();
       }, "config/listHero.json", "",
       "no hero with id 1"},
      {"no pet of kind Pet: the battle's pets would spawn without data", [](ContentSet& c, ContentRules&) {
         // Every pet of this kind is retyped, since a single one left over would satisfy the rule.
         // The list itself keeps its length.
         for (std::size_t i = 0; i < c.listPetAsset.size(); ++i)
           if (c.listPetAsset[i]->equipmentType == WeaponSlotType::Pet)
             edit(c.listPetAsset, i).equipmentType = WeaponSlotType::MeleeWeapon;
       }, "config/listPetAsset.json", "", "no pet of equipment type Pet"},
      {"a grade the black market draws without a relic", [](ContentSet& c, ContentRules&) {
         // Rare is an allowed grade, so the check on each relic's grade stays quiet and only the
         // empty Epic group is reported.
         for (std::size_t i = 0; i < c.listRelic.size(); ++i)
           if (c.listRelic[i]->grade == QualityGrade::Epic) edit(c.listRelic, i).grade = QualityGrade::Rare;
       }, "config/listRelic.json", "", "no relic of grade Epic"},
      {"a relic of a grade the relic page has no group for and crafting never draws", [](ContentSet& c, ContentRules&) {
         edit(c.listRelic, 0).grade = QualityGrade::Magic;
       }, "config/listRelic.json", "/0/grade", "relic grade Magic is not Common, Rare, Epic or Legendary"},
      {"a shown building without its top grade's icon", [](ContentSet& c, ContentRules&) {
         // Dropping the last icon removes the one for the highest grade, which the finding names
         // as 6.
         edit(c.listBuildingAsset, 0).listIcon.pop_back();
       }, "config/listBuildingAsset.json", "/0/listIcon", "no icon for grade 6 of Home"},
      {"a shown building without an asset", [](ContentSet& c, ContentRules&) {
         edit(c.listBuildingAsset, 1).buildingType = BuildingType::Bot;
       }, "config/listBuildingAsset.json", "", "no building asset of type Fort"},
      {"an extra scheduler row missing", [](ContentSet& c, ContentRules&) { c.listTimedRewardInfo.pop_back(); },
       "config/listTimedRewardInfo.json", "", "no row AdFree24h"},
      // Prices.
      {"a price below 0", [](ContentSet& c, ContentRules&) { edit(c.listResearchAsset, 0).pricing.price = -1; },
       "config/listResearchAsset.json", "/0/pricing/price", "a price below 0"},
      {"a currency no store charges would give the item away", [](ContentSet& c, ContentRules&) {
         edit(c.listResearchAsset, 0).pricing.priceCurrency = CurrencyType::Stamina;
       }, "config/listResearchAsset.json", "/0/pricing/priceCurrency", "Stamina has no store to charge it"},
      {"an ad price is paid by watching", [](ContentSet& c, ContentRules&) {
         // Unlike Stamina in the row above, Ad has no balance to charge but is still a valid way
         // to pay.
         edit(c.listTalentAsset, 0).talentLeft.pricing.priceCurrency = CurrencyType::Ad;
       }, nullptr, nullptr, nullptr},
      {"a shop price in a currency the shop does not charge", [](ContentSet& c, ContentRules&) {
         // The shop accepts a narrower set of currencies than other prices do, and the expected
         // reason names the shop and not a missing store.
         edit(c.listProductPackage, 1).packagePricing->priceCurrency = CurrencyType::MagicRune;
       }, "config/listProductPackage.json", "/1/packagePricing/priceCurrency", "MagicRune is not a currency of the shop"},
      // Reward lists.
      {"RedBean goes into no store", [](ContentSet& c, ContentRules&) {
         stage1(c).listReward[0].rewardType = RewardType::RedBean;
       }, "config/Stages/1.json", "/listReward/0/rewardType", "RedBean is granted into no store"},
      {"a skin in a package content loses its id", [](ContentSet& c, ContentRules&) {
         // Skin 11 passes as a treasure item above. Inside a package's contents the reward type
         // itself is reported, whatever hero the code names.
         edit(c.listProductPackage, 0).listPackage[0] = PackageItem(RewardType::HeroSkin, 1, 11);
       }, "config/listProductPackage.json", "/0/listPackage/0/rewardType", "loses its skin id"},
      {"a random stone in a package content takes a relic id", [](ContentSet& c, ContentRules&) {
         // As with the random hero cards, item refers to the stored field. Here randomAmount is
         // the fault reported and not a way round the id check.
         PackageItem& item = edit(c.listProductPackage, 0).listPackage[0] =
             PackageItem(RewardType::EquipmentEnhancementStone, 1, 2);
         item.randomAmount = true;
       }, "config/listProductPackage.json", "/0/listPackage/0/randomAmount", "random enhancement stone"},
      // Conditions, quizzes, limits.
      {"a condition value of 0", [](ContentSet& c, ContentRules&) {
         // 0 is the boundary: a condition's value has to be above it.
         edit(c.listLevelUpUpgradeAsset, 3).listBuff[0].condition.valueFormation.value = 0;
       }, "config/listLevelUpUpgradeAsset.json", "/3/listBuff/0/condition/valueFormation/value", "above 0"},
      {"a condition is only read when the buff has one", [](ContentSet& c, ContentRules&) {
         // The buff of entry 0 has no condition, so even -1 goes unreported; entry 3 in the row
         // above has one.
         edit(c.listLevelUpUpgradeAsset, 0).listBuff[0].condition.valueFormation.value = -1;
       }, nullptr, nullptr, nullptr},
      {"a quiz of one answer", [](ContentSet& c, ContentRules&) {
         // The quiz goes from two answers to one. The correct index moves to 0 so that it still
         // points at an answer and no second finding appears.
         QuizAsset& q = edit(c.listQuizAsset, 0);
         q.listAnswer.pop_back();
         q.correctAnswerIndex = 0;
       }, "config/listQuizAsset.json", "/0/listAnswer", "at least 2 answers"},
      {"an answer index off its position", [](ContentSet& c, ContentRules&) {
         edit(c.listQuizAsset, 0).listAnswer[1].index = 0;
       }, "config/listQuizAsset.json", "/0/listAnswer/1/index", "its position 1"},
      {"the correct answer past the list", [](ContentSet& c, ContentRules&) {
         // With two answers the valid indexes are 0 and 1, so 2 is the first one outside.
         edit(c.listQuizAsset, 0).correctAnswerIndex = 2;
       }, "config/listQuizAsset.json", "/0/correctAnswerIndex", "outside the list of answers"},
      {"a daily-shop limit of 10", [](ContentSet& c, ContentRules&) { edit(c.listDailyShopAsset, 0).stepLimit = 10; },
       "config/listDailyShopAsset.json", "/0/stepLimit", "at most 9"},
      {"a daily-shop limit of 9", [](ContentSet& c, ContentRules&) { edit(c.listDailyShopAsset, 0).stepLimit = 9; },
       nullptr, nullptr, nullptr},
      // Description formats.
      {"a placeholder without a value", [](ContentSet& c, ContentRules&) {
         // The hero supplies one value, which fills {0}. {1:N0} asks for a second, and the format
         // after the colon does not change the index.
         edit(c.listHero, 0).buffValueFormation.content = "{0} and {1:N0}";
       }, "config/listHero.json", "/0/buffValueFormation/content", "placeholder {1} has no value (1 given)"},
      {"escaped braces are no placeholder", [](ContentSet& c, ContentRules&) {
         // Doubled braces stand for literal ones, so the 5 is plain text and needs no value; only
         // {0} is filled.
         edit(c.listHero, 0).buffValueFormation.content = "{{5}} {0}";
       }, nullptr, nullptr, nullptr},
      {"a malformed placeholder", [](ContentSet& c, ContentRules&) {
         edit(c.listBonusCardAsset, 0).valueFormation.content = "Gain {x} gold";
       }, "config/listBonusCardAsset.json", "/0/valueFormation/content", "malformed placeholder"},
      {"a fate fills one value", [](ContentSet& c, ContentRules&) { edit(c.listFateAsset, 0).description = "{1}"; },
       "config/listFateAsset.json", "/0/description", "placeholder {1}"},
      // Rules that need the whole content, switched on.
      {"a gap in the stage ids", [](ContentSet& c, ContentRules& r) {
         // The level is erased along with the stage, so the gap in the ids is the only thing to
         // report.
         r.everyStageId = true;
         c.stages.erase(2);
         c.levels.erase(2);
       }, "config/Stages/2.json", "", "missing"},
      {"a stage without its level", [](ContentSet& c, ContentRules& r) {
         r.everyStageId = true;
         // The stage stays and only its level goes, so the finding is filed under Levels.
         c.levels.erase(1);
       }, "config/Levels/1.json", "", "every stage has its level"},
      {"a package a screen opens", [](ContentSet& c, ContentRules& r) {
         // GoldAd stays in the list and shows that a required type which is present causes no
         // finding.
         r.requiredPackageTypes = {PackageType::GoldAd, PackageType::StarterPack};
         // Removes pointers from this row's own list and leaves the assets alone, so edit is not
         // needed.
         std::erase_if(c.listProductPackage, [](const auto& p) { return p->packageType == PackageType::StarterPack; });
       }, "config/listProductPackage.json", "", "no package StarterPack"},
      {"an enemy code spawns by id", [](ContentSet& c, ContentRules& r) {
         // Enemy 1 is still there and passes; only the removed 111 is reported.
         r.requiredEnemyIds = {1, 111};
         std::erase_if(c.listEnemy, [](const auto& e) { return e->id() == 111; });
       },
       "config/listEnemy.json", "", "no enemy with id 111"},
  };
  for (const Case& c : cases) {
    // A new copy for each row, so changes never add up and the order of the rows does not matter.
    ContentSet content = seed_;
    // Starts from the defaults each time, so a rule switched on by one row is off again for the
    // next.
    ContentRules rules;
    c.change(content, rules);
    const std::vector<ContentFinding> findings = validateContent(content, rules);
    // These rows show what a rule must leave alone, so any finding fails. The continue also keeps
    // the null texts away from the comparisons below.
    if (!c.file) {
      for (const ContentFinding& f : findings) ADD_FAILURE() << c.why << ": " << f.toString();
      continue;
    }
    // Exactly one finding means the intended rule fired and no other did. A mismatch ends the
    // whole test, since element 0 is read next; the message looks at that element only when there
    // is one.
    ASSERT_EQ(findings.size(), 1u) << c.why << (findings.empty() ? "" : ": " + findings[0].toString());
    EXPECT_EQ(findings[0].file, c.file) << c.why;
    EXPECT_EQ(findings[0].pointer, c.pointer) << c.why;
    EXPECT_NE(findings[0].reason.find(c.reason), std::string::npos) << c.why << ": " << findings[0].reason;
  }
}

}  // namespace
