#include "battle/support/LoadBattle.h"

#include <memory>

#include "battle/AttackerModule.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/Projectile.h"
#include "battle/TargetCollisionDectector2D.h"
#include "battle/WeaponMelee.h"
#include "battle/WeaponPet.h"
#include "battle/WeaponRanged.h"
#include "battle/support/BattleLoad.h"
#include "battle/support/LoadScene.h"
#include "battle/support/WeaponFakes.h"
#include "data/config/CombatantAsset.h"
#include "engine/core/Scene.h"

namespace game::testing {

namespace {

constexpr float endlessHp = 1e12f;

struct WeaponSpec {
  float attack = 1, attackSpeed = 1, knockback = 0;
  int projectileCount = 0;
  float projectileSpeed = 0, projectileDuration = 0;
};

std::shared_ptr<CombatantAsset> assetOf(float movSpeed, const WeaponSpec& w) {
  auto asset = std::make_shared<CombatantAsset>();
  asset->movementStat.movSpeed = StatFloat(movSpeed);
  asset->damageableStat.maxHp = StatBigNumber(BigNumber(endlessHp));
  WeaponStatSet& weapon = asset->listWeapon.emplace_back();
  weapon.stat.attackPoint = StatBigNumber(BigNumber(w.attack));
  weapon.stat.attackSpeed = StatFloat(w.attackSpeed);
  weapon.stat.projectileCount = StatInt(w.projectileCount);
  weapon.stat.movSpeed = StatFloat(w.projectileSpeed);
  weapon.stat.projectileDuration = StatFloat(w.projectileDuration);
  weapon.effect.knockback = StatFloat(w.knockback);
  return asset;
}

/// The modules every unit shape gets: movement on the root, damage and life on "Life", the
/// attacker module with its target tags on "Attacker".
template <class Unit>
Unit& equip(engine::SceneObject& root, const char* targetTag) {
  Unit& unit = root.addComponent<Unit>();
  unit.withModel = false;
  root.addComponent<MovementModule>();
  engine::SceneObject& life = childNamed(root, {"Life"});
  life.addComponent<DamageableModule>();
  life.addComponent<LifeBigNumber>();
  childNamed(root, {"Attacker"}).addComponent<AttackerModule>().listTargetTag =
      std::make_shared<TargetTagList>(TargetTagList{targetTag});
  return unit;
}

WeaponRanged& addRanged(engine::SceneObject& root, const engine::Asset<engine::Template>& projectile) {
  auto& weapon = childNamed(root, {"Attacker", "Weapon"}).addComponent<WeaponRanged>();
  weapon.projectilePooling.templateAsset = projectile;
  return weapon;
}

// Shooters fire 3 projectiles 2.5 times a second and knock back what they hit.
constexpr WeaponSpec shooterWeapon{.attack = 1, .attackSpeed = 2.5f, .knockback = 3, .projectileCount = 3,
                                   .projectileSpeed = load::projectileSpeed, .projectileDuration = 3};

}  // namespace

void LoadEnemy::tickFrame() {
  LoadUnit::tickFrame();
  updateAttackingTarget();
  const engine::Vector3 at = transform().position();
  if (load::reachedBase(at)) transform().setPosition(load::enemyRespawn(index));
  if (MovementModule* movement = movementModule()) movement->setMovementDirNormalized(load::towardsBase(at));
}

void LoadTree::init(float hp) {
  DamageableStat stat;
  stat.maxHp = StatBigNumber(BigNumber(hp));
  engine::SceneObject& life = childNamed(object(), {"Life"});
  life.addComponent<LifeBigNumber>();
  module_ = &life.addComponent<DamageableModule>().initOnce(*this, stat);
  module_->onSpawned();
}

LoadBattle::LoadBattle() {
  load::setLayerMatrix();
  projectile = registerProjectile("test/load/projectile", {.radius = load::projectileRadius,
                                                           .layer = load::projectileLayer,
                                                           .updateMovDirOnFrame = true,
                                                           .willLookAtTarget = true});
  explosion = registerProjectile("test/load/explosion",
                                 {.radius = load::explosionRadius, .layer = load::projectileLayer, .lifeTime = 0.1f});

  engine::SceneObject& heroShape = LoadShapes::shooter(load::heroPosition());
  LoadShooter& hero = equip<LoadShooter>(heroShape, enemyTag);
  WeaponRanged& heroWeapon = addRanged(heroShape, projectile);
  heroWeapon.isProjectileExplosion = true;
  heroWeapon.explosionPooling.templateAsset = explosion;
  hero.setData(assetOf(0, shooterWeapon));

  for (int i = 0; i < load::bots; ++i) {
    engine::SceneObject& shape = LoadShapes::shooter(load::botPosition(i));
    LoadShooter& bot = equip<LoadShooter>(shape, enemyTag);
    addRanged(shape, projectile);
    bot.setData(assetOf(0, shooterWeapon));
  }
  for (int i = 0; i < load::pets; ++i) {
    engine::SceneObject& shape = LoadShapes::pet(load::petPosition(i));
    LoadUnit& pet = equip<LoadUnit>(shape, enemyTag);
    auto& weapon = childNamed(shape, {"Attacker", "Weapon"}).addComponent<WeaponPet>();
    weapon.meleeCollider = engine::Ref<engine::SceneObject>(childNamed(shape, {"Attacker", "Weapon", "MeleeCollider"}));
    pet.setData(assetOf(0, {.knockback = 2}));
  }
  for (int i = 0; i < load::enemies; ++i) {
    engine::SceneObject& shape = LoadShapes::enemy(load::enemyStart(i));
    LoadEnemy& enemy = equip<LoadEnemy>(shape, allyTag);
    enemy.index = i;
    auto& weapon = childNamed(shape, {"Attacker", "Weapon"}).addComponent<WeaponMelee>();
    weapon.colliderRotor = engine::Ref<engine::Transform>(childNamed(shape, {"Attacker", "Weapon", "Rotor"}).transform());
    weapon.meleeCollider =
        engine::Ref<engine::SceneObject>(childNamed(shape, {"Attacker", "Weapon", "Rotor", "MeleeCollider"}));
    childNamed(shape, {"Detector"}).addComponent<TargetCollisionDectector2D>();
    enemy.setData(assetOf(load::enemySpeed, {.attack = 1, .attackSpeed = 1}));
    enemies.emplace_back(enemy);
  }
  for (int i = 0; i < load::trees; ++i)
    LoadShapes::tree(load::treePosition(i)).addComponent<LoadTree>().init(endlessHp);
}

int LoadBattle::projectilesInFlight() { return static_cast<int>(engine::findObjectsOfType<Projectile>().size()); }

}  // namespace game::testing
