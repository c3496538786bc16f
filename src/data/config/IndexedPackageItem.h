#pragma once
// A reward at a threshold or position (quest milestones: the stars required).
#include <cstdint>

#include "data/config/PackageItem.h"

namespace game {

struct IndexedPackageItem {
  std::int32_t index = 0;
  PackageItem packageItem;
};

}  // namespace game
