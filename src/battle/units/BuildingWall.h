#pragma once
// BuildingWall: the wall ring, one slot of the battle. Once its logs are complete it puts 25
// segment models on a circle of radius 9.6 round the home. The segments are separate targets for
// the enemies, but they share one pool of hit points, this building's damageable module; when the
// pool is empty the whole ring goes at once and the slot can be built again. While the hero stands
// by a segment the wall recovers each battle second, and every hit it survives heals the hero.
//
// Template: the slot parts (MapBuilding), a "Life" child with the damageable module, and a
// building modeler (plain or BuildingWallModeler) under which the segments are loaded.
#include <vector>

#include "battle/units/MapBuilding.h"

namespace game {

class BuildingWall : public MapBuilding {
 public:
  static constexpr int segmentCount = 25;
  static constexpr float ringRadius = 9.6f;
  /// Degrees between segments, counter-clockwise from +x.
  static constexpr float segmentStep = 360.f / segmentCount;
  /// The hit-point bar stands this far above the highest segment.
  static constexpr float hpBarLift = 1.5f;

  /// The wall ring of the running battle; null until one has woken.
  static BuildingWall* instance();

  /// The ring positions: each completion appends the 25 of the ring it makes; never cleared.
  std::vector<engine::Vector3> segmentPositions;

  /// A log line, the base step, then, while the wall stands, the hero's wall-hit heal.
  void onDamageReceived(IAttacker* attacker, const DamageData& damageData, const WeaponEffect* weaponEffect) override;
  /// The ledger's max-hp percent for walls + the level-up RequireCount max-hp percent per listed fort.
  float getDynamicMaxHp() override;
  /// The ledger's defence percent for walls.
  float getDynamicDefensePoint() override;
  /// Heals to full, only for a wall whose own type is All.
  void recoveryFullHp() override;
  /// The slot's fall: the ring cleared at once, re-armed 0.3 s later; then Comsuming.
  void destroy() override;
  /// The slot's step, then, while Built and the hero is by the wall, the near-hero recovery.
  void onEverySecond() override;
  /// At exactly poured / cost = 1 on a wall not yet Built: Built, the site hidden, the ring made and
  /// the bar placed.
  void actionOnComsuming() override;
  /// The 25 segments round the home, each appended to segmentPositions.
  void spawnWall();
  /// The hit-point bar above the highest ring position (the later one of equal heights).
  void setPosHpbar();

 protected:
  void awake() override;
  void onDestroy() override;
};

}  // namespace game
