#pragma once
// The battle's speed: MetaGameSpeed sets the game-speed factor, UiButtonSpeedBoost switches it
// between 1 and 2. The button's node toggles on each tap while the factor is read afresh, so
// after the factor changed elsewhere (a revive at x2) the node may show the other state.
#include "core/SingletonBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class ItemNodeText;

class MetaGameSpeed : public SingletonBehaviour<MetaGameSpeed> {
 public:
  static constexpr float QUICK_SPEED = 2;
  /// The speed control on the battle screen.
  engine::Ref<engine::SceneObject> gameSpeed;

  void setGameSpeed(float speed);
};

class UiButtonSpeedBoost : public engine::Behaviour {
 public:
  engine::Ref<ItemNodeText> nodeSpeed;

  /// 2 from exactly 1, else 1; the node toggles and takes the speed's texts.
  void onClick();
};

}  // namespace game
