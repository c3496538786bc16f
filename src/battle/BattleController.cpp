#include "battle/BattleController.h"

#include "engine/core/Ref.h"
#include "engine/core/StaticRegistry.h"

namespace game {

namespace {
engine::StaticSlot<engine::Ref<BattleController>> current("BattleController.instance");
}

BattleController* BattleController::instance() { return current.has() ? current->get() : nullptr; }

void BattleController::awake() { current.get() = engine::Ref<BattleController>(*this); }

void BattleController::onDestroy() {
  if (instance() == this) current.get() = {};
}

}  // namespace game
