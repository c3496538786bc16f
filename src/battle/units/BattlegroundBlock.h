#pragma once
// BattlegroundBlock: one piece of a backdrop layer, laid edge to edge with the next.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class BattlegroundBlock : public engine::Behaviour {
 public:
  /// Mark the block's left and right ends.
  engine::Ref<engine::Transform> edgeLeft;
  engine::Ref<engine::Transform> edgeRight;
};

}  // namespace game
