#pragma once
// CurveBullet: a core projectile that carries a skill damage buff nothing reads.
#include "battle/Projectile.h"

namespace game {

class CurveBullet : public Projectile {
 public:
  void updateDamageBuffSkill(float damageBuffSkill) { damageBuffSkill_ = damageBuffSkill; }
  float damageBuffSkill() const { return damageBuffSkill_; }

 private:
  float damageBuffSkill_ = 0;
};

}  // namespace game
