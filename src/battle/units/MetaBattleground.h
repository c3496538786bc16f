#pragma once
// MetaBattleground: when its object starts, puts one of the backdrop directors (picked at random)
// under itself. The director's own init is left to whoever moves the camera.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class BattlegroundDirector;

class MetaBattleground : public engine::Behaviour {
 public:
  /// How many director templates the background folder holds: ids 1 to this.
  static constexpr int directorCount = 2;

  /// A copy of director template 1 or 2 (equally likely) under this object; none (the engine
  /// logs it) when that template is missing.
  engine::Ref<BattlegroundDirector> init();

 protected:
  void start() override;
};

}  // namespace game
