#pragma once
// MetaPauseGameOnDrag: a scene marker that keeps the drag receiver it belongs with; it does
// nothing by itself.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class DragReceiver;

class MetaPauseGameOnDrag : public engine::Behaviour {
 public:
  engine::Ref<DragReceiver> dragReceiver;
};

}  // namespace game
