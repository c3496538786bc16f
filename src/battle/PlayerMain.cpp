/*
 * Puts the local player's hero and pets on the map, works out the gold paid per kill and counts
 * revives. The steps of init depend on each other: the buff table comes first because pet counts
 * may draw on it, and the hero comes before the pets because initPet looks at which hero is
 * listed. Both placements need the bonfire and are given up with a logged error without it, while
 * the gold is still set.
 */
#include "battle/PlayerMain.h"

#include <memory>
#include <string>

#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/CurrentInstance.h"
#include "battle/units/BuildingBonFire.h"
#include "battle/units/Hero.h"
#include "battle/units/HeroPastor.h"
#include "battle/units/IngameResourceHolder.h"
#include "battle/units/Pet.h"
#include "core/RMaths.h"
#include "core/ResourceLoader.h"
#include "data/HeroProgressData.h"
#include "data/config/HeroAsset.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/PetAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Template.h"

namespace game {

namespace {

CurrentInstance<PlayerMain> current("PlayerMain.instance");

constexpr float goldShareStageOne = 0.004f;
constexpr float goldShareLater = 0.002f;
constexpr float petAngleMin = 120;
constexpr float petAngleMax = 360;
constexpr float petDistance = 5;

// Null when no resource holder exists; the objects are then instantiated with a null parent.
engine::Transform* gameplayContainer() {
  IngameResourceHolder* holder = IngameResourceHolder::instance();
  return holder ? holder->gameplayContainer.get() : nullptr;
}

}  // namespace

PlayerMain* PlayerMain::instance() { return current.get(); }

void PlayerMain::awake() {
  Player::awake();
  current.set(*this);
}

void PlayerMain::onDestroy() { current.clear(this); }

void PlayerMain::init() {
  initOutterBuff();
  initHero();
  initPet();
  const int stageId = BattleSession::stageId();
  expectedGoldForStage = BattleSession::getGoldRewardForStage(stageId);
  // An expected 5000 gold pays 20 per kill on stage 1 and 10 on later stages.
  goldPerEnemy = expectedGoldForStage * (stageId == 1 ? goldShareStageOne : goldShareLater);
  // With 400 expected on stage 2 the share is 0.8, which is raised to 1 here.
  if (goldPerEnemy < 1.f) goldPerEnemy = BigNumber::one;
}

void PlayerMain::initHero() {
  const BattleController* controller = BattleController::instance();
  const int heroId = controller && controller->testHero ? controller->heroForTest : HeroProgressData::currentHeroId();
  const BuildingBonFire* bonfire = BuildingBonFire::instance();
  if (!bonfire) {
    engine::log::error("PlayerMain: no bonfire on the map to place hero " + std::to_string(heroId) + " at");
    return;
  }
  engine::Ref<Hero> hero = engine::instantiate(ResourceLoader::getHeroTemplate(heroId), gameplayContainer());
  if (!hero) return;  // the missing template is logged by the engine
  hero->transform().setPosition(bonfire->transform().position());
  // hero() searches this list, so reviving and the pastor test in initPet depend on this entry.
  listHero.push_back(hero);
  AssetRef<HeroAsset> asset =
      findFirst(PersistenceAsset::instance()->listHero, [heroId](const HeroAsset& h) { return h.id() == heroId; });
  // Only a warning: the hero already stands on the map, and setData below still runs, with an
  // empty asset.
  if (!asset) engine::log::warning("PlayerMain: hero " + std::to_string(heroId) + " has no hero asset");
  if (Hero* current = Hero::instance())
    current->setData(asset);
}

void PlayerMain::initPet() {
  // The cast gives null both for another hero and for no hero at all, so pets are still placed
  // when the hero is missing.
  if (dynamic_cast<const HeroPastor*>(hero())) return;
  if (!HeroProgressData::isPetUnlocked()) return;
  const BattleController* controller = BattleController::instance();
  const int petLevel = controller && controller->testPet ? controller->petLevelForTest
                                                         : HeroProgressData::getMaxPreviewLevel(HeroProgressData::upgradePet);
  const float angle = engine::Random::range(petAngleMin, petAngleMax);
  AssetRef<PetAsset> petAsset = findFirst(PersistenceAsset::instance()->listPetAsset,
                                          [](const PetAsset& p) { return p.equipmentType == WeaponSlotType::Pet; });
  if (!petAsset) engine::log::warning("PlayerMain: the pet list holds no asset of kind Pet; pets stay without data");
  const BuildingBonFire* bonfire = BuildingBonFire::instance();
  if (!bonfire) {
    engine::log::error("PlayerMain: no bonfire on the map to place the pets at");
    return;
  }
  const engine::Vector3 centre = bonfire->transform().position();
  const engine::Vector2 offset = RMaths::calculateOffsetByDegreeAndDistance(angle, petDistance);
  // Entries already listed count, so a repeated call adds just the difference: with one pet listed
  // and a count of 3, two are created. The push_back at the end of each pass is what lets the loop
  // finish.
  while (static_cast<int>(listPet.size()) < getPetCount()) {
    engine::Ref<Pet> pet = engine::instantiate(ResourceLoader::getPetTemplate(petLevel), gameplayContainer());
    if (!pet) return;  // the missing template is logged by the engine; trying again would loop
    pet->transform().setPosition({centre.x + offset.x, centre.y + offset.y, centre.z});
    pet->setData(petAsset);
    listPet.push_back(pet);
  }
}

void PlayerMain::reviveHero() {
  Player::reviveHero();
  ++reviveCount;
}

}  // namespace game
