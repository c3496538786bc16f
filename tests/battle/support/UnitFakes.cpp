/*
 * Turns a UnitSpec into a working combatant: makeUnit assembles the object tree, assetOf turns the
 * spec's numbers into a stat asset, and setData hands that asset to the unit. The fixture's setup
 * registers the model template under the key TestUnit asks for, so a unit that wants a model gets
 * the recording player.
 */
#include "battle/support/UnitFakes.h"

#include "battle/DamageableModule.h"
#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/Register.h"
#include "battle/TargetCollisionDectector2D.h"
#include "engine/io/Resources.h"
#include "engine/world/CircleCollider2D.h"

namespace game::testing {

namespace {
void addTrigger(engine::SceneObject& object, float radius) {
  auto& collider = object.addComponent<engine::CircleCollider2D>();
  collider.setTrigger(true);
  collider.setRadius(radius);
}
}  // namespace

void UnitFixture::SetUp() {
  BattleFixture::SetUp();
  registerBattle();
  engine::Resources::registerTemplate(std::string(TestUnit::modelKey), [](engine::SceneObject& root) {
    root.addComponent<RecordingModelPlayer>();
    root.addComponent<FakeSortingPart>();
  });
}

BattleController& UnitFixture::runBattle() {
  BattleController& controller = startBattle();
  // Stops at the first step where the battle time is above 0, with 120 as the limit.
  stepUntil([&] { return controller.time > 0; }, 120);
  return controller;
}

// Makes a new asset on each call, so changing one unit's stats never touches another's. The single
// weapon entry sits at index 0.
std::shared_ptr<CombatantAsset> UnitFixture::assetOf(const UnitSpec& spec) {
  auto asset = std::make_shared<CombatantAsset>();
  asset->movementStat.movSpeed = StatFloat(spec.movSpeed_);
  asset->damageableStat.maxHp = StatBigNumber(BigNumber(spec.hp_));
  asset->damageableStat.defensePoint = StatFloat(spec.defense_);
  asset->damageableStat.damageReduction = StatFloat(spec.reduction_);
  WeaponStatSet& weapon = asset->listWeapon.emplace_back();
  weapon.stat.attackPoint = StatBigNumber(BigNumber(spec.attack_));
  weapon.stat.attackSpeed = StatFloat(spec.attackSpeed_);
  weapon.stat.critRate = StatFloat(spec.critRate_);
  weapon.stat.critDamage = StatFloat(spec.critDamage_);
  weapon.stat.damageBuffSelf = StatFloat(spec.damageBuffSelf_);
  weapon.effect.knockback = StatFloat(spec.knockback_);
  return asset;
}

// Needs gameplay to be set, as the unit is created beneath it.
TestUnit& UnitFixture::makeUnit(const UnitSpec& spec, const std::function<void(TestUnit&)>& beforeSpawn) {
  engine::Ref<engine::SceneObject> root = engine::SceneObject::create(spec.name_, &gameplay->transform());
  root->setTag(spec.tag_);
  root->transform().setPosition(spec.position_);
  TestUnit& unit = root->addComponent<TestUnit>();
  root->addComponent<MovementModule>();
  root->addComponent<DamageableModule>();
  root->addComponent<LifeBigNumber>();
  addTrigger(*root, 0.5f);

  engine::Ref<engine::SceneObject> scaler = engine::SceneObject::create("Scaler", &root->transform());
  engine::SceneObject::create("Flip", &scaler->transform());
  unit.scaler = engine::Ref<engine::Transform>(scaler->transform());

  engine::Ref<engine::SceneObject> attacker = engine::SceneObject::create("Attacker", &root->transform());
  attacker->addComponent<AttackerModule>().listTargetTag = std::make_shared<TargetTagList>(spec.targetTags_);
  engine::Ref<engine::SceneObject> weapon = engine::SceneObject::create("Weapon", &attacker->transform());
  // A custom weapon replaces the TestWeapon, and weaponOf then works only if that weapon derives
  // from TestWeapon.
  if (spec.addWeapon_)
    spec.addWeapon_(*weapon);
  else
    weapon->addComponent<TestWeapon>();
  if (spec.weaponRadius_ > 0) addTrigger(*weapon, spec.weaponRadius_);

  // With a radius of 0 the detector object isn't created at all, whereas the weapon object stays
  // and merely lacks its trigger.
  if (spec.detectorRadius_ > 0) {
    engine::Ref<engine::SceneObject> detector = engine::SceneObject::create("Detector", &root->transform());
    detector->addComponent<TargetCollisionDectector2D>();
    addTrigger(*detector, spec.detectorRadius_);
  }
  // Runs when all the parts are in place but before setData, so buffs set here are there when the
  // unit reads its stats. It runs even with spawn(false), where calling setData is left to the
  // test.
  if (beforeSpawn) beforeSpawn(unit);
  if (spec.spawn_) unit.setData(assetOf(spec));
  return unit;
}

// The cast is dereferenced unchecked, so the unit must already have a default weapon and it must
// be a TestWeapon.
TestWeapon& UnitFixture::weaponOf(const TestUnit& unit) {
  return *dynamic_cast<TestWeapon*>(unit.getDefaultWeapon());
}

}  // namespace game::testing
