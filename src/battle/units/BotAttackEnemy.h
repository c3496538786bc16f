#pragma once
// BotAttackEnemy: the base of the fighting bots (archer, soldier, umbrella man) that guard the
// bonfire. Its configuration is its barracks' building asset, whose type selects its level, grade
// and ledger buffs. It walks to random points around the bonfire, chases its attacking target
// while the target is inside the square of half-side 5 around the bonfire (in 2 s phases that may
// chase and 1 s phases that patrol), stands and fights while it touches the target, and never
// leaves that area to hunt. Its death hides it, takes it off the battle's list and its barracks'.
#include <memory>
#include <string>

#include "battle/Combatant.h"
#include "core/IEventListener.h"
#include "core/UnitEvents.h"
#include "data/config/BuildingType.h"
#include "engine/core/Math.h"

namespace game {

class BuildingAsset;
class DamageData;

class BotAttackEnemy : public Combatant, public IEventListener<OnEnemyDieEvent> {
 public:
  /// Battle seconds of a chase phase in which the bot may chase, and of one in which it patrols.
  static constexpr float UPDATING_MOV_DIR_DURATION = 2.0f;
  static constexpr float UNUPDATING_MOV_DIR_DURATION = 1.0f;
  /// Half the side of the chase square around the bonfire.
  static constexpr float CHASE_HALF_SIDE = 5.0f;

  /// The chase square, fixed at the first set-up from where the bonfire stood.
  engine::Vector3 chaseTopLeft{};
  engine::Vector3 chaseBottomRight{};
  /// The live attacking target's collider is inside the bot's trigger.
  bool isTouchingTarget = false;
  /// The current chase phase.
  bool mayChase = true;
  /// Battle time at which the phase flips next.
  float nextPhaseTime = 0;
  engine::Vector3 patrolPoint{};
  /// Battle seconds of walking left to the patrol point.
  float patrolTimeLeft = 0;

  /// Its barracks' asset, or none before the first set-up.
  std::shared_ptr<const BuildingAsset> buildingAsset() const;
  /// The asset's building type; None before the first set-up.
  BuildingType buildingType() const;
  /// Full hit points.
  void recoveryFullHp();
  /// No attacking target.
  void resetEnemyTarget();
  /// Always true.
  bool checkHasEnemyInRanged() const { return true; }
  /// The received damage x the reflect percent of the bot's building type (nothing calls it).
  DamageData buildReflectDamage(const DamageData& received) const;
  /// Whether a point lies strictly inside the chase square.
  bool isInsideChaseSquare(engine::Vector3 point) const;
  /// Rebuilds its stats from the ledger after a level-up: nothing changes.
  virtual void updateAllStat() {}

  // ---- Combatant answers ------------------------------------------------------------------------
  /// A live target that the bot touches.
  bool validateBeforeAttacking(int weaponIndex) override;
  /// The attack clip, a log line, then the strike at once.
  void startAttack(int weaponIndex, const AttackCallback& callback) override;
  /// The barracks' attack power at its level and grade.
  BuffValueBigNumber getFixedAttackPoint(int weaponIndex) override;
  /// No knockback and no damage number.
  void onDamageReceived(IAttacker*, const DamageData&, const WeaponEffect*) override {}
  /// The death clip and the hero's heal; hidden at once, off the battle's and the barracks' lists,
  /// then OnBotDie.
  void die() override;
  /// The hp bonus of the barracks' level and grade.
  BuffValueBigNumber getFixedMaxHp() override;
  /// Not while it touches its target.
  bool checkCanBeMoved() override { return !isTouchingTarget; }
  std::string modelAssetKey() const override;
  void onEvent(OnEnemyDieEvent e) override;

 protected:
  void initOnce() override;
  void onSpawned() override;
  /// The base step, the target, then the chase step.
  void tickFrame() override;
  void onEnable() override;
  void onDisable() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;
  /// Flips the phase when due, then chases the target inside the square or patrols.
  void updateBotChase();
  /// Takes the bot out of its barracks' list.
  virtual void leaveBarracks() {}
  /// The ledger, or none outside a battle.
  static const Player* ledger() { return player(); }
  /// The level and grade of the bot's building type.
  int buildingLevel() const;
  int buildingGrade() const;
};

}  // namespace game
