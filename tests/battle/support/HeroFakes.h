#pragma once
// HeroFixture: a running battle with what the hero needs around it: the hero templates built in
// code (root with its three modules, centre point, scaler, body trigger, the blade ring and the
// ranged weapon), the probe and weapon-part templates per tier, a main camera, the joystick holder
// with a simulated stick, a walk area, and the ledger's buff tables to fill.
#include <memory>
#include <string>

#include "battle/BuffValue.h"
#include "battle/support/WeaponFakes.h"
#include "battle/units/Hero.h"
#include "battle/units/HwMelee.h"
#include "battle/units/HwRanged.h"
#include "battle/units/Texts.h"
#include "core/ResourceLoader.h"
#include "data/config/BuffConditionType.h"
#include "data/config/HeroAsset.h"
#include "engine/core/Math.h"
#include "engine/io/Resources.h"
#include "engine/ui/Joystick.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/CircleCollider2D.h"

namespace game::testing {

/// What a test hero is made of.
struct HeroSpec {
  float hp = 100;
  float movSpeed = 3;
  int blades = 3;
  /// The ring's turning speed, degrees per battle second.
  float swingSpeed = 90;
  float ringSize = 0;
  float rangedAttackSpeed = 0;
  float rangedReach = 6;
  float atkBuffPercent = 0;
  float hpBuffPercent = 0;
  /// The variant's own bonus (percent of the first formation value).
  float ownBonus = 0;
  engine::Vector3 position{};
};

/// The templates every hero needs: the probe, the blade ring and its blade, the bullet.
void registerHeroKit();
/// The hero template of that id (root with its three modules, centre, scaler, body trigger, the
/// blade ring and the ranged weapon; the unit made by addHero) and its look.
void registerHeroTemplate(int id, Hero& (*addHero)(engine::SceneObject&));

class HeroFixture : public WeaponFixture {
 protected:
  void SetUp() override;

  /// A hero of class T made from its template (registered under the next hero id) and set up.
  template <class T = Hero>
  T& spawnHero(const HeroSpec& spec = {}) {
    const int id = ++lastHeroId_;
    registerHeroTemplate(id, [](engine::SceneObject& root) -> Hero& { return root.addComponent<T>(); });
    return static_cast<T&>(placeHero(id, spec));
  }
  static std::shared_ptr<HeroAsset> heroAssetOf(int id, const HeroSpec& spec);
  static HwMelee& melee(const Hero& hero);
  /// A hit of damage from nobody, through the damageable module.
  static void hit(Hero& hero, float damage);
  static HwRanged& ranged(const Hero& hero);
  /// A collider with tag at position: a box of size (trigger) or, for size 0, a circle of radius.
  engine::Collider2D& place(std::string_view tag, engine::Vector3 position, engine::Vector2 boxSize, float radius = 0);
  /// An outer or level-up buff of (entity, stat, condition); condition None leaves it out of the key.
  void outer(BuffEntity entity, StatType stat, BuffConditionType condition, BuffValue buff);
  void levelUp(BuffEntity entity, StatType stat, BuffConditionType condition, BuffValue buff);
  /// A relic of the registry whose first formation's condition is of type with value.
  void relicCondition(int relicId, float value, BuffConditionType type = BuffConditionType::None);

  engine::Joystick* stick = nullptr;
  engine::Collider2D* walkArea = nullptr;

 private:
  Hero& placeHero(int id, const HeroSpec& spec);
  int lastHeroId_ = 0;
};

}  // namespace game::testing
