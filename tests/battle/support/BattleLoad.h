#pragma once
// The battle's worst frame, as numbers and places: how many of each thing are on the map, where
// each one stands, and the collision layers their colliders use. The frame benchmarks build their
// scenes from it, the battle one from the battle fakes and the engine one from plain objects, so
// both hold the same objects and colliders.
#include <cstddef>

#include "engine/core/Math.h"

namespace game::testing::load {

inline constexpr int heroes = 1;
inline constexpr int pets = 3;
inline constexpr int bots = 40;
inline constexpr int enemies = 300;
inline constexpr int projectiles = 300;
inline constexpr int trees = 1100;

// Layers, as a unit template sets them: bodies, areas that look for bodies (weapon and detector
// triggers), projectiles and explosions, trees. Areas and projectiles only ever touch bodies.
inline constexpr int bodyLayer = 8;
inline constexpr int areaLayer = 9;
inline constexpr int projectileLayer = 10;
inline constexpr int treeLayer = 11;
/// Sets the layer matrix the battle's templates are made for.
void setLayerMatrix();

// Sizes of the colliders and the reach of the weapons.
inline constexpr float bodyRadius = 0.3f;
inline constexpr float treeRadius = 0.4f;
inline constexpr float projectileRadius = 0.15f;
inline constexpr float explosionRadius = 0.8f;
inline constexpr float rangedReach = 12.f;
inline constexpr float detectorReach = 1.5f;
inline constexpr float meleeRadius = 0.4f;
inline constexpr float meleeOffset = 0.5f;
inline constexpr float petReach = 0.6f;

// Enemies walk from their spawn ring towards the base and go back to the ring once they reach
// the inner ring, so their number and their spread stay the same frame after frame; the shooters
// stand well inside the inner ring, so every projectile flies a while.
inline constexpr float spawnRing = 16.f;
inline constexpr float innerRing = 7.f;
inline constexpr float enemySpeed = 1.5f;
inline constexpr float projectileSpeed = 5.f;

engine::Vector3 heroPosition();
engine::Vector3 petPosition(int i);
engine::Vector3 botPosition(int i);
/// Where enemy i starts: spread along its way in, so enemies reach the inner ring one by one.
engine::Vector3 enemyStart(int i);
/// Where enemy i goes back to once it reaches the inner ring.
engine::Vector3 enemyRespawn(int i);
/// Trees on a jittered grid over the map, none on the base.
engine::Vector3 treePosition(int i);

/// One step of an enemy's way in: the unit direction towards the base, or zero at the base.
engine::Vector3 towardsBase(engine::Vector3 position);
/// The inner ring is reached: the enemy goes back to its respawn point.
bool reachedBase(engine::Vector3 position);

}  // namespace game::testing::load
