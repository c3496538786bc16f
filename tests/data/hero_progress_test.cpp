// Hero progress, relic progress and hero equipment: fresh installs through the game's start-up,
// price and formula tables, cards, skins, the relic buffs of a battle, picks and draws by grade.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "battle/units/BotArcher.h"
#include "battle/units/BotAttackEnemy.h"
#include "battle/units/BotCarpenter.h"
#include "battle/units/BotSolider.h"
#include "battle/units/BotZideradev.h"
#include "battle/units/Hero.h"
#include "core/CommonUtils.h"
#include "core/EventBus.h"
#include "core/IEventListener.h"
#include "core/InitScript.h"
#include "core/LobbyEvents.h"
#include "core/PrefsArrayStore.h"
#include "data/BuffKey.h"
#include "data/DataFixture.h"
#include "data/HeroEquipmentData.h"
#include "data/HeroProgressData.h"
#include "data/IntroducedFlagStore.h"
#include "data/PrefKeyFormats.h"
#include "data/ProgressContent.h"
#include "data/RelicProgressData.h"
#include "data/ResearchRitualData.h"
#include "data/TalentData.h"
#include "data/Texts.h"
#include "data/config/HeroUnlockingAsset.h"
#include "data/config/PersistenceAsset.h"
#include "engine/core/Scene.h"
#include "engine/io/Prefs.h"
#include "engine/testing/ForceRandom.h"

