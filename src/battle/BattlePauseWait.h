#pragma once
// BattlePauseWait: co_await engine::wait(w) lets a routine on any host go on in the next frame in
// which the battle is not paused. It holds the controller weakly, so a routine that outlives the
// battle waits on nothing that is gone (and goes on: no battle, no pause).
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class BattleController;

class BattlePauseWait final : public engine::CustomWait {
 public:
  explicit BattlePauseWait(engine::Ref<BattleController> controller) : controller_(std::move(controller)) {}
  bool keepWaiting() override;

 private:
  engine::Ref<BattleController> controller_;
};

}  // namespace game
