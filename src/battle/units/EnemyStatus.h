#pragma once
// EnemyStatus and EnemyTarget: two enemy-side records the battle never uses. EnemyStatus is a
// plain stat record whose hit points stay within [0, max]; EnemyTarget is a scene singleton that
// only holds a pool.
#include <algorithm>
#include <memory>

#include "battle/BuffTable.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Ref.h"

namespace game {

class EnemyAsset;
class ObjectPooler;

class EnemyStatus {
 public:
  std::shared_ptr<const EnemyAsset> asset;
  int level = 0;
  float attack = 0;
  float defense = 0;
  BuffTable mapStat;

  float hp() const { return hp_; }
  float maxHp() const { return maxHp_; }
  /// The new maximum (at least 0); the hit points are cut to it.
  void setMaxHp(float value) {
    maxHp_ = std::max(0.0f, value);
    hp_ = std::min(hp_, maxHp_);
  }
  /// Hit points within [0, max].
  void setHp(float value) { hp_ = std::clamp(value, 0.0f, maxHp_); }
  void updateHp(float delta) { setHp(hp_ + delta); }

 private:
  float hp_ = 0;
  float maxHp_ = 0;
};

class EnemyTarget : public SingletonBehaviour<EnemyTarget> {
 public:
  engine::Ref<ObjectPooler> targetPooler;
};

}  // namespace game
