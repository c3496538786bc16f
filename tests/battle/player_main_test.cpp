// The main player: what init puts on the map and in which order, the stage's gold per kill, the
// pets around the bonfire, the revive count, and the bot ledger.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleSession.h"
#include "battle/PlayerBot.h"
#include "battle/PlayerMain.h"
#include "battle/Register.h"
#include "battle/support/BattleFixture.h"
#include "battle/units/BuildingBonFire.h"
#include "battle/units/HeroPastor.h"
#include "battle/units/Pet.h"
#include "core/ResourceLoader.h"
#include "data/HeroProgressData.h"
#include "data/StageProgressData.h"
#include "data/config/HeroAsset.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/PetAsset.h"
#include "engine/io/Resources.h"
#include "engine/testing/ForceRandom.h"

namespace {

using namespace game;
using game::testing::BattleFixture;
using game::testing::battleJournal;
using engine::Vector3;

// Appends to the journal shared by the recording units below, so one list shows the order in which
// they spawned.
void note(const std::string& what) { battleJournal().push_back(what); }

// Stands in for the real hero: its spawn line tells whether the relic table was already filled,
// and revives are counted and not carried out.
struct RecordingHero : Hero {
  int revives = 0;
  // Placement is what these tests watch: no model, probe or camera follower to set up.
  void initOnce() override {}
  void onSpawned() override {
    const PlayerMain* main = PlayerMain::instance();
    // A missing main player also reads as "before the relics", so a wrong order shows as a failed
    // comparison and not as a crash.
    note(std::string("hero ") + (main && main->outterBuff ? "after the relics" : "before the relics"));
  }
  void revive(float hpRevive) override {
    ++revives;
    EXPECT_EQ(hpRevive, 1.f);
  }
};
// Stays a HeroPastor, so code that treats pastors differently still recognises it, while the real
// setup is skipped.
struct RecordingPastor : HeroPastor {
  void initOnce() override {}
  void onSpawned() override { note("pastor"); }
};
struct RecordingPet : Pet {
  std::string modelAssetKey() const override { return {}; }  // no look to load
  void onSpawned() override {
    // Without a pet asset the line reads "pet 0", which shows in the journal comparison.
    const auto* pet = dynamic_cast<const PetAsset*>(asset.get());
    note("pet " + std::to_string(pet ? pet->id() : 0));
  }
};

constexpr int heroId = 1;
constexpr int pastorId = 2;
// Three different non-zero values, so a swapped or dropped coordinate cannot pass unnoticed.
const Vector3 bonfireAt{2, 3, 7};

// Fixture that fills the asset registry, registers templates with recording units and creates a
// PlayerMain. It does not call init: each test first sets its pet line, cards, stage or random
// draw, then calls init or starts the battle.
class PlayerMainTest : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    registerBattle();
    PersistenceAsset& registry = *PersistenceAsset::instance();
    for (int id : {heroId, pastorId}) {
      auto hero = std::make_shared<HeroAsset>();
      hero->setId(id);
      registry.listHero.push_back(hero);
    }
    // The first pet of kind Pet is the one the pets get, whatever comes before it.
    for (auto [id, kind] : {std::pair{10, WeaponSlotType::MeleeWeapon}, {11, WeaponSlotType::Pet}, {12, WeaponSlotType::Pet}}) {
      auto pet = std::make_shared<PetAsset>();
      pet->setId(id);
      pet->equipmentType = kind;
      registry.listPetAsset.push_back(pet);
    }
    using ResourceLoader::joinPath;
    // Hero templates are found by hero id. The pet template is named "1" although the pet asset
    // used has id 11, so the two numbers are not the same thing.
    engine::Resources::registerTemplate(joinPath({ResourcePaths::heroes, std::to_string(heroId)}),
                                        [](engine::SceneObject& root) { root.addComponent<RecordingHero>(); });
    engine::Resources::registerTemplate(joinPath({ResourcePaths::heroes, std::to_string(pastorId)}),
                                        [](engine::SceneObject& root) { root.addComponent<RecordingPastor>(); });
    engine::Resources::registerTemplate(joinPath({ResourcePaths::pets, "1"}),
                                        [](engine::SceneObject& root) { root.addComponent<RecordingPet>(); });
    // Must exist before init, which takes the spawn positions from it.
    engine::Ref<engine::SceneObject> bonfire = engine::SceneObject::create("Bonfire");
    bonfire->transform().setPosition(bonfireAt);
    bonfire->addComponent<BuildingBonFire>();
    HeroProgressData::currentPick().setId(heroId);
    main = &engine::SceneObject::create("PlayerMain")->addComponent<PlayerMain>();
  }

  static void ownPetLine() { HeroProgressData::heroUpgradeLevels().setLevel(HeroProgressData::upgradePet, 1); }
  /// A pet-count card of +1, as the level-up table files it.
  void addPetCountCard() { main->levelUpBuff.stack("PetLimitCountIncreaseCount", {1, 0}); }

  PlayerMain* main = nullptr;
};

