/*
 * Plays the attack state and sets the speed on a state-machine animator; with none linked, the
 * attack call does nothing and the time scale still reaches the base player.
 */
#include "battle/units/EnemyAnimator.h"

#include <string>

#include "engine/ui/Animator.h"

namespace game {

void EnemyAnimator::awake() {
  if (animator) return;
  if (engine::Animator* found = object().getComponentInChildren<engine::Animator>()) animator = engine::Ref<engine::Animator>(*found);
}

// The callback is dropped uncalled, so nothing may depend on it to end an attack.
void EnemyAnimator::playAnimAttack(std::function<void()> /*onComplete*/) {
  if (engine::Animator* a = animator.get()) a->play(std::string(ATTACK_STATE));
}

void EnemyAnimator::setTimeScale(float value) {
  CharacterAnimationPlayer::setTimeScale(value);
  if (engine::Animator* a = animator.get()) a->setSpeed(value);
}

}  // namespace game
