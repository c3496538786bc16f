#pragma once
// The animation players of the unit models (hero, pets, bots, enemies). CharacterAnimationPlayer is
// the base: it turns the model left or right through the x scale of its flip transform and names
// the plays. CharacterSkeletonPlayer, the skeletal kind every unit uses (subsystem 1 names it
// CharacterSkeletalPlayer), plays idle, move, attack and die on track 0 of the model's skeleton and
// flashes the model when it is hit. Both live here, the player family the units include as one.
#include <functional>

#include "battle/units/ScaledSkeletalAnimation.h"
#include "core/FaceDirection.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class CharacterAnimationPlayer : public engine::Behaviour {
 public:
  /// The way the model's art looks at x scale +1 (set on the template).
  FaceDirection initFaceDirection = FaceDirection::Right;
  float timeScale = 1;

  /// Turns the model: the flip transform's x scale becomes +1 when the wanted side (Left for
  /// Left, Right otherwise) is the art's own, else -1; y and z are kept. Art facing Neutral is
  /// always at -1.
  void faceTo(FaceDirection faceDirection);
  void faceRight() { faceTo(FaceDirection::Right); }
  void faceLeft() { faceTo(FaceDirection::Left); }
  /// At each spawn: x scale +1 for art facing Left or Right, -1 for Neutral; then the idle.
  void onSpawned();
  /// The transform whose x scale turns the model; the component's own until replaced.
  void setFlipXTransform(engine::Transform& transform) { flipTransform_ = engine::Ref<engine::Transform>(transform); }
  engine::Transform& flipXTransform() const;

  /// The plays; nothing in the base.
  virtual void playAnimMove() {}
  virtual void playAnimIdle() {}
  virtual void playAnimAttack(std::function<void()> /*onComplete*/) {}
  /// Stores the speed; the kinds apply it.
  virtual void setTimeScale(float value) { timeScale = value; }

 private:
  void setFlipX(float x);
  engine::Ref<engine::Transform> flipTransform_;
};

class CharacterSkeletonPlayer : public CharacterAnimationPlayer {
 public:
  ScaledSkeletonAnimation animIdle;
  ScaledSkeletonAnimation animMove;
  ScaledSkeletonAnimation animAttack;
  /// Never played.
  ScaledSkeletonAnimation animHitting;
  ScaledSkeletonAnimation animDie;
  /// The model's renderer, whose own material the hit flash tints.
  engine::Ref<engine::Renderer> mesh;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;

  /// The colours of the hit flash: the tint of the first material colour, the dark colour of the
  /// second.
  static constexpr engine::Color normalTint{1, 1, 1, 1};
  static constexpr engine::Color normalDarkColor{0, 0, 0, 1};
  static constexpr engine::Color hitTint{1, 64 / 255.f, 64 / 255.f, 1};
  static constexpr engine::Color heroHitDarkColor{50 / 255.f, 50 / 255.f, 50 / 255.f, 1};

  /// Loops; a pass's end starts nothing.
  void playAnimIdle() override;
  void playAnimMove() override;
  /// Once; at its end onComplete runs when given, else the idle.
  void playAnimAttack(std::function<void()> onComplete) override;
  /// Once, holding its last pose; at its end onComplete runs when given.
  virtual void playAnimDie(std::function<void()> onComplete);
  /// The skeleton's own speed, which multiplies each animation's.
  void setTimeScale(float value) override;
  /// The first material colour at the hit tint, or back at the normal tint.
  virtual void setHitting(bool isHitting);
  /// The hero's flash: the second material colour at the hero's dark colour, or back at black.
  void setHittingHero(bool isHitting);
  bool isAnimatingSkill() const { return true; }

  /// The record last started; none before the first play.
  const ScaledSkeletonAnimation* currentSkeletonAnimation() const { return current_; }
  /// True after playAnimIdle, false after the other plays.
  bool isIdling() const { return isIdling_; }

 private:
  /// animation on track 0; at the end of each pass onComplete when given, else the idle for a
  /// play that does not loop and idleAfter. One that cannot start logs an error and completes at
  /// once.
  void playAnimation(const ScaledSkeletonAnimation& animation, std::function<void()> onComplete, bool loop,
                     bool idleAfter);

  const ScaledSkeletonAnimation* current_ = nullptr;
  bool isIdling_ = false;
};

using CharacterSkeletalPlayer = CharacterSkeletonPlayer;

}  // namespace game
