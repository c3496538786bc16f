/*
 * Carries the wall ring through its cycle: complete logs raise it, every segment's hits go to one
 * pool of life, and a fall returns the slot to Comsuming so that it can be raised again. The base
 * class does the general slot work, and the overrides add the wall's own buffs and its exchange of
 * healing with the hero. On completion the order matters: state first, then the segments, then the
 * bar, which is placed from the positions the segments have just recorded.
 */
#include "battle/units/BuildingWall.h"

#include <string>

#include "battle/BuffEntity.h"
#include "battle/CurrentInstance.h"
#include "battle/DamageData.h"
#include "battle/LifeBigNumber.h"
#include "battle/PlayerMain.h"
#include "battle/StatType.h"
#include "battle/units/BuildingHome.h"
#include "battle/units/Hero.h"
#include "battle/units/Texts.h"
#include "core/RMaths.h"
#include "data/config/BuffConditionType.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace game {

namespace {
CurrentInstance<BuildingWall> current("BuildingWall.instance");
}

BuildingWall* BuildingWall::instance() { return current.get(); }

void BuildingWall::awake() { current.set(*this); }

void BuildingWall::onDestroy() { current.clear(this); }

// ---- Hits and stats -----------------------------------------------------------------------------

void BuildingWall::onDamageReceived(IAttacker* attacker, const DamageData& damageData, const WeaponEffect* weaponEffect) {
  engine::log::info(std::string(Texts::wallHit) + damageData.damage().toString());
  MapBuilding::onDamageReceived(attacker, damageData, weaponEffect);
  const LifeBigNumber* l = life();
  // Tested after the base step, so a hit that leaves the wall without life gives the hero no heal.
  if (!l || !l->isAlive()) return;
  if (Hero* hero = getHero()) hero->recoveryHpWhenWallTakeDamage();
}

float BuildingWall::getDynamicMaxHp() {
  const PlayerMain* player = getPlayer();
  if (!player) return 0;
  // With a ledger percent of 0.1, a level-up percent of 0.05 and 3 built forts this gives 0.1 +
  // 0.05 x 3 = 0.25; with no fort built only the ledger's part counts.
  return player->getBuildingMaxHpBuff(buildingType).percent +
         player->getLevelUpBuffValue(BuffEntity::Building, StatType::MaxHp, buildingType, BuffConditionType::RequireCount)
                 .percent *
             static_cast<float>(player->getBuildingFortBuiltCount());
}

float BuildingWall::getDynamicDefensePoint() {
  const PlayerMain* player = getPlayer();
  return player ? player->getBuildingDefenseBuff(buildingType).percent : 0.f;
}

void BuildingWall::recoveryFullHp() {
  if (buildingType != BuildingType::All) return;
  if (LifeBigNumber* l = life()) l->healHpPercent(1);
}

void BuildingWall::onEverySecond() {
  MapBuilding::onEverySecond();
  if (buildingState != BuildingState::Built) return;
  const Hero* hero = getHero();
  const PlayerMain* player = getPlayer();
  if (!hero || !player || !hero->isNearWall()) return;
  updateHpPercent(
      player->getLevelUpBuffValue(BuffEntity::Building, StatType::Recovery, buildingType, BuffConditionType::NearbyHero)
          .percent);
}

// ---- The ring -----------------------------------------------------------------------------------

void BuildingWall::actionOnComsuming() {
  // The Built test keeps a repeated call from laying a second ring over a standing one.
  if (!isComplete() || buildingState == BuildingState::Built) return;
  // Read before the state change and written back after it, so the flag ends as it was whatever
  // the switch to Built does to it.
  const bool exists = isExists();
  setBuildingState(BuildingState::Built);
  setIsExists(exists);
  if (engine::SceneObject* group = groupConsuming.get()) group->setActive(false);
  spawnWall();
  setPosHpbar();
}

void BuildingWall::spawnWall() {
  const BuildingHome* home = BuildingHome::instance();
  if (!home) engine::log::warning(Texts::wallNoHome);
  // Without a home the ring is centred on the wall's own object.
  const engine::Vector3 centre = (home ? home->object() : object()).transform().position();
  int made = 0;
  for (int i = 0; i < segmentCount; ++i) {
    // The step is 14.4 degrees, so the segments run from 0 to 345.6 and the last does not fall on
    // the first.
    const engine::Vector2 offset = RMaths::calculateOffsetByDegreeAndDistance(segmentStep * static_cast<float>(i), ringRadius);
    const engine::Vector3 p = centre + engine::Vector3{offset.x, offset.y, 0};
    if (loadModelAt(p)) ++made;
    // Recorded even when no model was loaded, so the bar's place does not depend on the models.
    segmentPositions.push_back(p);
  }
  if (engine::trace::enabled()) engine::trace::emit(Texts::traceWallRing, {{"segments", made}});
}

void BuildingWall::setPosHpbar() {
  if (segmentPositions.empty()) return;
  const engine::Vector3* highest = &segmentPositions.front();
  for (const engine::Vector3& p : segmentPositions)
    if (p.y >= highest->y) highest = &p;
  if (LifeBigNumber* l = life()) l->setPosHpBar(*highest + engine::Vector3{0, hpBarLift, 0});
}

void BuildingWall::destroy() {
  MapBuilding::destroy();
  // actionOnComsuming refuses a Built wall, so the state has to leave Built before the ring can be
  // raised again.
  setBuildingState(BuildingState::Comsuming);
  if (engine::trace::enabled()) engine::trace::emit(Texts::traceWallFall, {{"slot", slotIndex()}});
}

}  // namespace game