TEST_F(PlayerMainTest, InitPutsTheHeroAtTheBonfireAfterTheRelicsThenThePets) {
  ownPetLine();
  // The draw is forced before init because init spawns the pet. At 180 degrees and a distance of 5
  // the offset is (-5, 0), so from (2, 3, 7) the pet lands at (-3, 3, 7).
  engine::testing::forceRandom({0.25f});  // 120 + 0.25 x 240 = 180 degrees: straight left
  EXPECT_EQ(PlayerMain::instance(), main);
  main->init();
  // The exact order matters: the relic table is filled before the hero spawns, and the pet comes
  // last. Pet 11 shows that the melee entry 10 was passed over and that 12 was not reached.
  EXPECT_EQ(battleJournal(), (std::vector<std::string>{"hero after the relics", "pet 11"}));
  ASSERT_NE(main->hero(), nullptr);
  EXPECT_EQ(main->hero(), Hero::instance());
  EXPECT_EQ(main->hero()->transform().position(), bonfireAt);
  EXPECT_EQ(main->hero()->object().transform().parent(), &gameplay->transform());
  ASSERT_EQ(main->listPet.size(), 1u);
  const Vector3 pet = main->listPet[0]->transform().position();
  EXPECT_NEAR(pet.x, bonfireAt.x - 5, 1e-4f);
  EXPECT_NEAR(pet.y, bonfireAt.y, 1e-4f);
  EXPECT_EQ(pet.z, bonfireAt.z) << "the bonfire's depth is kept";
  EXPECT_TRUE(main->isMain());
}

TEST_F(PlayerMainTest, TheBattleStartRunsInitOnce) {
  // The test never calls init itself, so the single hero, the relic table and the gold share all
  // come from the battle start.
  startBattle();
  EXPECT_EQ(main->listHero.size(), 1u);
  EXPECT_TRUE(main->outterBuff.has_value());
  EXPECT_EQ(main->goldPerEnemy, main->expectedGoldForStage * 0.004f) << "the session's stage 1";
}

TEST_F(PlayerMainTest, PetsFollowTheCountAndThePetLine) {
  struct Row {
    const char* why;
    bool petLine;
    int cards;
    int hero;
    std::size_t pets;
  };
  // The pet line gives one pet and each card adds one, so the line with one card makes 1 + 1 = 2.
  // Without the line a card gives none, and a pastor has none even with two cards.
  const Row rows[] = {
      {"no pet line, no card: none", false, 0, heroId, 0},
      {"the line alone: one", true, 0, heroId, 1},
      {"the line and a count card: two", true, 1, heroId, 2},
      {"a card without the line is not enough to spawn", false, 1, heroId, 0},
      {"a pastor fights without pets, cards or not", true, 2, pastorId, 0},
  };
  for (const Row& r : rows) {
    // Written in each row, with 0 where there is no line, because the level outlives the
    // PlayerMain of the row before.
    HeroProgressData::heroUpgradeLevels().setLevel(HeroProgressData::upgradePet, r.petLine ? 1 : 0);
    HeroProgressData::currentPick().setId(r.hero);
    // A fresh PlayerMain starts with empty lists and no cards. It replaces main before the cards
    // are added, since addPetCountCard files them on whatever main points to.
    main = &engine::SceneObject::create("PlayerMain")->addComponent<PlayerMain>();
    // Cards go in before init, which reads the pet count when it spawns.
    for (int c = 0; c < r.cards; ++c) addPetCountCard();
    main->init();
    EXPECT_EQ(main->listPet.size(), r.pets) << r.why;
    EXPECT_EQ(main->listHero.size(), 1u) << r.why;
    for (const engine::Ref<Pet>& pet : main->listPet)  // one drawn angle for all pets of one call
      EXPECT_EQ(pet->transform().position(), main->listPet[0]->transform().position()) << r.why;
  }
}

