#pragma once
// TileEventAnimation: the idle, play and close animations of a board tile. A board-game piece:
// nothing in the game calls it.
#include <optional>

#include "battle/units/ScaledSkeletalAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class TileEventAnimation : public engine::Behaviour {
 public:
  std::optional<ScaledSkeletonAnimation> idle;
  std::optional<ScaledSkeletonAnimation> play;
  std::optional<ScaledSkeletonAnimation> close;
  engine::Ref<engine::SkeletonAnimation> skeleton;
  float timeScale = 1;

  /// idle, looping. Every play below runs at idle's speed and does nothing without its record.
  void playAnimIdle();
  /// play once, then idle looping. Needs idle too.
  void playAnimPlay();
  /// close once. Needs idle too.
  void playAnimClose();
  void setTimeScale(float value);

 protected:
  void start() override;
};

}  // namespace game
