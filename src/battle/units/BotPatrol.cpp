/*
 * Walkers share this stateless code: the target point and the time left live in the caller and are
 * passed to step by reference. A leg ends by its timer and not by arrival, so its length in
 * seconds is worked out from distance and speed when the point is drawn. The move bonus at the end
 * is separate from the walk and feeds the bots' speed stat.
 */
#include "battle/units/BotPatrol.h"

#include <cmath>
#include <limits>

#include "battle/BuffEntity.h"
#include "battle/Combatant.h"
#include "battle/MovementModule.h"
#include "battle/Player.h"
#include "battle/StatType.h"
#include "battle/units/BuildingBonFire.h"
#include "battle/units/Texts.h"
#include "data/BuffKey.h"
#include "data/BuildingProgressData.h"
#include "data/config/BuffConditionType.h"
#include "data/config/BuildingType.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game::BotPatrol {

namespace {
/// The relic whose condition counts the recruited bots for their move bonus.
constexpr int botCountRelicId = 37;
}  // namespace

engine::Vector3 bonfirePosition() {
  if (const BuildingBonFire* bonfire = BuildingBonFire::instance()) return bonfire->transform().position();
  engine::log::warning(std::string(Texts::botNoBonfire));
  return {};
}

// From (0, 0, 0) to (3, 4, 0) the length is 5 and the result (0.6, 0.8). The small threshold keeps
// the division away from zero.
engine::Vector2 directionTo(engine::Vector3 from, engine::Vector3 to) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const float dz = to.z - from.z;
  const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (length <= 1e-5f) return {0, 0};
  return {dx / length, dy / length};
}

// A timer that starts at 0 is used up on the first call, so a new walker draws its point at once.
// A leg of 6 units at speed 2 lasts 3 s, of which it walks about 2.9.
void step(Combatant& walker, engine::Vector3& point, float& timeLeft) {
  MovementModule* movement = walker.movementModule();
  timeLeft -= Combatant::getGameDeltaTime();
  if (timeLeft < HALT_TIME && movement) movement->setMovementDirNormalized({0, 0});
  if (timeLeft > 0) return;
  const engine::Vector3 centre = bonfirePosition();
  // With the bonfire at (10, 4), x falls between 5 and 15 and y between -1 and 9.
  const float a = engine::Random::range(-HALF_SIDE, HALF_SIDE);
  const float b = engine::Random::range(-HALF_SIDE, HALF_SIDE);
  point = {centre.x + a, centre.y + b, 0};
  const engine::Vector3 at = walker.object().transform().position();
  const float dx = point.x - at.x, dy = point.y - at.y, dz = point.z - at.z;
  const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
  // A walker without a movement module counts as speed 0 and takes the endless branch. Infinity
  // less a frame's time is still infinity, so no other point is drawn.
  const float speed = movement ? movement->stat().movSpeed.value() : 0.f;
  // A speed of 0 gives an endless leg: the walker keeps its point and stands.
  timeLeft = speed > 0 ? distance / speed : std::numeric_limits<float>::infinity();
  if (movement) movement->setMovementDirNormalized(directionTo(at, point));
}

float botCountMoveBonus() {
  if (!BuildingProgressData::hasBotInMap()) return 0;
  const Player* ledger = Combatant::player();
  if (!ledger) return 0;
  const float bonus =
      ledger->getOutterBuffValue(BuffEntity::Building, StatType::MovSpeed, BuildingType::Bot, BuffConditionType::IsAlive)
          .percent;
  // Without a bonus the product would be 0 anyway, so the key and the multiplier lookup are
  // skipped. A multiplier of 3 on a bonus of 0.02 gives 0.06.
  if (bonus == 0) return 0;
  BuffTextFormatter::KeyBuffer key;
  return Combatant::getMultiplierBuff(botCountRelicId,
                                      key.build(BuffEntity::Building, StatType::MovSpeed, BuildingType::Bot,
                                                BuffConditionType::IsAlive)) *
         bonus;
}

}  // namespace game::BotPatrol