// spawnPet fills up to the allowed count and does not add one per call. With one pet out and a
// count of 1 nothing happens; a card raises the count to 2 and the next call adds the one that is
// missing.
TEST_F(PlayerMainTest, SpawnPetAddsUpToTheCountAtAFreshAngle) {
  ownPetLine();
  engine::testing::forceRandom({0.25f});
  main->init();
  main->spawnPet();
  EXPECT_EQ(main->listPet.size(), 1u) << "the count is reached: nothing added";

  addPetCountCard();
  // 120 + 0.625 x 240 = 270, so the offset is (0, -5) and the second pet lands at (2, -2, 7). The
  // first pet's position is checked afterwards to show that it was not moved.
  engine::testing::forceRandom({0.625f});  // 270 degrees: straight down
  main->spawnPet();
  ASSERT_EQ(main->listPet.size(), 2u) << "exactly one more";
  const Vector3 second = main->listPet[1]->transform().position();
  EXPECT_NEAR(second.x, bonfireAt.x, 1e-4f);
  EXPECT_NEAR(second.y, bonfireAt.y - 5, 1e-4f);
  EXPECT_NEAR(main->listPet[0]->transform().position().x, bonfireAt.x - 5, 1e-4f) << "the first pet stays";
}

TEST_F(PlayerMainTest, EachKillPaysAShareOfTheStagesGoldNeverBelowOne) {
  struct Row {
    const char* why;
    int stageIndex;
    float share;
  };
  const Row rows[] = {
      {"stage 1 pays 0.4 % a kill", 0, 0.004f},
      {"later stages pay 0.2 %", 1, 0.002f},
  };
  for (const Row& r : rows) {
    // The stage is set before init, which works out the gold from it. Stage info is looked up by
    // an index from 0, while the reward below takes the stage number from 1, hence stageIndex + 1.
    BattleSession::setStageInfo(StageProgressData::getStageInfo(r.stageIndex));
    main = &engine::SceneObject::create("PlayerMain")->addComponent<PlayerMain>();
    main->init();
    const BigNumber expected = BattleSession::getGoldRewardForStage(r.stageIndex + 1);
    EXPECT_EQ(main->expectedGoldForStage, expected) << r.why;
    EXPECT_EQ(main->goldPerEnemy, expected * r.share) << r.why;
    EXPECT_GE(main->goldPerEnemy, BigNumber::one) << r.why;
  }
  // About 1857.8 gold on stage 1: about 7.43 a kill.
  BattleSession::setStageInfo(StageProgressData::getStageInfo(0));
  // Runs init again on the last row's player after going back to stage 1. 1857.8 x 0.004 is about
  // 7.431, inside the tolerance of 0.01 around 7.43.
  main->init();
  EXPECT_NEAR(main->goldPerEnemy.toValueFloat(), 7.43f, 0.01f);
}

TEST_F(PlayerMainTest, ReviveCountsEachRevive) {
  main->init();
  // The cast succeeds because the template for heroId adds a RecordingHero; its counter shows that
  // the call reached the hero and did not just raise reviveCount.
  auto* hero = dynamic_cast<RecordingHero*>(main->hero());
  ASSERT_NE(hero, nullptr);
  main->reviveHero();
  EXPECT_EQ(hero->revives, 1);
  EXPECT_EQ(main->reviveCount, 1) << "the resurrection popup offers no second revive";
}

// A bot's init leaves a relic table that is present but empty, so buff lookups give zero and need
// no special case for a missing table.
TEST_F(PlayerMainTest, ABotLedgerHasAnEmptyRelicTableAndNoUnits) {
  auto& bot = engine::SceneObject::create("PlayerBot")->addComponent<PlayerBot>();
  bot.init();
  ASSERT_TRUE(bot.outterBuff.has_value());
  EXPECT_TRUE(bot.outterBuff->empty());
  EXPECT_EQ(bot.getHeroAttackRangeBuff(), BuffValue::zero);
  EXPECT_EQ(bot.hero(), nullptr);
  EXPECT_TRUE(bot.listPet.empty());
  EXPECT_FALSE(bot.isMain());
  // Creating and starting a bot must leave the shared instance pointing at the main player from
  // SetUp.
  EXPECT_EQ(PlayerMain::instance(), main) << "a bot ledger is not the main one";
}

}  // namespace
