/*
 * Turns each play request into one call of playWithCompletion, which differs only in the record,
 * the looping and whether the idle follows. The tint and speed setters act on the model's own
 * renderer and skeleton, and skip whichever is missing.
 */
#include <utility>

#include "battle/units/CharacterAnimationPlayer.h"
#include "battle/units/SkeletonPlay.h"
#include "battle/units/Texts.h"
#include "engine/world/Material.h"
#include "engine/world/Renderer.h"
#include "engine/world/SkeletonAnimation.h"

namespace game {

void CharacterSkeletonPlayer::playAnimIdle() {
  isIdling_ = true;
  playAnimation(animIdle, {}, true, true);
}

void CharacterSkeletonPlayer::playAnimMove() {
  isIdling_ = false;
  playAnimation(animMove, {}, true, true);
}

void CharacterSkeletonPlayer::playAnimAttack(std::function<void()> onComplete) {
  // The flag must be cleared before the play starts: an attack that cannot start completes at once
  // and may run the idle, whose true would otherwise be overwritten here.
  isIdling_ = false;
  playAnimation(animAttack, std::move(onComplete), false, true);
}

void CharacterSkeletonPlayer::playAnimDie(std::function<void()> onComplete) {
  isIdling_ = false;
  playAnimation(animDie, std::move(onComplete), false, false);
}

// The idle loops, so a missing idle completing at once does not start itself again.
void CharacterSkeletonPlayer::playAnimation(const ScaledSkeletonAnimation& animation, std::function<void()> onComplete,
                                            bool loop, bool idleAfter) {
  // Recorded before the play, because a completion that runs at once can start another animation,
  // and current_ must end up on that later one.
  current_ = &animation;
  playWithCompletion(*this, skeletonAnimation.get(), animation, {std::move(onComplete), loop, idleAfter},
                     Texts::characterAnimationError);
}

void CharacterSkeletonPlayer::setTimeScale(float value) {
  CharacterAnimationPlayer::setTimeScale(value);
  if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) skeleton->state().setTimeScale(value);
}

void CharacterSkeletonPlayer::setHitting(bool isHitting) {
  if (engine::Renderer* renderer = mesh.get())
    renderer->material().setColor(Texts::unitTintProperty, isHitting ? hitTint : normalTint);
}

void CharacterSkeletonPlayer::setHittingHero(bool isHitting) {
  if (engine::Renderer* renderer = mesh.get())
    renderer->material().setColor(Texts::unitDarkColorProperty, isHitting ? heroHitDarkColor : normalDarkColor);
}

}  // namespace game
