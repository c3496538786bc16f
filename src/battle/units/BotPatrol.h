#pragma once
// The walk the bots and pets share when they have nothing to do: legs to random points in the
// square of half-side 5 around the bonfire, each timed by the walker's move speed, with a halt
// for the last 0.1 battle s of each leg. Also the move bonus every recruited bot shares.
#include "engine/core/Math.h"

namespace game {

class Combatant;

namespace BotPatrol {

/// Half the side of the square around the bonfire that patrol points are drawn in.
inline constexpr float HALF_SIDE = 5.0f;
/// Walking time left under which the walker stands.
inline constexpr float HALT_TIME = 0.1f;

/// The bonfire's position; the origin (one warning per battle) when the map has none.
engine::Vector3 bonfirePosition();
/// The unit vector from one point to another, zero when they are 1e-5 or less apart.
engine::Vector2 directionTo(engine::Vector3 from, engine::Vector3 to);
/// One battle frame of the walk: the time left falls by the frame, the walker halts under 0.1 s,
/// and at 0 or less it draws the next point (x then y) and walks there. A move speed of 0 makes
/// the leg endless.
void step(Combatant& walker, engine::Vector3& point, float& timeLeft);
/// The move-speed bonus of recruited bots (relic 37 on (Building, MovSpeed, Bot, IsAlive)): 0
/// while no barracks has a bot on the map.
float botCountMoveBonus();

}  // namespace BotPatrol

}  // namespace game
