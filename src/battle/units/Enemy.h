#pragma once
// Enemy: the zombie the rounds send. Its stats come from the stage and the coming wave; it chases
// the battle's hero in phases (re-aims for 2 battle s, keeps its direction for 1 s), stands and
// strikes while it touches the hero or a wall, flashes and punches its scale when hit, doubles its
// attack when enraged, and its death pays gold and may win the battle. Spawned and returned by
// the battle controller, one pool per enemy id.
#include <memory>

#include "battle/BuffTable.h"
#include "battle/Combatant.h"
#include "core/EventEnums.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/text/EnumNames.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

namespace game {

class EnemyAsset;
class Hero;

class Enemy : public Combatant {
 public:
  // Declared values; enrage itself adds ENRAGE_SPEED_PERCENT and ENRAGE_ATTACK_PERCENT.
  static constexpr float BUFF_SPEED_ENRAGE = 1.2f;
  static constexpr float BUFF_ATK_ENRAGE = 2.0f;
  static constexpr float ENRAGE_SPEED_PERCENT = 0.5f;
  static constexpr float ENRAGE_ATTACK_PERCENT = 1.0f;
  /// Battle seconds of a chase phase that re-aims every frame, and of one that keeps the direction.
  static constexpr float UPDATING_MOV_DIR_DURATION = 2.0f;
  static constexpr float UNUPDATING_MOV_DIR_DURATION = 1.0f;
  /// Battle seconds the hit flash lasts.
  static constexpr float HIT_FLASH_DURATION = 0.2f;
  /// The scale punch: up to this scale over this many engine seconds, then back to 1.
  static constexpr float PUNCH_SCALE = 1.2f;
  static constexpr float PUNCH_DURATION = 0.2f;
  /// Enemy ids from this one on are bosses.
  static constexpr int FIRST_BOSS_ID = 1000;

  /// The enrage effect under the unit (set on the template): hidden at spawn, shown by Enrage.
  engine::Ref<engine::SceneObject> effectEnrage;
  /// The asset of the first set-up.
  std::shared_ptr<const EnemyAsset> enemyAsset;
  /// Empty; nothing fills it.
  BuffTable enemyBuff;
  EnemyTargetType enemyState = EnemyTargetType::TargetHero;
  /// The hero whose collider is inside the enemy's trigger; absent when none.
  engine::Ref<Hero> touchingHero;
  bool isTouchingWall = false;
  bool isWeakened = false;
  /// When the chase phase flips next (battle seconds) and whether the current one re-aims.
  float nextDirectionToggleTime = 0;
  bool isUpdatingDirection = true;
  bool isHitFlashing = false;
  /// Battle time of the last hit that left the enemy alive.
  float lastHitTime = 0;
  /// Enrage has been called since the enemy last spawned.
  bool isEnraged = false;

  /// The id of the enemy asset it was spawned with; 0 before its first spawn.
  int enemyId() const;
  /// Always 0: an enemy's strength comes from the stage and the wave, not a level.
  int level() const { return 0; }
  /// The asset's id is a boss id; false before the first set-up.
  virtual bool isBoss() const;
  bool isTouchingHero() const { return touchingHero.get() != nullptr; }
  /// Where the kill's drops start: the position the enemy died at, else where it stands.
  virtual engine::Vector3 dropPosition() const;
  /// Shows the enrage effect and rebuilds the move speed and weapon 0 with the enraged bonuses;
  /// a second call changes nothing more.
  virtual void Enrage();
  /// Stores the state and tells the hero whether an enemy is after the home.
  void setEnemyState(EnemyTargetType state);

  // ---- Combatant answers ------------------------------------------------------------------------
  /// A target, and the enemy stands against the hero or a wall.
  bool validateBeforeAttacking(int weaponIndex) override;
  /// Plays the attack clip and strikes at once.
  void startAttack(int weaponIndex, const AttackCallback& callback) override;
  /// 20 x stage + 5 x coming wave, for every weapon.
  BuffValueBigNumber getFixedAttackPoint(int weaponIndex) override;
  float getDynamicAttackPoint(int weaponIndex) override;
  BuffValueBigNumber getFixedMaxHp() override;
  float getDynamicMovSpeedPercent() override;
  /// The relic buffs against bosses and weakened enemies.
  float getExtraReceivingDamageBuff(IAttacker* attacker) override;
  void onDamageReceived(IAttacker* attacker, const DamageData& damageData, const WeaponEffect* weaponEffect) override;
  /// Leaves through the controller's pool, then the death effect, OnEnemyDieEvent, the win check,
  /// the gold and the quest steps.
  void die() override;
  bool checkCanBeMoved() override { return !isTouchingHero() && !isTouchingWall; }
  /// The hit colour, and a scale punch whether turning on or off.
  void setHitting(bool isHitting) override;
  /// The battle's hero.
  void updateAttackingTarget() override;
  std::string modelAssetKey() const override;

 protected:
  void initOnce() override;
  void onSpawned() override;
  void tickFrame() override;
  /// One below any other unit at the same height.
  void updateSortingOrder() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;
  /// Re-aims at the attacking target in the re-aiming phases; the kinds that hunt others override it.
  virtual void updateChase();
  /// The death effect from the battle's pool at center moved 10 toward the viewer; nothing
  /// without the pool.
  static void showDeathEffect(engine::Vector3 center);
  /// Keeps where the enemy dies for dropPosition, before anything moves it.
  void noteDeathPosition();

 private:
  void updateHitFlash();
  /// Hears the model's animation events once per model object, however often the enemy respawns.
  void subscribeAnimationEvents();
  void onSkeletonEvent(engine::TrackHandle trackEntry, const engine::SkeletonEvent& event);
  engine::Ref<engine::SkeletonAnimation> subscribedSkeleton_;
  bool isBoss_ = false;
  bool hasDied_ = false;
  engine::Vector3 deathPosition_{};
};

}  // namespace game

ENGINE_ENUM_NAMES(game::EnemyTargetType, TargetBot, TargetHero, TargetBuilding);
