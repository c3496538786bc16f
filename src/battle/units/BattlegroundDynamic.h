#pragma once
// BattlegroundDynamic: the set of viewport markers that travels with the camera, one per backdrop
// layer, in the order of the director's layer templates.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

/// The visible span of one layer.
struct BattlegroundViewport {
  engine::Ref<engine::Transform> viewportLeft;
  engine::Ref<engine::Transform> viewportRight;
};

class BattlegroundDynamic : public engine::Behaviour {
 public:
  std::vector<BattlegroundViewport> listViewports;
};

}  // namespace game
