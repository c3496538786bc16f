#pragma once
// Fakes for the weapon tests: projectile and explosion templates registered by the test (the
// real ones come with the units), weapons with their strikes opened up, and WeaponFixture, which
// builds shooters, melee units and targets by hand on a running battle clock.
#include <functional>
#include <string>
#include <string_view>

#include "battle/Projectile.h"
#include "battle/WeaponMelee.h"
#include "battle/WeaponMeleeBotAttack.h"
#include "battle/WeaponPet.h"
#include "battle/WeaponRanged.h"
#include "battle/support/UnitFakes.h"
#include "engine/io/Template.h"

namespace game::testing {

/// How a registered projectile template is made.
struct ProjectileSpec {
  float radius = 0.1f;
  int layer = 0;
  /// The template's own lifetime (the explosions use it).
  float lifeTime = 0;
  bool updateMovDirOnFrame = false;
  bool willLookAtTarget = false;
  HeadDirection headDirection = HeadDirection::Right;
};
/// Registers a template at path: a trigger circle and a Projectile set as spec says.
engine::Asset<engine::Template> registerProjectile(std::string_view path, const ProjectileSpec& spec);

struct OpenRanged : WeaponRanged {
  using WeaponRanged::attack;
  using WeaponRanged::canAttack;
};
struct OpenMelee : WeaponMelee {
  using WeaponMelee::attack;
};
struct OpenMeleeBot : WeaponMeleeBotAttack {
  using WeaponMeleeBotAttack::attack;
};

/// A melee weapon's parts: a rotor on the weapon's object and the collider ahead of it, off.
struct MeleeParts {
  engine::Transform* rotor;
  engine::SceneObject* collider;
};
/// Builds them under weapon (which gets the TriggerBody2D that routes the collider's contacts).
MeleeParts addMeleeParts(engine::SceneObject& weapon, float radius, float reach);

class WeaponFixture : public UnitFixture {
 protected:
  void SetUp() override;

  /// A target: tagged "Enemy", hp 1000, nothing of its own that attacks.
  TestUnit& makeTarget(std::string name, engine::Vector3 position, float hp = 1000);
  /// A unit whose weapon object gets weapon T, set up by setUp before the unit spawns, with the
  /// unit's asset changed by asset first. Tagged "Ally", aiming at "Enemy".
  template <class T>
  T& makeArmed(UnitSpec spec, const std::function<void(T&)>& setUp = {},
               const std::function<void(CombatantAsset&)>& asset = {}) {
    const bool spawn = spec.spawn_;
    spec.tag("Ally").targetTags({"Enemy"}).spawn(false).weapon([&setUp](engine::SceneObject& weapon) {
      T& w = weapon.addComponent<T>();
      if (setUp) setUp(w);
    });
    TestUnit& unit = makeUnit(spec);
    auto built = assetOf(spec);
    if (asset) asset(*built);
    if (spawn) unit.setData(built);
    return *dynamic_cast<T*>(unit.getDefaultWeapon());
  }
  /// Damage taken so far by a unit of makeTarget.
  static float damageTaken(const TestUnit& target, float hp = 1000);

  BattleController* controller = nullptr;
  engine::Asset<engine::Template> projectile;
};

}  // namespace game::testing
