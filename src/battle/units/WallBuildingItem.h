#pragma once
// WallBuildingItem: the component on each wall segment model. Its collider carries the wall tag, so
// enemies aim at it and the hero knows it stands by the wall. It has no hit points of its own:
// when it starts it takes the wall building's damageable module, which asks the wall building,
// never the segment, for buffs, the hit check and the fall. When it starts it also loads its look
// under its centre point, behind its siblings.
#include "battle/CombatantInterfaces.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class WallBuildingItem : public engine::Behaviour, public IDamageable {
 public:
  /// The resource path of the segments' look: [folder, kind, "Wall", the wall's preview id].
  static std::string lookPath();

  engine::Transform& context() const override { return object().transform(); }
  /// The segment's aim point; its own transform while the template sets none.
  engine::Transform* centerPoint() const override;
  void setCenterPoint(engine::Transform* point) override;
  /// The wall building's module once started; none before.
  DamageableModule* damageableModule() const override { return damageableModule_.get(); }
  void setDamageableModule(DamageableModule* module) override;

  float getExtraReceivingDamageBuff(IAttacker*) override { return 0; }
  bool validateBeforeTakeDamage(IAttacker*, const DamageData&) override { return true; }
  void onDamageReceived(IAttacker*, const DamageData&, const WeaponEffect*) override {}
  void die() override {}
  BuffValueBigNumber getFixedMaxHp() override { return {}; }
  BuffValue getFixedDefensePoint() override { return {}; }
  float getFixedDamageReduction() override { return 0; }
  float getFixedRecovery() override { return 0; }
  float getDynamicMaxHp() override { return 0; }
  float getDynamicDefensePoint() override { return 0; }
  float getDynamicDamageReduction() override { return 0; }
  float getDynamicRecovery() override { return 0; }

 protected:
  void start() override;

 private:
  engine::Ref<engine::Transform> centerPoint_;
  engine::Ref<DamageableModule> damageableModule_;
};

}  // namespace game
