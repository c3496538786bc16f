#pragma once
// The battle screen's content: the four floating-number looks (normal and critical damage, gold,
// hero healing) and the three flight options of the drops (the pop-out in place, the flight of
// gold, logs and relics, the flight of experience and diamonds).
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace game {

struct FloatNumberLook {
  float rise = 1;
  float lifetime = 1;
  float fade = 0.3f;
  std::int32_t fontSize = 32;
  float characterSize = 0.01f;
  engine::Color color = engine::Color::white();
  float punch = 0.3f;
  float punchTime = 0.15f;
  std::int32_t sortingOrder = 0;
};

struct FlightOptionAsset {
  float itemScale = 1;
  float spawnInterval = 0;
  float duration = 1;
  float jumpingRadius = 0;
  float jumpingRotationRange = 0;
  /// Negative: the item is kept after landing (the pop-out, which the flight follows).
  float destroyDelay = 0.1f;
  /// True: the positions are local to the item's parent.
  bool localSpace = false;
  engine::tween::Ease movementEase = engine::tween::Ease::InQuad;
};

struct BattleHudAsset {
  FloatNumberLook normalDamage;
  FloatNumberLook critDamage;
  FloatNumberLook goldInGame;
  FloatNumberLook hpHero;
  // The defaults are the shipped values, so a content set made in code flies the same.
  /// Its destroy delay must be negative: the popped item flies on.
  FlightOptionAsset resDroppingTransition{.duration = 0.2f, .jumpingRadius = 1.2f, .jumpingRotationRange = 180,
                                          .destroyDelay = -1, .movementEase = engine::tween::Ease::OutQuad};
  FlightOptionAsset resFlyingTransition{.duration = 0.3f, .destroyDelay = 0, .localSpace = true};
  FlightOptionAsset expFlyingTransition{.duration = 0.55f, .jumpingRadius = 0.8f, .destroyDelay = 0, .localSpace = true};
};

}  // namespace game
