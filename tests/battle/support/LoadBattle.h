#pragma once
// The battle's worst frame (BattleLoad) made of the battle fakes: the shapes of LoadShapes with
// test units, their modules and the real weapons on them. Enemies walk at the base with melee
// weapons and go back to their ring once there, the hero and the bots shoot ranged weapons whose
// projectiles fly and hit (the hero's explode), hits knock back, pets strike what they touch and
// trees stand as static damageable colliders. Hit points are high enough that nothing dies, so the
// counts hold steady frame after frame. The main ledger holds relic and card tables of a
// late run, which the units read their buffs from.
#include <vector>

#include "battle/support/UnitFakes.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"

namespace game::testing {

/// Fills the ledger's relic and card tables as a late run's.
void fillLoadLedger(Player& ledger);

/// Which side's buffs a load unit reads, as the real unit of that kind will.
enum class LoadRole { Hero, Bot, Pet, Enemy };

/// A test unit that keeps no record, so a long run allocates nothing for it. Its buffs come from
/// the ledger's combined getters, read on every stat rebuild and every hit.
struct LoadUnit : TestUnit {
  LoadRole role = LoadRole::Enemy;
  float getDynamicAttackPoint(int) override;
  float getDynamicAttackSpeed(int) override;
  float getDynamicWeaponKnockback(int) override;
  float getDynamicMaxHp() override;
  float getDynamicDefensePoint() override;
  float getDynamicDamageReduction() override;
  float getExtraTargetingDamageBuff(IDamageable*) override;
  float getExtraReceivingDamageBuff(IAttacker*) override;
  void die() override { Combatant::die(); }
  void onDamageReceived(IAttacker* attacker, const DamageData& hit, const WeaponEffect* effect) override {
    Combatant::onDamageReceived(attacker, hit, effect);
  }
  void onDamageDealt(int, IDamageable*, const DamageData&) override {}
  void onMovStateUpdated() override {}
  void onFaceDirectionUpdated() override {}
};

/// Shoots whatever is in its weapon's range.
struct LoadShooter : LoadUnit {
  bool validateBeforeAttacking(int) override { return true; }
};

/// Walks at the base, attacks the nearest ally its detector reports, and goes back to its ring
/// once it reaches the base.
struct LoadEnemy : LoadUnit {
  int index = 0;

 protected:
  void tickFrame() override;
};

/// A tree: a damageable thing that is not a unit.
class LoadTree : public engine::Behaviour, public IDamageable {
 public:
  engine::Transform& context() const override { return object().transform(); }
  engine::Transform* centerPoint() const override { return &object().transform(); }
  void setCenterPoint(engine::Transform*) override {}
  DamageableModule* damageableModule() const override { return module_; }
  void setDamageableModule(DamageableModule* module) override { module_ = module; }
  float getExtraReceivingDamageBuff(IAttacker*) override { return 0; }
  bool validateBeforeTakeDamage(IAttacker*, const DamageData&) override { return true; }
  void onDamageReceived(IAttacker*, const DamageData&, const WeaponEffect*) override {}
  void die() override {}
  BuffValueBigNumber getFixedMaxHp() override { return BuffValueBigNumber::zero; }
  BuffValue getFixedDefensePoint() override { return BuffValue::zero; }
  float getFixedDamageReduction() override { return 0; }
  float getFixedRecovery() override { return 0; }
  float getDynamicMaxHp() override { return 0; }
  float getDynamicDefensePoint() override { return 0; }
  float getDynamicDamageReduction() override { return 0; }
  float getDynamicRecovery() override { return 0; }

  /// Sets up the module on the "Life" child with hp.
  void init(float hp);

 private:
  DamageableModule* module_ = nullptr;
};

/// The whole load, built on the running battle of the current engine.
class LoadBattle {
 public:
  LoadBattle();
  /// Projectiles and explosions out of their pools now.
  static int projectilesInFlight();

  engine::Asset<engine::Template> projectile, explosion;
  std::vector<engine::Ref<LoadEnemy>> enemies;
};

}  // namespace game::testing
