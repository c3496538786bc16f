#pragma once
// The BattleRules scene's stand-ins for the units and map of the real battle: a stage map with a
// bonfire and a home, a hero that shoots (and falls on the developer key), enemies that walk to the
// hero and strike, and a boss. They carry only what the battle core asks of the real units.
#include "battle/units/BuildingHome.h"
#include "battle/units/Enemy.h"
#include "battle/units/Hero.h"
#include "battle/units/StageMap.h"
#include "battle/units/ZombieHand.h"

namespace game::dev {

class DevStageMap : public StageMap {};

/// The hero: stands at the bonfire and shoots the enemies in range; the developer key makes it
/// fall, as a lost fight would.
class DevHero : public Hero {
 public:
  /// Drawn by no model.
  std::string modelAssetKey() const override { return {}; }

 protected:
  /// The battle core's set-up only: the stand-in has no probe, stick or camera to follow it.
  void initOnce() override { Combatant::initOnce(); }
  /// No walk area on the stand-in map: no drain, no regeneration.
  void refreshHook() override {}
  void update() override;
  /// Aims at the nearest enemy the detector holds.
  void tickFrame() override;
};

class DevHome : public BuildingHome {};

/// Walks to the hero and strikes it once in reach, with the stats of its own asset: the scene's
/// rule run keeps its numbers whatever the stage and wave curves say.
class DevEnemy : public Enemy {
 public:
  BuffValueBigNumber getFixedAttackPoint(int) override { return BuffValueBigNumber::zero; }
  BuffValueBigNumber getFixedMaxHp() override { return BuffValueBigNumber::zero; }
  bool validateBeforeAttacking(int weaponIndex) override { return Combatant::validateBeforeAttacking(weaponIndex); }
  void updateAttackingTarget() override { Combatant::updateAttackingTarget(); }
  /// The scene's ids are all past the first boss id; its boss is its own kind.
  bool isBoss() const override { return false; }
  /// The scene's enemies are bare shapes.
  std::string modelAssetKey() const override { return {}; }

 protected:
  void tickFrame() override;
  /// It steers itself in tickFrame.
  void updateChase() override {}
};

/// A bare-shaped hand.
class DevZombieHand : public ZombieHand {
 public:
  std::string modelAssetKey() const override { return {}; }
};

class DevBoss : public DevEnemy {
 public:
  bool isBoss() const override { return true; }
};

}  // namespace game::dev
