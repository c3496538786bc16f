#pragma once
// The templates of the bots, barracks and pets, built in code as the content's templates would be,
// for the bot tests and the battle-frame benchmark: the barracks model carrying its bot (body
// trigger, centre, scaler and model slot, detector, the bot's weapon), the bot's look, the pet with
// its weapon trigger, and the barracks slots themselves. Each bot's asset is its barracks' asset.
#include <functional>
#include <memory>
#include <string>

#include "battle/units/BuildingBonFire.h"
#include "battle/units/CharacterAnimationPlayer.h"
#include "battle/support/MapFixture.h"
#include "battle/units/MapBuilding.h"
#include "data/config/AssetRef.h"
#include "data/config/BuildingAsset.h"
#include "data/config/BuildingType.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace game::testing {

/// A unit's look that plays nothing and keeps no record, so a long run allocates nothing for it.
struct QuietModelPlayer : CharacterSkeletonPlayer {
  void playAnimMove() override {}
  void playAnimIdle() override {}
  void playAnimAttack(std::function<void()>) override {}
  void setHitting(bool) override {}
  void playAnimDie(std::function<void()> onComplete) override {
    if (onComplete) onComplete();
  }
};
/// Registers that look at path.
void registerQuietLook(const std::string& path);

/// What the bots of a barracks are made of.
struct BotMake {
  float hp = 100;
  float movSpeed = 2;
  float attack = 10;
  float attackSpeed = 1;
  /// The detector's radius, and the archer's shooting reach.
  float detectorRadius = 4;
  float reach = 6;
  float bodyRadius = 0.3f;
  /// The archer's arrows: per shot, speed and lifetime.
  int projectileCount = 1;
  float projectileSpeed = 8;
  float projectileDuration = 2;
  /// The melee strike's trigger.
  float meleeRadius = 0.5f;
  /// The logs a barracks costs.
  float cost = 10;
};

/// The four barracks' building assets in the running content, with a weapon of make.
void addBarracksAssets(const BotMake& make = {});
/// The registry's asset of the barracks type.
AssetRef<BuildingAsset> barracksAssetOf(BuildingType type);
/// Registers the barracks model at its current grade (its bot inside), the bot's look and, for the
/// archer, its arrow; the templates of one type are registered once per process state.
void registerBotTemplates(BuildingType type, const BotMake& make = {});
/// A barracks slot of class T for the type: a slot as the map's, with a building modeler.
template <class T>
T& makeBarracks(BuildingType type, engine::Vector3 position);
/// The bonfire: an object with the bonfire building at position.
BuildingBonFire& makeBonfire(engine::Vector3 position);

/// What a pet is made of.
struct PetMake {
  float movSpeed = 2;
  float attack = 5;
  float bodyRadius = 0.3f;
  float weaponRadius = 0.6f;
  float detectorRadius = 6;
};
/// Registers the pet template of that level (ResourceLoader::getPetTemplate) and its look.
void registerPetTemplate(int level, const PetMake& make = {});

// ---- Implementation of the template ---------------------------------------------------------------

void addModeler(MapBuilding& slot);

template <class T>
T& makeBarracks(BuildingType type, engine::Vector3 position) {
  MapBuilding& slot =
      makeSlotWith(type, position, [](engine::SceneObject& root) -> MapBuilding& { return root.addComponent<T>(); });
  addModeler(slot);
  return static_cast<T&>(slot);
}

}  // namespace game::testing
