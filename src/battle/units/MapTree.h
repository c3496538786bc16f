#pragma once
// MapTree: one tree of the stage's tree field, the battle's source of logs. It is no combatant: it
// answers the damageable questions with fixed values and falls once when its hit points reach 0,
// paying logs, experience and sometimes diamonds through their flights. A felled tree stays as an
// empty object with its collider off.
//
// A tree costs nothing per frame while nothing touches it: it declares no update, registers no
// battle-frame callback, sets its sorting order once when it is made, and its collider never moves.
// Only hits start work (tweens). Its hit points are armed 0.1 s of engine time after it is made,
// once the stage map has set them; until then it refuses hits (its damageable module reads as none).
#include <memory>

#include "battle/CombatantInterfaces.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class BoxCollider2D;
class Material;
class SpriteRenderer;
}  // namespace engine

namespace game {

class LifeBigNumber;
class PlayerMain;

class MapTree : public engine::Behaviour, public IDamageable {
 public:
  static constexpr float armDelay = 0.1f;
  static constexpr float rootSpriteTime = 0.5f;
  /// Extra logs of a tree felled on a drop-rate roll.
  static constexpr float dropRateExtraLogs = 5;

  // ---- Template ---------------------------------------------------------------------------------
  std::shared_ptr<engine::Material> normalMat;
  std::shared_ptr<engine::Material> fadeMat;
  engine::Ref<engine::SpriteRenderer> spriteTree;
  engine::Ref<engine::SpriteRenderer> shadow;
  /// The part that shakes and swells.
  engine::Ref<engine::Transform> rotor;
  /// Tagged with the tree tag.
  engine::Ref<engine::BoxCollider2D> boxCollider2D;

  // ---- IDamageable --------------------------------------------------------------------------------
  engine::Transform& context() const override { return object().transform(); }
  engine::Transform* centerPoint() const override;
  void setCenterPoint(engine::Transform* point) override;
  /// None until the start-up has armed the hit points, so a hit before it changes nothing.
  DamageableModule* damageableModule() const override;
  void setDamageableModule(DamageableModule* module) override;
  float getExtraReceivingDamageBuff(IAttacker*) override { return 0; }
  bool validateBeforeTakeDamage(IAttacker*, const DamageData&) override { return true; }
  /// The hit flash.
  void onDamageReceived(IAttacker*, const DamageData&, const WeaponEffect*) override { playHitEffect(nullptr); }
  /// Falls, the first time only.
  void die() override;
  BuffValueBigNumber getFixedMaxHp() override { return {}; }
  BuffValue getFixedDefensePoint() override { return {}; }
  float getFixedDamageReduction() override { return 0; }
  float getFixedRecovery() override { return 0; }
  float getDynamicMaxHp() override { return 0; }
  float getDynamicDefensePoint() override { return 0; }
  float getDynamicDamageReduction() override { return 0; }
  float getDynamicRecovery() override { return 0; }
  float getFixedMovSpeed() const { return 0; }
  float getDynamicMovSpeed() const { return 0; }

  // ---- The tree's own -----------------------------------------------------------------------------
  /// Enemies touching the tree shake it: a 0.3 s rotation shake of the rotor, back to identity.
  void shake();
  /// The hit flash: the fade material and alpha 0.3, the rotor swelling to 1.2; then all restored
  /// and action (may be empty) run. Nothing without a sprite or a rotor.
  void playHitEffect(std::function<void()> action);
  void setIsBotCarpenter() { isBotCarpenter_ = true; }
  bool isBotCarpenter() const { return isBotCarpenter_; }
  bool isDestroyed() const { return isDestroyed_; }
  bool isArmed() const { return armed_; }
  LifeBigNumber* life() const;
  /// Sets the sprite's order in layer from the tree's height.
  void updateSortingOrder();

 protected:
  void awake() override;

 private:
  engine::Routine armAfterStartUp();
  void destroy();
  /// 1 + the extra logs of this fall.
  float rollLogs(const PlayerMain* player) const;
  engine::Routine returnRootSprite(engine::Ref<engine::SceneObject> root);

  engine::Ref<engine::Transform> centerPoint_;
  engine::Ref<DamageableModule> damageableModule_;
  engine::tween::Tween flash_;
  engine::tween::Tween shake_;
  bool armed_ = false;
  bool isBotCarpenter_ = false;
  bool isDestroyed_ = false;
};

}  // namespace game
