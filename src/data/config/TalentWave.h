#pragma once
// One talent of a talent row.
#include <cstdint>

#include "data/config/BuffFormation.h"
#include "data/config/PackagePricing.h"

namespace game {

struct TalentWave {
  std::int32_t id = 0;
  PackagePricing pricing;
  BuffFormation buff;
};

}  // namespace game
