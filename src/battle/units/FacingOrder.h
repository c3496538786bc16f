#pragma once
// FacingOrder: a draw-order change for one facing, a plain record set on templates. Nothing
// reads it.
#include "core/FaceDirection.h"

namespace game {

struct FacingOrder {
  FaceDirection faceDirection = FaceDirection::Neutral;
  bool reorder = false;
  bool resetSortingGroupOrder = false;
  int newSortingOrder = 0;
};

}  // namespace game
