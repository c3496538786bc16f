#pragma once
// ProjectileRotor and ListProjectileRotor: spinners of projectile and item model parts on the
// battle clock, stepped by the battle's frame callbacks while enabled. rotationSpace 0 turns about
// the world axes, 1 about the object's own; any other value turns nothing.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class ProjectileRotor : public engine::Behaviour {
 public:
  int rotationSpace = 0;
  /// Degrees per battle second about x, y and z.
  engine::Vector3 rotateVector{};

  void onGameFrame();

 protected:
  void onEnable() override;
  void onDisable() override;
};

class ListProjectileRotor : public engine::Behaviour {
 public:
  struct Rotor {
    engine::Ref<engine::Transform> objRotate;
    /// Degrees per battle second about x, y and z.
    engine::Vector3 rotateVector{};
  };

  int rotationSpace = 0;
  std::vector<Rotor> listRotor;

  void onGameFrame();

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
