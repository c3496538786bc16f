/*
 * Plays one recorded clip on the dice's animator.
 */
#include "battle/units/AnimationDice.h"

#include "engine/ui/Animator.h"

namespace game {

void AnimationDice::playAnimAction() {
  engine::Animator* animator = animatorModel.get();
  if (!animator || animationAction.animationClip.empty()) return;
  // The factors multiply: 2 and 1.5 give 3. A later setTimeScale counts from the next call.
  animator->setSpeed(timeScale * animationAction.timeScale);
  animator->play(animationAction.animationClip);
}

}  // namespace game
