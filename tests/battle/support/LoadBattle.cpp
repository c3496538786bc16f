/*
 * Builds a crowd of one hero, bots, pets, enemies and trees whose stats, hits and projectiles keep
 * the battle busy. The LoadBattle constructor sets the layer matrix, fills the ledger and
 * registers the projectile templates before it makes a unit. Each unit then goes through the same
 * path: a shape, its modules, its role or index where needed, its weapon, and setData at the end.
 * During the run the units' stat hooks choose a ledger getter by role, so the player's buff tables
 * are the state they all share.
 */
#include "battle/support/LoadBattle.h"

#include <memory>

#include "battle/AttackerModule.h"
#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/Player.h"
#include "battle/Projectile.h"
#include "battle/TargetCollisionDectector2D.h"
#include "battle/WeaponMelee.h"
#include "battle/WeaponPet.h"
#include "battle/WeaponRanged.h"
#include "battle/support/BattleLoad.h"
#include "battle/support/LoadScene.h"
#include "battle/support/WeaponFakes.h"
#include "data/BuffKey.h"
#include "data/config/CombatantAsset.h"
#include "engine/core/Scene.h"

namespace game::testing {

namespace {

// Far more than a long run takes off, yet small enough that a hit of 1 shows in the hp share.
constexpr float endlessHp = 1e6f;

// The defaults describe a plain close-range weapon; only shooters fill in the projectile fields.
struct WeaponSpec {
  float attack = 1, attackSpeed = 1, knockback = 0;
  int projectileCount = 0;
  float projectileSpeed = 0, projectileDuration = 0;
};

std::shared_ptr<CombatantAsset> assetOf(float movSpeed, const WeaponSpec& w) {
  auto asset = std::make_shared<CombatantAsset>();
  asset->movementStat.movSpeed = StatFloat(movSpeed);
  // With 1e6 hit points a hit of 1 lowers the share by 0.000001, about 17 float steps just below
  // 1, so the change is not rounded away.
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
  // The role keeps its default, Enemy, until the caller changes it. setData is also left to the
  // caller, so that role and weapon are in place first.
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

// Callers run this between equip and setData: the attacker module is then already on the parent,
// and the weapon exists when its stats arrive.
WeaponRanged& addRanged(engine::SceneObject& root, const engine::Asset<engine::Template>& projectile) {
  auto& weapon = childNamed(root, {"Attacker", "Weapon"}).addComponent<WeaponRanged>();
  weapon.projectilePooling.templateAsset = projectile;
  return weapon;
}

// Shooters fire 3 projectiles 2.3 times a second, which keeps about 300 in flight, and knock back
// what they hit.
constexpr WeaponSpec shooterWeapon{.attack = 1, .attackSpeed = 2.3f, .knockback = 3, .projectileCount = 3,
                                   .projectileSpeed = load::projectileSpeed, .projectileDuration = 3};

// fillLedger and the bots' getters share this type; if they differed, the per-type building
// entries would be filled for bots that are not there.
constexpr BuildingType botType = BuildingType::BotArcher;

/// Tables as large as a late run's: every entry the units read, among as many the getters pass
/// over (the relic table about 60 entries, the card table about 30).
void fillLedger(Player& ledger) {
  using E = BuffEntity;
  using S = StatType;
  // emplace discards an outer table that is already there, while the card entries are stacked onto
  // whatever levelUpBuff holds.
  BuffTable& relics = ledger.outterBuff.emplace();
  BuffTable& cards = ledger.levelUpBuff;
  // The 31 passes stack 62 relic and 31 card buffs; the four lines after the loop add two to each
  // table, making 64 and 33. Each pair is a flat value followed by a percent, so {1, 0.01f} is
  // plus 1 and 0.01.
  for (int s = 1; s < 32; ++s) {
    const auto stat = static_cast<S>(s);
    relics.stack(BuffTextFormatter::buildTargetKey(E::Hero, stat), {1, 0.01f});
    relics.stack(BuffTextFormatter::buildTargetKey(E::Building, stat, botType), {1, 0.01f});
    cards.stack(BuffTextFormatter::buildTargetKey(E::Pet, stat), {0, 0.02f});
  }
  relics.stack(BuffTextFormatter::buildTargetKey(E::Building, S::Atk, BuildingType::Bot), {0, 0.1f});
  // Only the flat part is filled, since getDynamicWeaponKnockback returns the value of the
  // knockback buff and not its percent.
  relics.stack(BuffTextFormatter::buildTargetKey(E::Enemy, S::Knockback), {1, 0});
  cards.stack(BuffTextFormatter::buildTargetKey(E::Hero, S::Atk, BuffConditionType::ReduceCurrentHp), {0, 0.05f});
  cards.stack(BuffTextFormatter::buildTargetKey(E::Building, S::Atk, BuildingType::All), {0, 0.05f});
}

}  // namespace

void fillLoadLedger(Player& ledger) { fillLedger(ledger); }

// The index is ignored because a load unit carries one weapon. Without a ledger each role gets 0.
// A bot adds two percents and so makes two getter calls, where hero and pet make one.
float LoadUnit::getDynamicAttackPoint(int) {
  const Player* p = player();
  if (!p) return 0;
  switch (role) {
    case LoadRole::Hero: return p->getHeroAttackRangeBuff().percent;
    case LoadRole::Bot: return p->getBuildingAttackRangeBuff(botType).percent + p->getBotAttackBuff(botType).percent;
    case LoadRole::Pet: return p->getPetAttackMeleeBuff().percent;
    case LoadRole::Enemy: return 0;
  }
  return 0;
}

float LoadUnit::getDynamicAttackSpeed(int) {
  const Player* p = player();
  if (!p) return 0;
  switch (role) {
    case LoadRole::Hero: return p->getHeroAttackSpeedBuff().percent;
    case LoadRole::Bot: return p->getBuildingAttackSpeedBuff(botType).percent;
    case LoadRole::Pet: return p->getPetAttackSpeedBuff().percent;
    case LoadRole::Enemy: return 0;
  }
  return 0;
}

// Returns a flat force, the same for hero, bots and pets. It comes on top of the asset's own
// knockback, which is 3 for shooters and 2 for pets.
float LoadUnit::getDynamicWeaponKnockback(int) {
  const Player* p = player();
  return p && role != LoadRole::Enemy ? p->getEnemyKnockBackForceBuff().value : 0;
}

// Pets fall through to 0 together with enemies, so their maximum is the asset's; the defense hook
// below splits the roles the same way.
float LoadUnit::getDynamicMaxHp() {
  const Player* p = player();
  if (!p) return 0;
  if (role == LoadRole::Hero) return p->getHeroMaxHpBuff().percent;
  return role == LoadRole::Bot ? p->getBuildingMaxHpBuff(botType).percent : 0;
}

float LoadUnit::getDynamicDefensePoint() {
  const Player* p = player();
  if (!p) return 0;
  if (role == LoadRole::Hero) return p->getHeroDefenseBuff().percent;
  return role == LoadRole::Bot ? p->getBuildingDefenseBuff(botType).percent : 0;
}

float LoadUnit::getDynamicDamageReduction() {
  const Player* p = player();
  return p && role == LoadRole::Hero ? p->getHeroDmgReduction().value : 0;
}

// Reads the getters of getDynamicAttackPoint again, except that a bot leaves out its building
// range percent. The target plays no part.
float LoadUnit::getExtraTargetingDamageBuff(IDamageable*) {
  const Player* p = player();
  if (!p) return 0;
  switch (role) {
    case LoadRole::Hero: return p->getHeroAttackRangeBuff().percent;
    case LoadRole::Bot: return p->getBotAttackBuff(botType).percent;
    case LoadRole::Pet: return p->getPetAttackMeleeBuff().percent;
    case LoadRole::Enemy: return 0;
  }
  return 0;
}

// The attacker is ignored, and hero and pets get 0.
float LoadUnit::getExtraReceivingDamageBuff(IAttacker*) {
  // An enemy takes more from the player's side as its relics raise enemy damage taken.
  const Player* p = player();
  if (!p) return 0;
  if (role == LoadRole::Enemy) return p->getOutterBuffValue(BuffEntity::Enemy, StatType::DmgTaken).percent;
  return role == LoadRole::Bot ? p->getBotReflectDamageBuff(botType).percent : 0;
}

// The position is read once, before a possible respawn. On the frame an enemy is sent back, its
// direction is still the one from the base, and the next frame works it out from the ring. Setting
// the direction every frame also turns an enemy back towards the base after knockback has shifted
// it.
void LoadEnemy::tickFrame() {
  LoadUnit::tickFrame();
  updateAttackingTarget();
  const engine::Vector3 at = transform().position();
  if (load::reachedBase(at)) transform().setPosition(load::enemyRespawn(index));
  if (MovementModule* movement = movementModule()) movement->setMovementDirNormalized(load::towardsBase(at));
}

// Call once per tree, as each call adds new components. The tree's own stat hooks return zero, so
// hp is the only source of its maximum.
void LoadTree::init(float hp) {
  DamageableStat stat;
  stat.maxHp = StatBigNumber(BigNumber(hp));
  engine::SceneObject& life = childNamed(object(), {"Life"});
  life.addComponent<LifeBigNumber>();
  module_ = &life.addComponent<DamageableModule>().initOnce(*this, stat);
  // Trees have no setData to bring them to life, so the module is initialised and marked as
  // spawned by hand.
  module_->onSpawned();
}

LoadBattle::LoadBattle() {
  load::setLayerMatrix();
  // Without a player the tables stay unfilled and the units' buff hooks return 0, but the crowd is
  // still built.
  if (Player* ledger = Combatant::player()) fillLedger(*ledger);
  projectile = registerProjectile("test/load/projectile", {.radius = load::projectileRadius,
                                                           .layer = load::projectileLayer,
                                                           .updateMovDirOnFrame = true,
                                                           .willLookAtTarget = true});
  explosion = registerProjectile("test/load/explosion",
                                 {.radius = load::explosionRadius, .layer = load::projectileLayer, .lifeTime = 0.1f});

  engine::SceneObject& heroShape = LoadShapes::shooter(load::heroPosition());
  LoadShooter& hero = equip<LoadShooter>(heroShape, enemyTag);
  hero.role = LoadRole::Hero;
  WeaponRanged& heroWeapon = addRanged(heroShape, projectile);
  // Only the hero's shots explode, so it alone needs a second pool template.
  heroWeapon.isProjectileExplosion = true;
  heroWeapon.explosionPooling.templateAsset = explosion;
  // A move speed of 0 keeps the hero in place, and the bots below get the same. Before buffs, 3
  // shots at 2.3 a second lasting 3 seconds put at most about 21 in the air for each shooter.
  hero.setData(assetOf(0, shooterWeapon));

  for (int i = 0; i < load::bots; ++i) {
    engine::SceneObject& shape = LoadShapes::shooter(load::botPosition(i));
    LoadShooter& bot = equip<LoadShooter>(shape, enemyTag);
    bot.role = LoadRole::Bot;
    addRanged(shape, projectile);
    bot.setData(assetOf(0, shooterWeapon));
  }
  for (int i = 0; i < load::pets; ++i) {
    engine::SceneObject& shape = LoadShapes::pet(load::petPosition(i));
    LoadUnit& pet = equip<LoadUnit>(shape, enemyTag);
    pet.role = LoadRole::Pet;
    auto& weapon = childNamed(shape, {"Attacker", "Weapon"}).addComponent<WeaponPet>();
    weapon.meleeCollider = engine::Ref<engine::SceneObject>(childNamed(shape, {"Attacker", "Weapon", "MeleeCollider"}));
    // Only knockback is named, so attack and attack speed keep the WeaponSpec default of 1.
    pet.setData(assetOf(0, {.knockback = 2}));
  }
  for (int i = 0; i < load::enemies; ++i) {
    engine::SceneObject& shape = LoadShapes::enemy(load::enemyStart(i));
    LoadEnemy& enemy = equip<LoadEnemy>(shape, allyTag);
    // The index has to be stored because tickFrame uses it to pick the respawn point; the role is
    // already Enemy by default.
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

// Explosions are counted too, as they are registered through the same projectile helper. Each call
// searches the scene afresh, so the number is never stale.
int LoadBattle::projectilesInFlight() { return static_cast<int>(engine::findObjectsOfType<Projectile>().size()); }

}  // namespace game::testing
