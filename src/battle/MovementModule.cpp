/*
 * Turns a direction and a buffed speed into a translation on each battle frame. While enabled, the
 * module is registered with BattleSession, whose callback runs tickFrame and so moveStep. initOnce
 * has to come first: without an owner, moveStep and rebuildStat return at once.
 */
#include "battle/MovementModule.h"

#include <cmath>
#include <utility>

#include "battle/BattleSession.h"
#include "battle/CombatantInterfaces.h"

namespace game {

namespace {
// Directions close to vertical keep the last facing, so a unit does not flicker between left and
// right.
constexpr float facingDeadZone = 0.1f;
// Compared with the squared length, which saves a root: it means a length of 0.00001.
constexpr float zeroDirectionSqr = 1e-10f;
}  // namespace

MovementModule& MovementModule::initOnce(IMovable& movable, const MovementStat& pureStat) {
  movable_ = &movable;
  stat_.movSpeed = StatFloat(pureStat.movSpeed.baseValue() + movable.getFixedMovSpeed());
  return *this;
}

void MovementModule::onSpawned() {
  isMoving_ = false;
  faceDirection_ = FaceDirection::Neutral;
  rebuildAllStats();
}

void MovementModule::rebuildStat(MovementStatType statType) {
  if (statType != MovementStatType::MovSpeed || !movable_) return;
  stat_.movSpeed.setBuffValue(movable_->getDynamicMovSpeedValue());
  stat_.movSpeed.setBuffPercent(movable_->getDynamicMovSpeedPercent());
}

void MovementModule::rebuildAllStats() { rebuildStat(MovementStatType::MovSpeed); }

void MovementModule::setMovementDirNormalized(engine::Vector2 value) {
  movDirectionNormalized_ = value;
  if (std::fabs(value.x) < facingDeadZone) return;
  const FaceDirection facing = value.x > 0 ? FaceDirection::Right : FaceDirection::Left;
  if (facing == faceDirection_) return;
  faceDirection_ = facing;
  if (movable_) movable_->onFaceDirectionUpdated();
}

void MovementModule::onEnable() { frameCallback_ = BattleSession::registerFrameCallback<&MovementModule::tickFrame>(*this); }

// The exchange empties the stored handle as it is handed over, so no stale one remains.
void MovementModule::onDisable() { BattleSession::unregisterFrameCallback(std::exchange(frameCallback_, {})); }

void MovementModule::moveStep() {
  if (!movable_) return;
  const float speed = stat_.movSpeed.value();
  const engine::Vector2 dir = movDirectionNormalized_;
  if (movable_->checkCanBeMoved() && speed != 0 && dir.x * dir.x + dir.y * dir.y >= zeroDirectionSqr) {
    if (!isMoving_) {
      isMoving_ = true;
      movable_->onMovStateUpdated();
    }
    // Speed 3 over a frame of 0.02 battle seconds gives a step of 0.06.
    const float step = speed * BattleSession::deltaTimeGetter()();
    object().transform().translate(engine::Vector3(dir.x * step, dir.y * step, 0));
  } else if (isMoving_) {
    isMoving_ = false;
    movable_->onMovStateUpdated();
  }
}

}  // namespace game
