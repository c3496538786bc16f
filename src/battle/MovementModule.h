#pragma once
// MovementModule: moves its object (a unit's root) on the battle clock along the direction the
// unit's behaviour sets, at a speed built from the configuration and buffs, and tells the owner
// when it starts or stops moving and when it turns. PetMovementModule is the pets' kind.
#include "battle/FrameCallbackList.h"
#include "battle/MovementStat.h"
#include "core/FaceDirection.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class IMovable;

class MovementModule : public engine::Behaviour {
 public:
  /// Once per owner: keeps it and builds movSpeed from pureStat's base and the owner's fixed speed.
  MovementModule& initOnce(IMovable& movable, const MovementStat& pureStat);
  /// Not moving, facing Neutral, stats rebuilt. The direction is kept.
  void onSpawned();
  /// MovSpeed: buff value and percent from the owner's dynamic speed.
  void rebuildStat(MovementStatType statType);
  void rebuildAllStats();
  /// Sets the direction; an x of 0.1 or more in size turns the facing (reported once per turn).
  void setMovementDirNormalized(engine::Vector2 value);

  const MovementStat& stat() const { return stat_; }
  engine::Vector2 movDirectionNormalized() const { return movDirectionNormalized_; }
  FaceDirection faceDirection() const { return faceDirection_; }
  bool isMoving() const { return isMoving_; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void tickFrame() { moveStep(); }
  /// One battle frame of movement; a negative speed moves backwards and counts as moving.
  virtual void moveStep();

  IMovable* movable() const { return movable_; }

 private:
  MovementStat stat_;
  bool isMoving_ = false;
  engine::Vector2 movDirectionNormalized_{};
  FaceDirection faceDirection_ = FaceDirection::Neutral;
  IMovable* movable_ = nullptr;
  FrameCallbackHandle frameCallback_;  // this unit's place in the battle's frame callbacks
};

class PetMovementModule : public MovementModule {};

}  // namespace game
