/*
 * Feeds JSON text and whole folders to the content reader and checks what comes out. The first
 * tests pass small documents to CL::readFile, one file name at a time, and check that the keys
 * given land in their typed fields of a ContentSet; stages and levels go through their own
 * readers. A table of broken documents then checks the finding that readFile returns in place of
 * success. The folder tests damage a scratch copy of the shipped content and expect CL::loadFrom
 * to give back an error and no content. The last test covers the set shared by the whole process,
 * which must be loaded before CL::content and ResourceLoader are asked for anything.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/ResourceLoader.h"
#include "data/config/ContentLoader.h"
#include "data/config/PPA_DailyReward.h"
#include "engine/testing/Fixture.h"

namespace {
using namespace game;
namespace CL = game::ContentLoader;
using engine::LogLevel;
using ContentLoaderTest = engine::testing::Fixture;

/// Reads text as the file `name` into a fresh set; fails the test on a finding.
ContentSet read(std::string_view name, std::string_view text) {
  // The set is new on each call, so a test that reads several files cannot see lists left over
  // from an earlier one.
  ContentSet set;
  auto error = CL::readFile(set, name, text);
  // This has to be EXPECT, since a gtest ASSERT returns without a value and will not compile in a
  // function that returns one. After a finding the set is therefore still handed back, and the
  // caller goes on with whatever was read. The message is evaluated only on failure, so an empty
  // error is never dereferenced.
  EXPECT_FALSE(error) << error->toString();
  return set;
}

// One complete listWeapon element, shared by the four combatant kinds below. The stats have
// different numbers, so two fields read into each other's place would fail a check; keep them
// distinct when adding one. Knockback sits in "effect", beside "stat" and not inside it.
const char* const weapon = R"({"stat": {"attackPoint": {"num": 1.5, "unitIndex": 2}, "movSpeed": 8, "critRate": 0.1,
  "critDamage": 0.5, "attackSpeed": 1.2, "size": 2, "detectionRange": 3, "penetration": 4, "projectileCount": 5,
  "projectileDuration": 6, "damageBuffSelf": 0.25}, "effect": {"knockback": 7}})";

TEST_F(ContentLoaderTest, CombatantsReadEveryField) {
  // A run of members without the surrounding braces. Each document below opens with "[{", inserts
  // this text and then continues with a comma and its own keys, so no comma may be added at the
  // end here.
  const std::string combatant = std::string(R"("movementStat": {"movSpeed": 3.5},
    "damageableStat": {"maxHp": 120, "defensePoint": 2, "damageReduction": 0.1, "recovery": 4},
    "listWeapon": [)") + weapon + "]";
  ContentSet heroes = read("listHero", "[{" + combatant + R"(, "id": 7, "displayName": "Rowan",
    "preview": "Images/Heroes/7", "heroResurrection": "Images/Heroes/7r", "grade": "Epic", "atkBuffPercent": 0.2,
    "hpBuffPercent": 0.3, "buffValueFormation": {"content": "Atk {0}", "listValue": [{"value": 1, "percent": 0.5}]}}])");
  // Fatal on purpose: the next line dereferences element 0, which would be undefined behaviour on
  // an empty list.
  ASSERT_EQ(heroes.listHero.size(), 1u);
  const HeroAsset& h = *heroes.listHero[0];
  EXPECT_EQ(h.id(), 7);
  EXPECT_EQ(h.displayName, "Rowan");
  EXPECT_EQ(h.preview.path, "Images/Heroes/7");
  EXPECT_EQ(h.heroResurrection.path, "Images/Heroes/7r");
  EXPECT_EQ(h.grade, QualityGrade::Epic);
  EXPECT_FLOAT_EQ(h.atkBuffPercent, 0.2f);
  EXPECT_FLOAT_EQ(h.hpBuffPercent, 0.3f);
  EXPECT_EQ(h.buffValueFormation.content, "Atk {0}");
  // The pair is value first, then percent: {"value": 1, "percent": 0.5} becomes BuffValue(1, 0.5).
  EXPECT_EQ(h.buffValueFormation.firstValue(), BuffValue(1, 0.5f));
  EXPECT_FLOAT_EQ(h.movementStat.movSpeed.baseValue(), 3.5f);
  // A big number can be written as a plain number, as here with 120, or as an object with num and
  // unitIndex, as the weapon's attackPoint is. Both forms have to stay readable.
  EXPECT_FLOAT_EQ(h.damageableStat.maxHp.baseValue().toValueFloat(), 120);
  EXPECT_FLOAT_EQ(h.damageableStat.defensePoint.baseValue(), 2);
  EXPECT_FLOAT_EQ(h.damageableStat.damageReduction.baseValue(), 0.1f);
  EXPECT_FLOAT_EQ(h.damageableStat.recovery.baseValue(), 4);
  ASSERT_EQ(h.listWeapon.size(), 1u);
  const WeaponStat& w = h.listWeapon[0].stat;
  // Compared through compareTo, with 0 meaning equal, so the unit counts as well as the number: a
  // reader that dropped unitIndex would give plain 1.5 and fail here.
  EXPECT_EQ(w.attackPoint.baseValue().compareTo(BigNumber(1.5f, 2)), 0);
  EXPECT_FLOAT_EQ(w.movSpeed.baseValue(), 8);
  EXPECT_FLOAT_EQ(w.critRate.baseValue(), 0.1f);
  EXPECT_FLOAT_EQ(w.critDamage.baseValue(), 0.5f);
  EXPECT_FLOAT_EQ(w.attackSpeed.baseValue(), 1.2f);
  EXPECT_FLOAT_EQ(w.size.baseValue(), 2);
  EXPECT_FLOAT_EQ(w.detectionRange.baseValue(), 3);
  EXPECT_EQ(w.penetration.baseValue(), 4);
  EXPECT_EQ(w.projectileCount.baseValue(), 5);
  EXPECT_FLOAT_EQ(w.projectileDuration.baseValue(), 6);
  EXPECT_FLOAT_EQ(w.damageBuffSelf.baseValue(), 0.25f);
  EXPECT_FLOAT_EQ(h.listWeapon[0].effect.knockback.baseValue(), 7);
  // A stat read from content starts unbuffed: its value is its base.
  EXPECT_FLOAT_EQ(w.attackSpeed.value(), 1.2f);

  // The same combatant text now goes through the enemy list, which shows that the shared stats and
  // weapons are read there too and not just for heroes.
  ContentSet enemies = read("listEnemy", "[{" + combatant + R"(, "id": 101, "preview": "E/101", "displayName": "Boss"}])");
  EXPECT_EQ(enemies.listEnemy[0]->id(), 101);
  EXPECT_EQ(enemies.listEnemy[0]->preview.path, "E/101");
  EXPECT_EQ(enemies.listEnemy[0]->displayName, "Boss");
  EXPECT_EQ(enemies.listEnemy[0]->listWeapon.size(), 1u);

  ContentSet pets = read("listPetAsset", "[{" + combatant +
                                             R"(, "id": 3, "equipmentType": "Pet", "icon": "P/3", "displayName": "Pup"}])");
  const PetAsset& p = *pets.listPetAsset[0];
  EXPECT_EQ(p.id(), 3);
  EXPECT_EQ(p.equipmentType, WeaponSlotType::Pet);
  EXPECT_EQ(p.icon.path, "P/3");
  EXPECT_EQ(p.displayName, "Pup");

  ContentSet buildings = read("listBuildingAsset", "[{" + combatant + R"(, "displayName": "Fort", "requireLogCount": 12.5,
    "buildingType": "Fort", "shadowIcon": "B/shadow", "listIcon": ["B/1", "B/2"]}])");
  const BuildingAsset& b = *buildings.listBuildingAsset[0];
  EXPECT_EQ(b.displayName, "Fort");
  EXPECT_FLOAT_EQ(b.requireLogCount, 12.5f);
  // The building document has no "id" key. The id follows from buildingType, so "Fort" gives the
  // numeric value of BuildingType::Fort.
  EXPECT_EQ(b.id(), static_cast<int>(BuildingType::Fort));
  EXPECT_EQ(b.shadowIcon.path, "B/shadow");
  EXPECT_EQ(b.iconOfGrade(1).path, "B/1");  // grade 1 shows the first icon
  EXPECT_EQ(b.iconOfGrade(2).path, "B/2");
  // The list has two icons and grades count from 1, so grade g shows entry g - 1. Grades 3 and 0
  // fall outside the list on either side and give an empty reference instead of reading out of
  // bounds.
  EXPECT_TRUE(b.iconOfGrade(3).empty());
  EXPECT_TRUE(b.iconOfGrade(0).empty());
}

TEST_F(ContentLoaderTest, PackagesAndPricesReadEveryField) {
  // Has both a fixed amount and a range, with randomAmount set. Reading must keep all of them as
  // written: amount stays 3 and the range stays 1 to 4, with no draw made at load time.
  const char* item = R"({"rewardType": "HeroFragment", "randomAmount": true, "amount": 3,
    "rangedAmount": {"min": 1, "max": 4}, "itemId": 2, "rewardValue": 5})";
  ContentSet packages = read("listProductPackage", std::string(R"([
    {"packageType": "Gold1", "packagePricing": {"priceCurrency": "Diamond", "pid": "gold_1", "price": 50},
     "listPackage": [)") + item + R"(]},
    {"packageType": "DailyLoginPass", "listPackage": [],
     "listDailyPackage": {"listDay": [{"listPackage": [{"rewardType": "Gold", "amount": 10}]}, null]}}])");
  ASSERT_EQ(packages.listProductPackage.size(), 2u);
  const ProductPackageAsset& gold = *packages.listProductPackage[0];
  EXPECT_EQ(gold.packageType, PackageType::Gold1);
  ASSERT_TRUE(gold.packagePricing);
  EXPECT_EQ(gold.packagePricing->priceCurrency, CurrencyType::Diamond);
  EXPECT_EQ(gold.packagePricing->price, 50);
  // The pid is not a key of the package itself; pid() takes it from packagePricing.
  EXPECT_EQ(gold.pid(), "gold_1");
  const PackageItem& i = gold.listPackage.at(0);
  EXPECT_EQ(i.rewardType, RewardType::HeroFragment);
  EXPECT_TRUE(i.randomAmount);
  EXPECT_EQ(i.amount, 3);
  EXPECT_EQ(i.rangedAmount, MinMaxInt(1, 4));
  EXPECT_EQ(i.itemId, 2);
  EXPECT_FLOAT_EQ(i.rewardValue.toValueFloat(), 5);
  // A package with a day list is the daily kind; one without pricing has no pid.
  const auto* daily = dynamic_cast<const PPA_DailyReward*>(packages.listProductPackage[1].get());
  // The cast gives null when the loader has built the plain package type, so this check both
  // proves the type chosen and guards the dereferences below.
  ASSERT_NE(daily, nullptr);
  EXPECT_FALSE(daily->pid());
  ASSERT_EQ(daily->listDailyPackage.listDay.size(), 2u);
  EXPECT_EQ(daily->listDailyPackage.listDay[0]->listPackage.at(0).amount, 10);
  // A null in listDay is kept as a null pointer in its place and is neither dropped nor reported.
  // The size stays 2 and later days keep their index, so code that walks the days has to expect
  // null entries.
  EXPECT_EQ(daily->listDailyPackage.listDay[1], nullptr);

  ContentSet shop = read("listDailyShopAsset", R"([{"stepLimit": 3,
    "productPackageAsset": {"packageType": "GoldAd", "packagePricing": {"priceCurrency": "Ad", "pid": "", "price": 0},
    "listPackage": []}}])");
  EXPECT_EQ(shop.listDailyShopAsset[0]->stepLimit, 3);
  // The package nested in a shop entry is read as a full record of its own, pricing included, and
  // is reached through a pointer.
  EXPECT_EQ(shop.listDailyShopAsset[0]->productPackageAsset->packagePricing->priceCurrency, CurrencyType::Ad);

  ContentSet unlocking = read("listHeroUnlockingAsset", R"([{"heroId": 2, "requiredStage": 4,
    "listPackageAsset": {"listPackage": [{"rewardType": "Gold", "amount": 100}]}}])");
  EXPECT_EQ(unlocking.listHeroUnlockingAsset[0]->heroId, 2);
  EXPECT_EQ(unlocking.listHeroUnlockingAsset[0]->requiredStage, 4);
  EXPECT_EQ(unlocking.listHeroUnlockingAsset[0]->listPackageAsset->listPackage.at(0).amount, 100);

  ContentSet passes = read("listDailyReward", R"([{"pack1": {"rewardType": "Gold", "amount": 1},
    "pack2": {"rewardType": "Diamond", "amount": 2}}])");
  EXPECT_EQ(passes.listDailyReward[0]->pack1.rewardType, RewardType::Gold);
  EXPECT_EQ(passes.listDailyReward[0]->pack2.amount, 2);

  ContentSet treasures = read("listTreasureAsset", R"([{"packageItem": {"rewardType": "Hammer", "amount": 2}}])");
  EXPECT_EQ(treasures.listTreasureAsset[0]->packageItem.rewardType, RewardType::Hammer);
}

TEST_F(ContentLoaderTest, BattleCardsFlagsAndQuizzesReadEveryField) {
  // Again a run of members without the outer braces: the last brace closes buffValueFormation, not
  // the buff. The card below appends a condition before closing it, and the flag closes it at
  // once, so one text tests both owners of a buff.
  const char* buff = R"("buffTarget": {"entity": "Building", "stat": "MaxHp"}, "buildingType": "Wall",
    "buffValueFormation": {"content": "HP {0}", "listValue": [{"value": 0, "percent": 0.2}]})";
  ContentSet cards = read("listLevelUpUpgradeAsset", std::string(R"([{"id": 4, "grade": "Rare", "icon": "C/4",
    "maxCount": 2, "requiredBuilding": true, "buildingRequired": "Wall", "equipmentRequired": "RangeWeapon",
    "requireId": 3, "listBuff": [{)") + buff + R"(, "hasCondition": true,
    "condition": {"conditionType": "Standing", "valueFormation": {"isPercentage": true, "value": 0.5}}}]}])");
  const LevelUpUpgradeAsset& c = *cards.listLevelUpUpgradeAsset[0];
  EXPECT_EQ(c.id(), 4);
  EXPECT_EQ(c.grade, QualityGrade::Rare);
  EXPECT_EQ(c.icon.path, "C/4");
  EXPECT_EQ(c.maxCount, 2);
  EXPECT_TRUE(c.requiredBuilding);
  EXPECT_EQ(c.buildingRequired, BuildingType::Wall);
  EXPECT_EQ(c.equipmentRequired, WeaponSlotType::RangeWeapon);
  EXPECT_EQ(c.requireId, 3);
  const LevelUpBuff& lb = c.listBuff.at(0);
  // A target is a pair of entity and stat, and both halves have to match: the building's MaxHp is
  // a different target from the hero's.
  EXPECT_EQ(lb.buffTarget, (BuffTarget{BuffEntity::Building, StatType::MaxHp}));
  EXPECT_EQ(lb.buildingType, BuildingType::Wall);
  EXPECT_EQ(lb.buffValueFormation.firstValue(), BuffValue(0, 0.2f));
  EXPECT_TRUE(lb.hasCondition);
  EXPECT_EQ(lb.condition.conditionType, BuffConditionType::Standing);
  EXPECT_TRUE(lb.condition.valueFormation.isPercentage);
  // The percentage flag and the number are read separately. The 0.5 is not scaled by isPercentage,
  // so whoever uses the value has to look at the flag.
  EXPECT_FLOAT_EQ(lb.condition.valueFormation.value, 0.5f);

  ContentSet flags = read("listFlagAsset", std::string(R"([{"buffFlag": {)") + buff +
                                               R"(}, "icon": "F/1", "hasDuration": true, "duration": 30}])");
  const FlagAsset& f = *flags.listFlagAsset[0];
  EXPECT_EQ(f.buffFlag.buildingType, BuildingType::Wall);
  EXPECT_EQ(f.icon.path, "F/1");
  EXPECT_TRUE(f.hasDuration);
  EXPECT_EQ(f.duration, 30);

  // This record spells its key "displayname", with a small n, where the others use "displayName".
  // Keys must match the record's own spelling exactly; the same small-n key in a hero is refused
  // as unknown in the findings test.
  ContentSet quizzes = read("listQuizAsset", R"([{"icon": "Q/1", "displayname": "Cave", "intro": "Hi", "question": "Why?",
    "listAnswer": [{"index": 0, "textAnswer": "A", "textFeedBack": "No"}], "correctAnswerIndex": 0,
    "listDebuff": [{"buffTarget": {"entity": "Hero", "stat": "MovSpeed"},
                    "buffValueFormation": {"content": "{0}", "listValue": [{"value": -1, "percent": 0}]}}]}])");
  const QuizAsset& q = *quizzes.listQuizAsset[0];
  EXPECT_EQ(q.displayname, "Cave");
  EXPECT_EQ(q.intro, "Hi");
  EXPECT_EQ(q.question, "Why?");
  EXPECT_EQ(q.listAnswer.at(0).textFeedBack, "No");
  EXPECT_EQ(q.listDebuff.at(0).buffTarget.stat, StatType::MovSpeed);

  ContentSet bonus = read("listBonusCardAsset", R"([{"id": 2, "cardId": "Healing", "cardName": "Heal", "cardIcon": "B/2",
    "valueFormation": {"content": "Heal {0}", "listValue": [{"isPercentage": true, "value": 0.3}]}}])");
  EXPECT_EQ(bonus.listBonusCardAsset[0]->cardId, BonusCardType::Healing);
  // Entries of this list are a flag with one number, not a value and percent pair, so firstValue()
  // gives a plain float here, while for heroes and cards it gives a BuffValue.
  EXPECT_FLOAT_EQ(bonus.listBonusCardAsset[0]->valueFormation.firstValue(), 0.3f);

  ContentSet fates = read("listFateAsset", R"([{"id": 2, "grade": "Purple", "displayName": "Luck", "description": "+{0}",
    "value1": 3, "colorTextName": "#FF000080", "icon": "Fates/2"}])");
  const FateAsset& fate = *fates.listFateAsset[0];
  EXPECT_EQ(fate.id(), 2);
  EXPECT_EQ(fate.grade, ColorGrade::Purple);
  EXPECT_FLOAT_EQ(fate.colorTextName.r, 1);
  EXPECT_FLOAT_EQ(fate.colorTextName.g, 0);
  // The text holds two hex digits for each of red, green, blue and alpha. In #FF000080, FF is 255
  // and gives red 1, 00 gives green 0, and 80 is 128 and gives alpha 128 / 255, about 0.502.
  EXPECT_NEAR(fate.colorTextName.a, 128 / 255.f, 1e-6);

  ContentSet skills = read("listEnemySkillAsset", R"([{"skillType": "Curse", "icon": "S/1", "skillNameDisplay": "Curse",
    "effectStat": {"stackType": "StackTime", "value": 2, "duration": -1, "cooldown": 8},
    "valueFormation": {"content": "", "listValue": []}}])");
  // The whole record is compared at once, in the order stack type, value, duration, cooldown. The
  // duration of -1 is kept as written; a negative number is not refused or clamped on reading.
  EXPECT_EQ(skills.listEnemySkillAsset[0]->effectStat,
            (EffectStat{EffectStackType::StackTime, 2, -1, 8}));
  ContentSet heroSkills = read("listHeroSkillAsset", R"([{"skillType": "Tornado", "icon": "", "skillNameDisplay": "T",
    "valueFormation": {"content": "", "listValue": []}, "duration": 2.5}])");
  EXPECT_EQ(heroSkills.listHeroSkillAsset[0]->skillType, HeroActiveEffectType::Tornado);
  EXPECT_FLOAT_EQ(heroSkills.listHeroSkillAsset[0]->duration, 2.5f);
}

TEST_F(ContentLoaderTest, RelicsResearchTalentsAndSpellsReadEveryField) {
  ContentSet relics = read("listRelic", R"([{"id": 9, "icon": "R/9", "displayName": "Ring", "description": "Old",
    "grade": "Mythic", "listBuffFormation": [{"content": "+{0}", "target": {"entity": "Coin", "stat": "DropRate"},
    "buildingType": "All", "buffValue": {"isPercentage": true, "value": 0.1, "incrementValue": 0.05,
    "incrementInterval": 5}, "hasCondition": false,
    "condition": {"conditionType": "None", "valueFormation": {"isPercentage": false, "value": 0}}}]}])");
  const RelicAsset& r = *relics.listRelic[0];
  EXPECT_EQ(r.id(), 9);
  EXPECT_EQ(r.grade, QualityGrade::Mythic);
  const StringBuffIncrement& sb = r.listBuffFormation.at(0);
  EXPECT_EQ(sb.target.entity, BuffEntity::Coin);
  EXPECT_EQ(sb.buildingType, BuildingType::All);
  EXPECT_FLOAT_EQ(sb.buffValue.incrementValue, 0.05f);
  EXPECT_EQ(sb.buffValue.incrementInterval, 5);
  // The value grows by incrementValue once per incrementInterval: 0.1 + 0.05 x (10 / 5) = 0.2. The
  // achievement further down follows the same rule.
  EXPECT_FLOAT_EQ(sb.buffValue.getValue(10), 0.2f);

  ContentSet research = read("listResearchAsset", R"([{"buffFormation": {"target": {"entity": "Hero", "stat": "Atk"},
    "buffValue": {"isPercentage": true, "value": 0.1}, "isShortDesc": true},
    "pricing": {"priceCurrency": "MagicRune", "pid": "", "price": 5}, "isListSerial": true,
    "listChildAsset": [{"pricing": {"priceCurrency": "Gold", "pid": "", "price": 1}}]}])");
  const ResearchAsset& re = *research.listResearchAsset[0];
  EXPECT_TRUE(re.buffFormation.isShortDesc);
  EXPECT_EQ(re.pricing.priceCurrency, CurrencyType::MagicRune);
  EXPECT_TRUE(re.isListSerial);
  // A research node holds children of its own record type, so the reader calls itself for each
  // level. The child here gives nothing but its pricing, and the keys left out raise no finding.
  // The depth limit tested further down exists because of this recursion.
  EXPECT_EQ(re.listChildAsset.at(0)->pricing.price, 1);

  ContentSet talents = read("listTalentAsset", R"([{"talentLeft": {"id": 1, "pricing": {"priceCurrency": "Gold",
    "pid": "", "price": 10}, "buff": {"target": {"entity": "Hero", "stat": "MaxHp"}, "buffValue": {"isPercentage": false,
    "value": 5}, "isShortDesc": false}}, "hasRight": true, "talentRight": {"id": 2}, "requireReached": 3}])");
  const TalentAsset& t = *talents.listTalentAsset[0];
  EXPECT_EQ(t.talentLeft.pricing.price, 10);
  EXPECT_FLOAT_EQ(t.talentLeft.buff.buffValue.value, 5);
  EXPECT_TRUE(t.hasRight);
  // The right side is given an id and nothing else, which is enough: a key that is absent is
  // accepted, while a key that is not known is an error.
  EXPECT_EQ(t.talentRight.id, 2);
  EXPECT_EQ(t.requireReached, 3);

  ContentSet spells = read("listSpellAsset", R"([{"spellId": "Door", "spellGroup": "Laser", "spellClass": "Seafood",
    "isExclusive": true, "displayName": "Door", "description": "D", "icon": "Sp/1", "iconAwakening": "Sp/1a",
    "listUpgradeAsset": [{"id": 5, "grade": "Red", "affectedGroup": "Laser", "displayName": "Up",
    "description": "+{0}", "buffEffect": {"content": "+{0}", "listValue": [{"isPercentage": false, "value": 1}]},
    "spellId": "Trap"}]}])");
  const SpellAsset& s = *spells.listSpellAsset[0];
  EXPECT_EQ(s.spellId, SpellId::Door);
  EXPECT_EQ(s.spellGroup, SpellGroup::Laser);
  EXPECT_EQ(s.spellClass, SpellClass::Seafood);
  EXPECT_TRUE(s.isExclusive);
  EXPECT_EQ(s.iconAwakening.path, "Sp/1a");
  const SpellUpgradeAsset& up = *s.listUpgradeAsset.at(0);
  EXPECT_EQ(up.id(), 5);
  EXPECT_EQ(up.grade, ColorGrade::Red);
  // The upgrade sits inside the Door spell but names Trap. Its own spellId is kept and is not
  // overwritten with that of the spell that holds it.
  EXPECT_EQ(up.spellId(), SpellId::Trap);
}

TEST_F(ContentLoaderTest, QuestsRewardsAndRegistryImagesReadEveryField) {
  ContentSet quests = read("listQuestAsset", R"([{"title": "T", "description": "D", "dailyQuestStarValue": 10,
    "timedInfo": {"rewardId": "QdLogin", "timedStyle": "FixedHour", "timedHourEachStep": 0, "stepLimit": 1,
    "timedCycle": "Weekly"}}])");
  const QuestAsset& q = *quests.listQuestAsset[0];
  EXPECT_EQ(q.timedInfo.rewardId, TimedRewardId::QdLogin);
  EXPECT_EQ(q.timedInfo.timedCycle, TimedCycle::Weekly);
  EXPECT_EQ(q.dailyQuestStarValue, 10);
  EXPECT_EQ(q.questValue(), 0);  // a step limit of 1 leaves nothing to complete

  ContentSet online = read("listOnlineRewardAsset", R"([{"id": 1, "formation": {"content": "{0} min",
    "listValue": [{"isPercentage": false, "value": 5}]}, "reward": {"rewardType": "Gold", "amount": 100}}])");
  EXPECT_FLOAT_EQ(online.listOnlineRewardAsset[0]->formation.firstValue(), 5);
  EXPECT_EQ(online.listOnlineRewardAsset[0]->reward.amount, 100);

  ContentSet achievements = read("listAchievementAsset", R"([{"title": "T", "description": "D",
    "achievementType": "KillBoss", "maxLevel": 5, "requireValue": {"isPercentage": false, "value": 10,
    "incrementValue": 5, "incrementInterval": 1}, "reward": {"rewardType": "Diamond", "amount": 3}}])");
  const AchievementAsset& a = *achievements.listAchievementAsset[0];
  EXPECT_EQ(a.achievementType, AchievementType::KillBoss);
  EXPECT_EQ(a.maxLevel, 5);
  // 10 + 5 x (2 / 1) = 20: with an interval of 1, each level adds one increment.
  EXPECT_FLOAT_EQ(a.requireValue.getValue(2), 20);

  ContentSet attendance = read("listEventAttendanceAsset", R"([{"attendanceId": "Attendance14Day",
    "periodActivationDay": 14, "periodInactivationDay": 3, "listReward": [{"rewardType": "Gold", "amount": 1}]}])");
  // The period covers the active and the inactive days together: 14 + 3 = 17.
  EXPECT_EQ(attendance.listEventAttendanceAsset[0]->periodDay(), 17);

  ContentSet spin = read("listRewardInGame", R"([{"rewardTypeInGame": "Dice3", "randomAmount": true, "amount": 1,
    "rangedAmount": {"min": 2, "max": 3}, "imageReward": "Spin/3", "formation": {"isPercentage": false, "value": 1}}])");
  // The key is rewardTypeInGame and its members come from SpinRewardType, a different enumeration
  // from the RewardType used by packages.
  EXPECT_EQ(spin.listRewardInGame[0]->rewardTypeInGame, SpinRewardType::Dice3);
  EXPECT_EQ(spin.listRewardInGame[0]->rangedAmount.max, 3);

  ContentSet stageRewards = read("listStageAchievementAsset", R"([{"id": 1, "bgStage": "S/bg", "previewStage": "S/p",
    "nameStage": "Forest", "mapReward": [{"Key": 10, "Value": {"listPackage": [{"rewardType": "Gold", "amount": 1}]}},
                                          {"Key": 10, "Value": {"listPackage": []}}]}])");
  const StageAchievementAsset& sa = *stageRewards.listStageAchievementAsset[0];
  EXPECT_EQ(sa.nameStage, "Forest");
  // Both entries stay in the serialized list although they share key 10; only the lookup settles
  // on one. The second entry's package list is empty, so a lookup that let the last one win would
  // give size 0 on the next line.
  ASSERT_EQ(sa.mapReward.serializedKvps.size(), 2u);
  EXPECT_EQ(sa.mapReward.at(10).listPackage.size(), 1u);  // a repeated key keeps the first value

  // Unlike the list files, this one has a single object at its root, and its fields are found
  // directly on the set. Its dictionaries are lists of Key and Value pairs whose keys are
  // enumeration member names, and an empty list is a valid empty dictionary.
  ContentSet images = read("PersistenceAsset", R"({"defaultAvatar": "A/default",
    "mapSpriteFrameDaylyLogin": [{"Key": "Gold", "Value": "F/gold"}],
    "mapHeroCardGrade": [{"Key": "Rare", "Value": "F/rare"}], "mapRibbonGrade": [], "mapRelicCardGrade": []})");
  EXPECT_EQ(images.defaultAvatar.path, "A/default");
  EXPECT_EQ(images.mapSpriteFrameDaylyLogin.at(RewardType::Gold).path, "F/gold");
  EXPECT_EQ(images.mapHeroCardGrade.at(QualityGrade::Rare).path, "F/rare");

  ContentSet rows = read("listTimedRewardInfo", R"([{"rewardId": "AdFree24h", "timedStyle": "Interval",
    "timedHourEachStep": 24, "stepLimit": 1}])");
  EXPECT_EQ(rows.listTimedRewardInfo.at(0).timedStyle, TimedStyle::Interval);
  EXPECT_FLOAT_EQ(rows.listTimedRewardInfo.at(0).timedHourEachStep, 24);
}

TEST_F(ContentLoaderTest, StageAndLevelFilesReadEveryField) {
  StageAsset stage;
  // A stage file holds one record, so the caller passes the object to fill instead of a
  // ContentSet. The path is given in full here, whereas readFile takes a bare name and builds
  // config/<name>.json from it.
  auto error = CL::readStage(stage, "config/Stages/1.json", R"({"displayName": "Edge", "previewSmall": "St/1",
    "prefabTree": "Battle/Trees/Pine", "groundMaterial": "Materials/Grass", "listRelicId": [1, 2],
    "listRound": [{"roundBoss": true, "bossId": 101, "listEnemyInRound": [{"enemyId": 1, "count": 5}]}],
    "listReward": [{"rewardType": "Gold", "amount": 200}]})");
  ASSERT_FALSE(error) << error->toString();
  EXPECT_EQ(stage.prefabTree.path, "Battle/Trees/Pine");
  EXPECT_EQ(stage.groundMaterial.path, "Materials/Grass");
  EXPECT_EQ(stage.listRelicId, (std::vector<int>{1, 2}));
  ASSERT_EQ(stage.listRound.size(), 1u);
  EXPECT_TRUE(stage.listRound[0].roundBoss);
  EXPECT_EQ(stage.listRound[0].bossId, 101);
  EXPECT_EQ(stage.listRound[0].listEnemyInRound.at(0).count, 5);
  EXPECT_EQ(stage.listReward.at(0).amount, 200);

  LevelAsset level;
  // Level files work the same way as stage files; the error variable is reused, so the stage's
  // result has to be checked before this line.
  error = CL::readLevel(level, "config/Levels/1.json", R"({"id": 1, "isHidden": true, "block": 1, "col": 2,
    "colHeight": 3, "imageId": "Forest", "state": "Vip", "reward": {"rewardType": "Diamond", "amount": 1}})");
  ASSERT_FALSE(error) << error->toString();
  EXPECT_EQ(level.id(), 1);
  EXPECT_TRUE(level.isHidden);
  EXPECT_EQ(level.colHeight, 3);
  EXPECT_EQ(level.imageId, "Forest");
  EXPECT_EQ(level.state, LevelNodeState::Vip);
}

TEST_F(ContentLoaderTest, FindingsNameFilePointerAndReason) {
  // The pointer is compared in full, while the reason need only occur somewhere in the message. A
  // row can therefore give just the telling part, such as "unknown key". A null text stands for
  // the deeply nested document built after the table.
  struct Case {
    const char* name;
    const char* text;
    const char* pointer;
    const char* reason;
  };
  const Case cases[] = {
      // Not JSON at all: the whole document.
      {"listHero", "[{\"id\": 1,", "", "not JSON"},
      // A key written twice would keep one value without a word.
      {"listHero", R"([{"id": 1, "grade": "Rare", "id": 2}])", "", "the key \"id\" appears twice in one object"},
      // A list file holds a list.
      {"listHero", "{}", "", "expected a list, found an object"},
      // A misspelt field would be silently lost.
      {"listHero", R"([{"id": 1}, {"displayname": "x"}])", "/1/displayname", "unknown key \"displayname\""},
      // Enumerations go by member name only: neither a near miss nor the number.
      {"listHero", R"([{"grade": "Rarest"}])", "/0/grade", "\"Rarest\" is not a member of QualityGrade"},
      {"listHero", R"([{"grade": 3}])", "/0/grade", "expected a member name, found a whole number"},
      {"listHero", R"([{"grade": "rare"}])", "/0/grade", "is not a member"},
      // An int field refuses fractions, texts and values past the int range.
      {"listEnemy", R"([{"id": 1.5}])", "/0/id", "expected a whole number, found a number"},
      {"listEnemy", R"([{"id": "1"}])", "/0/id", "expected a whole number, found a text"},
      {"listEnemy", R"([{"id": 2147483648}])", "/0/id", "beyond the int range"},
      {"listEnemy", R"([{"id": 18446744073709551615}])", "/0/id", "beyond the int range"},
      {"listEnemy", R"([{"id": -2147483649}])", "/0/id", "beyond the int range"},
      // A float field refuses what a float cannot hold.
      {"listHero", R"([{"atkBuffPercent": 1e300}])", "/0/atkBuffPercent", "beyond the float range"},
      {"listHero", R"([{"atkBuffPercent": true}])", "/0/atkBuffPercent", "expected a number, found true or false"},
      // Deep pointers name the path through lists and records.
      {"listHero", R"([{"listWeapon": [{}, {"stat": {"penetration": "x"}}]}])", "/0/listWeapon/1/stat/penetration",
       "expected a whole number"},
      {"listHero", R"([{"damageableStat": {"maxHp": {"num": 1, "unitIndex": 99}}}])",
       "/0/damageableStat/maxHp/unitIndex", "unit index outside"},
      // Resource references are resource paths.
      {"listHero", R"([{"preview": "../secrets"}])", "/0/preview", "is not a resource path"},
      {"listHero", R"([{"preview": "/etc/passwd"}])", "/0/preview", "is not a resource path"},
      {"listHero", R"([{"preview": "a\u0000/b"}])", "/0/preview", "is not a resource path"},
      {"listFateAsset", R"([{"colorTextName": "red"}])", "/0/colorTextName", "is not a colour"},
      {"listFateAsset", R"([{"colorTextName": "#GG0000"}])", "/0/colorTextName", "is not a colour"},
      // Dictionary entries are Key and Value only.
      {"PersistenceAsset", R"({"mapHeroCardGrade": [{"Key": "Rare", "Val": ""}]})", "/mapHeroCardGrade/0/Val",
       "unknown key"},
      // Keys with pointer escapes are written escaped.
      {"PersistenceAsset", R"({"a/b~c": 1})", "/a~1b~0c", "unknown key"},
      // Recursive records stop at a depth limit instead of exhausting the stack.
      {"listResearchAsset", nullptr, "", "nested deeper than"},
      // Only known files are content files.
      {"listNothing", "[]", "", "not a content file"},
  };
  // Builds 40 research nodes, each the only child of the one before, with an empty list in the
  // innermost. The brackets balance, so the document is valid JSON with known keys and can fail
  // only on the depth limit. If that limit is ever raised past this depth, the count of 40 has to
  // grow with it, in both loops.
  std::string deep = "[";
  for (int i = 0; i < 40; ++i) deep += R"({"listChildAsset": [)";
  for (int i = 0; i < 40; ++i) deep += "]}";
  deep += "]";
  for (const Case& c : cases) {
    // A new set for each row, so a document that was partly read before its finding leaves nothing
    // for the next one.
    ContentSet set;
    const std::string text = c.text ? c.text : deep;
    auto error = CL::readFile(set, c.name, text);
    ASSERT_TRUE(error) << c.name << " " << text;
    // The file is worked out from the name alone, and that holds for the unknown name too:
    // listNothing is reported as config/listNothing.json.
    EXPECT_EQ(error->file, std::string("config/") + c.name + ".json");
    // The nested document's row has an empty pointer as a filler, so only its file and reason are
    // checked.
    if (c.text) {
      EXPECT_EQ(error->pointer, c.pointer) << text;
    }
    EXPECT_NE(error->reason.find(c.reason), std::string::npos) << error->reason;
  }
  // An empty pointer means the whole document and is printed as "(document)". Any other pointer is
  // printed as it is in the same place, as in "/0/id".
  EXPECT_EQ((ContentFinding{"config/listHero.json", "", "not JSON"}).toString(), "config/listHero.json (document): not JSON");
}

/// A copy of the shipped content folder under a scratch root, for file-level failures.
class ContentFolderTest : public ContentLoaderTest {
 protected:
  // The base goes first because copyFolder asks the engine's config for the assets path.
  void SetUp() override {
    ContentLoaderTest::SetUp();
    copyFolder();
  }
  // Can be called again within a test: it throws away the current copy and starts from the shipped
  // files, which undoes whatever the test has changed.
  void copyFolder() {
    // One folder per process: ctest runs the tests of this fixture side by side.
    root_ = std::filesystem::path(::testing::TempDir()) / ("content_folder_test_" + std::to_string(::getpid()));
    // Clearing first is needed because std::filesystem::copy without an overwrite option fails on
    // files that already exist. On the first call there is usually nothing to remove, which is not
    // an error.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    // Images and StageMaps are copied along with config, so that resource files named by the
    // content can be found under the scratch root as well. A copy that fails throws, which gtest
    // reports as a failed test.
    for (const char* folder : {"config", "Images", "StageMaps"})
      std::filesystem::copy(std::filesystem::path(engine().config().assetsPath) / folder, root_ / folder,
                            std::filesystem::copy_options::recursive);
  }
  // Undoes SetUp in reverse: the scratch folder goes first, then the base fixture.
  void TearDown() override {
    std::filesystem::remove_all(root_);
    ContentLoaderTest::TearDown();
  }
  // Replaces the whole file or creates a new one, but its folder must already exist. The temporary
  // stream closes at the end of the statement, so the text is on disk before the next load reads
  // it.
  void write(const std::string& file, const std::string& text) { std::ofstream(root_ / file) << text; }
  std::string root() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

TEST_F(ContentFolderTest, AFileThatIsMissingOrDoesNotFitFailsTheWholeLoad) {
  // The untouched copy has to load cleanly first; otherwise a finding below could come from the
  // shipped files and not from the change a row makes.
  ASSERT_FALSE(CL::loadFrom(root()).error);
  struct Case {
    const char* file;    // written (or removed when text is null)
    const char* text;
    const char* finding;
  };
  // The finding is compared as a whole string, unlike in the table of single documents. In the
  // placeholder rows the pointer before the colon is a place in placeholders.json, and the text
  // after it is the value that failed to resolve. For "/0/nickname", the first entry's pointer
  // field is at fault because no hero has that value. The pointer "0" fails although the list has
  // a first element, since a JSON pointer must start with a slash.
  const Case cases[] = {
      {"config/listRelic.json", nullptr, "config/listRelic.json (document): missing file"},
      {"config/Stages/1.json", R"({"listRound": [{"bossId": "x"}]})",
       "config/Stages/1.json /listRound/0/bossId: expected a whole number, found a text"},
      {"config/Levels/first.json", "{}", "config/Levels/first.json (document): the file name is not a stage id"},
      {"config/Levels/0.json", "{}", "config/Levels/0.json (document): the file name is not a stage id"},
      // A placeholder must name a value that is there, or a resource file that exists.
      {"config/placeholders.json", R"([{"file": "config/listHero.json", "pointer": "/0/nickname", "reason": "r"}])",
       "config/placeholders.json /0/pointer: /0/nickname names no value of config/listHero.json"},
      {"config/placeholders.json", R"([{"file": "config/listHero.json", "pointer": "0", "reason": "r"}])",
       "config/placeholders.json /0/pointer: 0 names no value of config/listHero.json"},
      {"config/placeholders.json", R"([{"file": "Images/None.png", "pointer": "", "reason": "r"}])",
       "config/placeholders.json /0/file: no content file or resource Images/None.png"},
      {"config/placeholders.json", R"([{"file": "../outside.json", "pointer": "", "reason": "r"}])",
       "config/placeholders.json /0/file: no content file or resource ../outside.json"},
      {"config/placeholders.json", R"([{"file": "config/listHero.json", "why": "r"}])",
       "config/placeholders.json /0/why: unknown key \"why\""},
  };
  for (const Case& c : cases) {
    // Each row starts from a fresh copy. Without this the relic file removed by the first row
    // would still be missing, and its finding could hide the later ones.
    copyFolder();
    if (c.text)
      write(c.file, c.text);
    else
      std::filesystem::remove(std::filesystem::path(root()) / c.file);
    CL::LoadResult result = CL::loadFrom(root());
    // A load gives either content or an error, not both. One bad file is enough to withhold the
    // set, so a caller never gets a partly filled one.
    EXPECT_FALSE(result.content);
    ASSERT_TRUE(result.error) << c.file;
    EXPECT_EQ(result.error->toString(), c.finding);
  }
}

TEST_F(ContentLoaderTest, TheProcessSetLoadsOnceAndServesStagesByPath) {
  // loadContent returns the finding, so false means success. It runs first because the calls below
  // take the set that it has loaded.
  ASSERT_FALSE(CL::loadContent());
  auto first = CL::content();
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->listHero.empty());
  EXPECT_EQ(CL::content(), first);  // loaded once
  // A second load succeeds without replacing the set. The next line compares pointers, so it would
  // catch even a reload with equal content.
  EXPECT_FALSE(CL::loadContent());
  EXPECT_EQ(CL::content(), first);
  // Stages are keyed by id. Asserted here because at(1) below would throw if the stage were
  // absent.
  ASSERT_TRUE(first->stages.contains(1));
  auto stage = ResourceLoader::getStageAsset(1);
  ASSERT_TRUE(stage);
  // Compares the name and not the pointer: what matters is that the stage fetched by id has the
  // loaded content, whether or not it is the same object.
  EXPECT_EQ(stage->displayName, first->stages.at(1)->displayName);
  EXPECT_EQ(ResourceLoader::getStageAsset(1), stage);  // the engine keeps what it loaded
  // Levels are fetched by id in the same way, and the id inside the record has to agree with the
  // one asked for.
  auto level = ResourceLoader::getLevelAsset(1);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->id(), 1);
}

}  // namespace
