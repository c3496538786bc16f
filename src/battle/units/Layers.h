#pragma once
// The collision layers of the battle's colliders, one per kind, and the layer matrix the battle
// scene sets when it starts. Trees meet only what can cut, touch or stand on them: blades, the
// hero's probe, enemy and bot bodies, pick-ups and building slots; so the tree field, which never
// moves, is never tested against anything else. Slots meet the hero's body and trees.
namespace game::UnitLayers {

inline constexpr int Default = 0;
inline constexpr int HeroBody = 8;
inline constexpr int HeroProbe = 9;
/// Melee colliders: the hero's blade ring, pet and bot strikes.
inline constexpr int Blade = 10;
inline constexpr int EnemyBody = 11;
inline constexpr int BotBody = 12;
inline constexpr int Projectile = 13;
inline constexpr int Tree = 14;
inline constexpr int BuildingSlot = 15;
inline constexpr int Pickup = 16;
/// Bodies of buildings and wall segments that enemies strike.
inline constexpr int Building = 17;
/// Zones the units stand in: the walk area and the base area.
inline constexpr int Area = 18;
/// Weapon detection triggers that look for bodies.
inline constexpr int Detector = 19;

/// Sets the rows of the tree and slot layers in the engine's layer matrix.
void setLayerCollisions();

}  // namespace game::UnitLayers
