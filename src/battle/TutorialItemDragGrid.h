#pragma once
// TutorialItemDragGrid: a gameplay tutorial panel that also points at a node to drag.
#include "engine/core/Ref.h"
#include "meta/TutorialItem.h"

namespace engine {
class Transform;
}

namespace game {

class TutorialItemDragGrid : public TutorialItem {
 public:
  engine::Ref<engine::Transform> draggingTransform;
};

}  // namespace game
