#pragma once
// SortingSkeleton: the sorting target of a model part drawn by the skeleton on its object.
#include "battle/units/SortingOrderAdapter.h"
#include "engine/world/SkeletonAnimation.h"

namespace game {

class SortingSkeleton : public SortingOrderAdapter<engine::SkeletonAnimation> {};

}  // namespace game
