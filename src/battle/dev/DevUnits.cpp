#include "battle/dev/DevUnits.h"

#include "battle/LifeBigNumber.h"
#include "battle/MovementModule.h"
#include "battle/Texts.h"
#include "engine/core/Trace.h"
#include "engine/platform/Input.h"

namespace game::dev {

namespace {
/// An enemy stops this close to the hero and strikes.
constexpr float reach = 1.2f;
}  // namespace

void DevHero::update() {
  if (!engine::Input::getKeyDown(engine::KeyCode::K)) return;
  engine::trace::emit(Texts::traceDevFall, {});
  // Only a living hero is struck down, so a repeated key press emits its trace but does not set
  // the life again.
  if (LifeBigNumber* heroLife = life(); heroLife && heroLife->isAlive())
    heroLife->setHpPercent(0);
}

void DevHero::tickFrame() {
  Hero::tickFrame();
  updateAttackingTarget();
}

void DevEnemy::tickFrame() {
  Enemy::tickFrame();
  updateAttackingTarget();
  MovementModule* movement = movementModule();
  const Hero* hero = Hero::instance();
  if (!movement || !hero) return;
  const engine::Vector3 to = hero->currentPosition() - object().transform().position();
  const engine::Vector2 flat{to.x, to.y};
  // An offset of (3, 4) has length 5 and gives the direction (0.6, 0.8). Within reach the zero
  // vector stops the enemy, which also keeps a zero offset from being normalized.
  movement->setMovementDirNormalized(flat.magnitude() > reach ? flat.normalized() : engine::Vector2{});
}

}  // namespace game::dev
