#pragma once
// A weapon operation called back later (a projectile's hit, an attack's hit moment). The weapon
// is held weakly, so a callback that outlives its weapon calls nothing, and making or copying one
// allocates nothing.
#include "engine/core/Ref.h"

namespace game {

template <class Weapon, class... Args>
struct WeaponCallback {
  engine::Ref<Weapon> weapon;
  void (Weapon::*method)(Args...) = nullptr;

  explicit operator bool() const { return method && weapon; }
  void operator()(Args... args) const {
    if (Weapon* w = weapon.get(); w && method) (w->*method)(args...);
  }
};

}  // namespace game