namespace {
using namespace game;
using game::testing::ProgressContent;
using G = QualityGrade;
using H = HeroProgressData;
using R = RelicProgressData;
using E = HeroEquipmentData;

// Checks the hero (H), relic (R) and equipment (E) modules together, since they share the engine
// prefs and the asset registry: a hero's level decides its ownership, card price and equipment
// cap, and a relic's level decides its share of the battle buffs. A test runs the whole start-up,
// or registers its own content with ProgressContent and then calls initModules, or uses the static
// functions with no set-up at all. Content has to be in use before initModules, because the set-up
// works on the registered heroes. Several tests reopen the prefs to tell saved values from cached
// ones.
class HeroProgressTest : public game::testing::DataFixture {
 protected:
  // The game's start-up table, run to completion.
  void startUp() {
    // The first call creates the script, and the frames then run its steps. A failed ASSERT_TRUE
    // here leaves only startUp, so the calling test goes on with the failure recorded.
    InitScript::instance();
    stepFrames(3);
    ASSERT_TRUE(InitScript::instance()->isInitializationComplete());
  }
  // The two modules' set-up without the rest of start-up.
  void initModules() {
    // init comes before lateInit. When this returns, the hero list is sorted by grade and the
    // formation holds hero 1, as LateInitSortsHeroesByGrade checks.
    H::instance().init();
    H::instance().lateInit();
    R::instance().lateInit();
    E::instance().init();
  }
};

// Takes the key from the live formation store but reads the array from the prefs, so it shows what
// was saved and not what the store holds in memory.
std::vector<int> savedFormation(int formation) {
  return PrefsArrayStore::GetIntArray(PrefKeyFormats::formationKey(formation, H::formation().formationKey()));
}

// Runs twice in one test, before and after a reopen, so it may only read: anything it wrote would
// hide a value that start-up failed to save.
void expectFreshInstall() {
  // The 0 is the answer for a hero with no saved level, so getting 1 proves that the level was
  // really granted.
  EXPECT_EQ(H::level().getLevel(1, 0), 1);
  EXPECT_EQ(H::currentHeroId(), 1);
  for (int f = 1; f <= H::formationCount; ++f) EXPECT_EQ(savedFormation(f), std::vector<int>{1}) << "formation " << f;
  EXPECT_EQ(H::heroUpgradeLevels().getLevel(H::upgradeMelee, 0), 1);
  for (int line = 2; line <= 6; ++line) EXPECT_FALSE(H::heroUpgradeLevels().isOwned(line)) << "line " << line;
  EXPECT_FALSE(H::isPetUnlocked());
  EXPECT_EQ(H::unlockedIndex(), 0);
  EXPECT_EQ(H::getPickedUpSkin(1), 1);
  EXPECT_TRUE(R::buildOutterBuff().empty());
  // State 0 is a relic that is not owned; 1 and 2 are owned, before and after its introduction.
  for (const auto& relic : PersistenceAsset::instance()->listRelic) EXPECT_EQ(R::getState(relic->id()), 0);
  EXPECT_TRUE(R::formation().listCurrentAsset().empty());
  for (StatType s : {StatType::Atk, StatType::Def, StatType::MaxHp}) EXPECT_EQ(E::getLevel(1, s), 1);
  EXPECT_EQ(E::getReserveStone(), 0);
  EXPECT_EQ(E::getReserveStone(HeroProfession::Striker), 0);
  EXPECT_FALSE(ResearchRitualData::isAbilityUnlocked(0));
  EXPECT_EQ(ResearchRitualData::getSoulRitualMaxUnlockedId(SoulRitualType::Mage), 0);
  EXPECT_FALSE(TalentData::isTalentUnlocked(1));
}

TEST_F(HeroProgressTest, FreshInstallAfterStartUpAndAfterReopen) {
  startUp();
  expectFreshInstall();
  engine::Prefs::reopen();
  expectFreshInstall();  // everything above was saved, nothing only cached
}

TEST_F(HeroProgressTest, KeysOfAnotherKindReadAsTheDefaultAndStartUpCompletes) {
  const std::string skinKey = CommonUtils::FormatString(Texts::heroPickedSkinKeyFormat, 1);
  // The wrong values go in before start-up, so the modules meet them during their set-up and still
  // have to finish it.
  engine::Prefs::setString(skinKey, "garbage");
  engine::Prefs::setFloat(std::string(Texts::equipmentStoneKey), 2.5f);
  engine::Prefs::setString("LevelHelper:HeroHelper#1", "x");  // hero 1's level
  startUp();
  EXPECT_EQ(H::getPickedUpSkin(1), 1);
  EXPECT_EQ(E::getReserveStone(), 0);
  EXPECT_EQ(H::level().getLevel(1, 0), 1);  // granted again as on a fresh install
  // The counts are exact: a second warning for the same key would fail as well as a missing one.
  EXPECT_EQ(log().count(engine::LogLevel::Warning, skinKey), 1);
  EXPECT_EQ(log().count(engine::LogLevel::Warning, Texts::equipmentStoneKey), 1);
  EXPECT_EQ(log().count(engine::LogLevel::Warning, "LevelHelper:HeroHelper#1"), 1);
  H::setPickedUpSkin(2, 1);  // a saved int equal to the default is no fault
  EXPECT_EQ(H::getPickedUpSkin(2), 1);
  EXPECT_EQ(log().count(engine::LogLevel::Warning, CommonUtils::FormatString(Texts::heroPickedSkinKeyFormat, 2)), 0);
}

TEST_F(HeroProgressTest, StoreKeysAreTheSavedOnes) {
  // Players' saved data lives under these texts: a change here loses it.
  startUp();
  // The rows hold addresses of the stores' key pointers, and the texts are read only in the loop
  // below, so mPrefKey has to return a reference to a lasting member.
  const std::pair<const PrefKeyPtr*, const char*> keys[] = {
      {&H::level().mPrefKey(), "LevelHelper:HeroHelper"},
      {&H::reserveCard().mPrefKey(), "ReservedCard:"},  // the separator alone
      {&H::currentPick().mPrefKey(), "CurrentPick:HeroHelper"},
      {&H::heroUpgradeLevels().mPrefKey(), "LevelHelper:HeroUpgrade"},
      {&H::heroSkins().mPrefKey(), "LevelHelper"},  // never initialised
      {&H::formation().mCurrentPick().mPrefKey(), "CurrentPick:FormationHelper:HeroHelper"},
      {&R::level().mPrefKey(), "LevelHelper:RelicHelper"},
      {&R::reserveCard().mPrefKey(), "ReservedCard:RelicHelper"},
      {&R::formation().mCurrentPick().mPrefKey(), "CurrentPick:FormationHelper:RelicHelper"},
      {&E::level().mPrefKey(), "LevelHelper:EquipmentHelper"},
  };
  for (const auto& [key, text] : keys) EXPECT_EQ((*key)->text(), text);
  // The number is part of the saved key of an equipment level. Hero 4 gives the leading 4 and the
  // stat the last digit, so renumbering either would detach the levels already saved.
  EXPECT_EQ(E::buildHeroEquipmentLevelId(4, StatType::MaxHp), 43);
}

TEST_F(HeroProgressTest, HeroCoinPricesAreSixtyFourBit) {
  // The rows follow 2^(level - 1), cut to an int, times 500. Level 6 gives 2^5 = 32 and 32 x 500 =
  // 16000. The cut comes before the product, so level 0 gives 0 and not 250. At the top, 2^127
  // still fits a float and is held at the int maximum, while 2^128 does not fit and the price is
  // 0.
  struct Row {
    int level;
    // 64 bits are needed for the product: the int maximum times 500 is about 1.07 x 10^12.
    std::int64_t price;
  } rows[] = {
      {1, 500},               // 2^0 x 500
      {6, 16000},             //
      {23, 2097152000},       // the last price an int holds
      {24, 4194304000},       // past the int range: large and positive, never wrapped
      {0, 0},                 // 2^-1 cuts to 0
      {128, std::int64_t{std::numeric_limits<int>::max()} * 500},  // the power held at the int range
      {129, 0},               // an infinite power
  };
  for (const Row& r : rows) EXPECT_EQ(H::getLevelUpgradeGoldPrice(r.level), r.price) << "level " << r.level;
}

TEST_F(HeroProgressTest, PriceAndFormulaTables) {
  ProgressContent().hero(1, G::Common).hero(2, G::Rare).use();
  initModules();
  // Hero 1 already has level 1 from the set-up. Hero 2 needs a level of its own, or it would count
  // as not owned and cost 1.
  H::level().setLevel(2, 3);
  EXPECT_EQ(H::getUpgradeCardCost(1), 4);   // level 1
  EXPECT_EQ(H::getUpgradeCardCost(2), 12);  // level 3
  EXPECT_EQ(H::getUpgradeCardCost(9), 1);   // not owned
  EXPECT_EQ(H::getUpgradeCardCost(nullptr), 1);

  // Relic levelling by level: the base steps at 1, 3, 6 and 9, times level + 1.
  for (auto [level, price] : {std::pair{0, 15000}, {1, 2000}, {2, 3000}, {3, 6000}, {5, 9000}, {8, 27000},
                              {9, 50000}, {12, 65000}, {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}})
    EXPECT_EQ(R::getUpgradeGoldCostByLevel(level), price) << "level " << level;
  // By grade: Rare, Epic and Legendary have their own base, every other grade 500.
  for (auto [grade, price] : {std::pair{G::Epic, 4500}, {G::Common, 1500}, {G::Rare, 3000}, {G::Legendary, 6000},
                              {G::Mythic, 1500}, {G::None, 1500}})
    EXPECT_EQ(R::getUpgradeGoldCost(grade, 2), price) << engine::enumName(grade);
  // Revive diamonds: the four chest grades, then any other.
  for (auto [grade, diamonds] : {std::pair{G::Common, 10}, {G::Rare, 20}, {G::Epic, 40}, {G::Legendary, 80},
                                 {G::Magic, 500}, {G::Mythic, 500}, {G::None, 500}})
    EXPECT_EQ(H::getPriceDiamond(grade), diamonds) << engine::enumName(grade);
  // Talents unlock every five hero levels from 5.
  for (auto [index, level] : {std::pair{0, 5}, {3, 20}, {-4, 5}}) EXPECT_EQ(H::getUnlockLevelForTalent(index), level);

  // The same three numbers give 25 for a Vanguard and 0 without a profession, so a hero with none
  // has no power at all.
  EXPECT_EQ(H::getHeroPower(HeroProfession::Vanguard, 10, 5, 100), 25);
  EXPECT_EQ(H::getHeroPower(HeroProfession::None, 10, 5, 100), 0);
  EXPECT_EQ(H::getAttackPowerByLevel(100, 3), 160);
  EXPECT_EQ(H::getBuffValueByLevel(H::getHeroAsset(2)), BuffValue(0, 0.3f));
  EXPECT_EQ(H::getUpgradeCardCost(G::Rare, 4), -4);
  EXPECT_EQ(H::getLevelForLevelUpgrade(0), 1);
  EXPECT_EQ(H::getLevelForLevelUpgrade(3), 12);
  EXPECT_EQ(H::getStringProfession(HeroProfession::Luminar), "Luminar");
  EXPECT_EQ(H::getStringProfession(HeroProfession::None), "");
}

TEST_F(HeroProgressTest, PreviewLevelsStepEveryFiveLevelsUpToTheLineCap) {
  ProgressContent().hero(1, G::Common).use();
  initModules();
  struct Row {
    int line, level, preview;
  } rows[] = {
      {3, 0, 1},    // never bought: model 1
      {3, 5, 1},    // levels 1 to 5 show model 1
      {3, 7, 2},    //
      {3, 40, 6},   // the pet's cap
      {1, 60, 10},  // the melee weapon's cap
      {2, 46, 10},  //
  };
  for (const Row& r : rows) {
    H::heroUpgradeLevels().setLevel(r.line, r.level);
    EXPECT_EQ(H::getMaxPreviewLevel(r.line), r.preview) << "line " << r.line << " level " << r.level;
  }
  // An unknown line is no failure: it falls back to model 1 and leaves one warning.
  EXPECT_EQ(H::getMaxPreviewLevel(4), 1);  // a line without preview models
  EXPECT_EQ(log().expect(engine::LogLevel::Warning, Texts::heroPreviewLineUnknown), 1);
}

TEST_F(HeroProgressTest, FirstCardOwnsAndIsUsedUpSkinsByCodeAndByPair) {
  ProgressContent().hero(1, G::Common).hero(5, G::Rare).relic(7, G::Epic).use();
  initModules();
  // The first card of a hero not yet owned is spent on owning it, so the level becomes 1 and no
  // card is left in reserve.
  H::reserveCard().updateReservedCard(5, 1);
  EXPECT_EQ(H::level().getLevel(5, 0), 1);
  EXPECT_EQ(H::reserveCard().getReservedCards(5), 0);
  H::reserveCard().updateReservedCard(5, 3);  // owned now: all three are kept
  EXPECT_EQ(H::reserveCard().getReservedCards(5), 3);

  // Relics follow the same rule as heroes: one card buys level 1 and the reserve stays at 0.
  R::updateReseverCard(7, 1);
  EXPECT_EQ(R::level().getLevel(7, 0), 1);
  EXPECT_EQ(R::reserveCard().getReservedCards(7), 0);
  EXPECT_EQ(R::getUpgradeCardCost(R::getRelicAsset(7)), 1);
  R::level().setLevel(7, 3);
  // The price follows the relic's current level, 1 card at level 1 and 5 at level 3, so it has to
  // be asked again after each level.
  EXPECT_EQ(R::getUpgradeCardCost(R::getRelicAsset(7)), 5);
  EXPECT_EQ(R::getState(7), 1);  // owned, not introduced yet
  // The flag is kept under the relic module's own key text; set under another key, the state would
  // stay at 1.
  IntroducedFlagStore::setIntroduced(R::instance().mPrefKey()->text(), 7);
  EXPECT_EQ(R::getState(7), 2);

  // A skin code is the hero id times ten plus the skin number, so 53 is skin 3 of hero 5. The
  // swapped pair, skin 5 of hero 3, would be 35 and has to stay locked.
  H::setSkinUnlocked(53);
  EXPECT_TRUE(H::isSkinUnlocked(5, 3));
  EXPECT_FALSE(H::isSkinUnlocked(3, 5));
  H::setSkinUnlocked(12, 4);
  EXPECT_TRUE(H::isSkinUnlocked(12, 4));
  // The pair (12, 4) becomes 12 x 10 + 4 = 124, the number at the end of the saved key.
  EXPECT_TRUE(engine::Prefs::hasKey("LevelHelper#124"));  // the bare category key
  H::setPickedUpSkin(5, 3);
  EXPECT_TRUE(H::isSkinPickedUp(5, 3));
  EXPECT_FALSE(H::isSkinPickedUp(5, 1));

  H::updateUnusedCard(5, 4);
  // There are 4 unused cards already, so this sum goes past the int range.
  H::updateUnusedCard(5, std::numeric_limits<int>::max());
  EXPECT_EQ(H::getUnusedCardCount(5), std::numeric_limits<int>::max());  // held, not wrapped
  EXPECT_FALSE(H::isHeroTalentUnlocked(10));
  H::setHeroTalentUnlock(10);
  EXPECT_TRUE(H::isHeroTalentUnlocked(10));
  // Each talent has its own flag: unlocking 10 does not unlock 15.
  EXPECT_FALSE(H::isHeroTalentUnlocked(15));
  EXPECT_FALSE(H::hasIntroducedHeroSelecting());
  H::setIntroducedHeroSelecting();
  EXPECT_TRUE(H::hasIntroducedHeroSelecting());
}

TEST_F(HeroProgressTest, UnlockLadderAndItsPrice) {
  ProgressContent().hero(1, G::Common).use();
  initModules();
  HeroUnlockingAsset rung;
  rung.requiredStage = 1;
  EXPECT_NEAR(H::getUnlockingPrice(rung).toValueFloat(), 928.9f, 0.1f);  // half of stage 1's gold
  // A fresh install starts at index 0, and each call moves it up by one.
  H::unlockNextHero();
  H::unlockNextHero();
  EXPECT_EQ(H::unlockedIndex(), 2);
  H::instance().init();  // a later run reads it back
  EXPECT_EQ(H::unlockedIndex(), 2);
}

// Builds one relic entry. Building and condition are part of the key under which a buff is summed,
// so a test has to look the value up with the same ones it passed here.
StringBuffIncrement buff(BuffEntity entity, StatType stat, float value, bool isPercentage,
                         BuildingType building = BuildingType::None,
                         std::optional<BuffConditionType> condition = std::nullopt) {
  StringBuffIncrement b;
  b.target = {entity, stat};
  b.buildingType = building;
  b.buffValue = ValueIncrement(value, isPercentage, 1, 1);  // + 1 per level
  // The type is written only when a condition was given, and the flag tells the two cases apart,
  // so both are set from the same optional.
  b.hasCondition = condition.has_value();
  if (condition) b.condition.conditionType = *condition;
  return b;
}

TEST_F(HeroProgressTest, OutterBuffAddsEveryOwnedRelicAtItsLevel) {
  using BE = BuffEntity;
  ProgressContent()
      .relic(1, G::Common,
             {buff(BE::Hero, StatType::Atk, 10, false),
              buff(BE::Building, StatType::MaxHp, 0.5f, true, BuildingType::Fort, BuffConditionType::HomeFullHp)})
      .relic(2, G::Rare, {buff(BE::Hero, StatType::Atk, 3, false)})
      .relic(3, G::Rare, {buff(BE::Hero, StatType::Def, 1, false)})
      .use();
  initModules();
  EXPECT_TRUE(R::buildOutterBuff().empty());
  R::level().setLevel(1, 2);  // at level 2 each value has grown by one increment
  // Relic 2 stays at level 1, where a buff has its base value with no increment added.
  R::level().setLevel(2, 1);
  R::level().setLevel(99, 4);  // owned, but no relic of the registry has it: skipped
  const BuffTable table = R::buildOutterBuff();
  namespace BTF = BuffTextFormatter;
  // The two owned relics bring three entries, but both Hero Atk entries fall under one key, which
  // leaves two.
  EXPECT_EQ(table.size(), 2u);  // relic 3 is not owned
  // Relic 1 at level 2 gives 10 + 1 = 11 and relic 2 at level 1 gives 3, so the flat part is 14.
  // The percentage entry below grows the same way, from 0.5 to 1.5, and lands in the second part
  // of the value.
  EXPECT_EQ(table.getBuffValue(BTF::buildTargetKey(BE::Hero, StatType::Atk)), BuffValue(11 + 3, 0));  // two relics, one key
  EXPECT_EQ(table.getBuffValue(BTF::buildTargetKey(BE::Building, StatType::MaxHp, BuildingType::Fort,
                                                   BuffConditionType::HomeFullHp)),
            BuffValue(0, 1.5f));
}

TEST_F(HeroProgressTest, RelicEffectTextHasOneLinePerEntry) {
  // The relic is built by hand and never registered: the text depends only on the asset and the
  // level passed in.
  RelicAsset relic;
  relic.listBuffFormation = {buff(BuffEntity::Hero, StatType::Atk, 0.1f, true),
                             buff(BuffEntity::Hero, StatType::Def, 2, false)};
  relic.listBuffFormation[0].content = "ATK {0}";
  relic.listBuffFormation[1].content = "DEF {0}";
  const std::string text = R::getStringRelicEffect(relic, 1);
  EXPECT_NE(text.find("ATK "), std::string::npos);
  EXPECT_LT(text.find("ATK "), text.find("DEF "));
  // The separator also follows the last entry, so it ends each line and does not merely stand
  // between two.
  EXPECT_EQ(text.substr(text.size() - Texts::relicEffectSeparator.size()), Texts::relicEffectSeparator);
  EXPECT_EQ(R::getStringRelicEffect(relic, 1), text);  // a second call starts from nothing
}

// Counts the events it hears; the event's content plays no part in the test.
struct PickCounter : IEventListener<CurrentHeroChangedEvent> {
  int heard = 0;
  void onEvent(CurrentHeroChangedEvent) override { ++heard; }
};

TEST_F(HeroProgressTest, PickingThePickedHeroPublishesNothing) {
  ProgressContent().hero(1, G::Common).hero(2, G::Rare).use();
  initModules();
  PickCounter counter;
  // Added after initModules, so events sent during the set-up are not counted.
  EventBus::addListener<CurrentHeroChangedEvent>(counter);
  // Hero 1 is already the current hero after the set-up, which makes this the call that must stay
  // silent.
  H::currentPick().setId(1);
  EXPECT_EQ(counter.heard, 0);
  H::currentPick().setId(2);
  EXPECT_EQ(counter.heard, 1);
  EXPECT_EQ(H::currentHeroId(), 2);
  // The counter is a local that the bus was given by reference, so it has to be removed before the
  // test ends.
  EventBus::removeListener<CurrentHeroChangedEvent>(counter);
}

TEST_F(HeroProgressTest, DrawsByGrade) {
  ProgressContent()
      .hero(1, G::Common).hero(3, G::Rare).hero(4, G::Epic).hero(5, G::Rare)
      .relic(6, G::Rare).relic(7, G::Epic).relic(8, G::Epic)
      .use();
  // Each draw takes the next value, and value times list size, cut to a whole number, is the
  // index. For the two Rare heroes 0.99 x 2 = 1.98 gives index 1, hero 5. Adding a draw in between
  // would shift all the later results.
  engine::testing::forceRandom({0.f, 0.99f, 0.99f, 0.f, 0.6f});
  EXPECT_EQ(H::getRandomHeroIdFromGrade(G::Rare), 3);  // the first of the grade
  EXPECT_EQ(H::getRandomHeroIdFromGrade(G::Rare), 5);  // the last, not a hero of another grade
  EXPECT_EQ(R::getRandomRelicIdFromGrade(G::Epic), 8);
  EXPECT_EQ(R::getRandomRelicAssetFromGrade(G::Epic)->id(), 7);
  // 0.6 x 4 = 2.4 gives index 2 among 1, 3, 4, 5, which is hero 4. This relies on the order of
  // registration: initModules is not called here, as it would sort the heroes by grade and put a
  // Rare one at that index.
  EXPECT_EQ(H::getRandomPlayerId(), 4);
  // An empty grade is never indexed: one log line and none.
  EXPECT_EQ(H::getRandomHeroIdFromGrade(G::Legendary), 0);
  // The function that returns an asset answers null for an empty grade, where the one that returns
  // an id answers 0.
  EXPECT_EQ(R::getRandomRelicAssetFromGrade(G::Common), nullptr);
  EXPECT_EQ(log().count(engine::LogLevel::Warning, Texts::heroGradeEmpty), 1);
  EXPECT_EQ(log().count(engine::LogLevel::Warning, Texts::relicGradeEmpty), 1);
}

TEST_F(HeroProgressTest, LateInitSortsHeroesByGrade) {
  // Registered out of order, Epic first, so the order checked below can only come from the
  // sorting.
  ProgressContent().hero(1, G::Epic).hero(2, G::Common).hero(3, G::Rare).use();
  initModules();
  std::vector<G> grades;
  for (const auto& hero : PersistenceAsset::instance()->listHero) grades.push_back(hero->grade);
  EXPECT_EQ(grades, (std::vector<G>{G::Common, G::Rare, G::Epic}));
  // Hero 1 is Epic and so ends up last in the sorted list. The formation still has to hold that
  // hero, found by its id and not by its place in the list.
  EXPECT_EQ(H::formation().listCurrentAsset().at(0), H::getHeroAsset(1));
}

// Replaces the recovery itself with a counter, so the test sees only whether the hero was asked to
// recover.
struct CountingHero : Hero {
  int recovered = 0;
  void recoveryHpWhenBotDie() override { ++recovered; }
};

TEST_F(HeroProgressTest, OnlyTheFourBotKindsLetTheHeroRecover) {
  H::checkRecoveryHpWhenBotDie(nullptr);  // no hero yet: nothing
  auto heroObject = engine::SceneObject::create("hero");
  auto& hero = heroObject->addComponent<CountingHero>();
  // The check finds its hero through Hero::instance(), so the counter means nothing unless this
  // component is that instance. The assert stops the test if it is not.
  ASSERT_EQ(Hero::instance(), &hero);
  auto units = engine::SceneObject::create("units");
  // All the bots are components of one object, which is enough because only the kind of the bot
  // matters here.
  Combatant* bots[] = {&units->addComponent<BotCarpenter>(), &units->addComponent<BotSolider>(),
                       &units->addComponent<BotArcher>(), &units->addComponent<BotZideradev>()};
  for (Combatant* bot : bots) H::checkRecoveryHpWhenBotDie(bot);
  EXPECT_EQ(hero.recovered, 4);
  H::checkRecoveryHpWhenBotDie(&units->addComponent<BotAttackEnemy>());  // another bot kind
  // The hero is a Combatant too, so it can be passed, but its own death must not count as a bot's.
  H::checkRecoveryHpWhenBotDie(&hero);
  H::checkRecoveryHpWhenBotDie(nullptr);
  EXPECT_EQ(hero.recovered, 4);
}

TEST_F(HeroProgressTest, EquipmentCapsStonesAndLevels) {
  ProgressContent().hero(1, G::Common).hero(2, G::Rare).hero(3, G::Epic).use();
  initModules();
  H::level().setLevel(2, 2);
  H::level().setLevel(3, 4);
  // The cap is five equipment levels for each hero level: 1 gives 5, 2 gives 10 and 4 gives 20. A
  // hero that is not owned counts as level 0 and gets 0.
  struct Row {
    int heroId, cap;
  } caps[] = {
      {1, 5},   // level 1
      {2, 10},  // level 2
      {3, 20},  // level 4: at the equipment maximum
      {9, 0},   // not owned
  };
  for (const Row& r : caps) EXPECT_EQ(E::getMaxLevelCanUpgrade(r.heroId), r.cap) << "hero " << r.heroId;
  EXPECT_FALSE(E::isReachedMaxLevelCanUpGrade(9, StatType::Atk));  // level 1 against cap 0
  // Equipment starts at level 1, so adding 4 gives 5, exactly the cap of a level 1 hero.
  E::increasingLevel(1, StatType::Def, 4);
  EXPECT_EQ(E::getLevel(1, StatType::Def), 5);
  EXPECT_TRUE(E::isReachedMaxLevelCanUpGrade(1, StatType::Def));
  E::setLevel(1, StatType::Def, 25);  // stored as given
  EXPECT_EQ(E::getLevel(1, StatType::Def), 25);
  EXPECT_FALSE(E::isReachedMaxLevelCanUpGrade(1, StatType::Def));  // equality, not at-least
  // Each stat has a level of its own: the changes to Def have left Atk at 1.
  EXPECT_EQ(E::getLevel(1, StatType::Atk), 1);
  // Level 1 gives no bonus and each later level adds 1 Def for this hero, so level 25 gives 24.
  EXPECT_EQ(E::getStatBuffValueByLevel(H::getHeroAsset(1), StatType::Def), BuffValue(24, 0));
  EXPECT_EQ(E::getPriceStoneUpgrade(1), 3);
  // Both prices fit twice the level plus one: 3 at level 1 and 39 at level 19.
  EXPECT_EQ(E::getPriceStoneUpgrade(19), 39);

  // Stones are counted apart for each profession, and those given without a profession have a
  // count of their own. The 7 is therefore neither a sum of the others nor added to them.
  E::updateReserveStone(HeroProfession::Luminar, 5);
  E::updateReserveStone(HeroProfession::Vanguard, 2);
  E::updateReserveStone(7);
  EXPECT_EQ(E::getReserveStone(HeroProfession::Luminar), 5);
  EXPECT_EQ(E::getReserveStone(HeroProfession::Vanguard), 2);
  EXPECT_EQ(E::getReserveStone(HeroProfession::Striker), 0);
  EXPECT_EQ(E::getReserveStone(), 7);
  EXPECT_EQ(E::getValueBuffIncrement(HeroProfession::Arcanist, StatType::MaxHp), 30);
  // CritRate is no stat that equipment raises, so its increment is 0 and not an error.
  EXPECT_EQ(E::getValueBuffIncrement(HeroProfession::Arcanist, StatType::CritRate), 0);
}

}  // namespace
