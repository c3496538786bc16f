#pragma once
// AbilityHolder: one node of the research screen's ability list, with the buff the ability gives
// and the ring it stands on (which sets its prices).
#include <cstdint>

#include "data/config/BuffFormation.h"
#include "engine/core/Object.h"

namespace game {

class AbilityHolder : public engine::Behaviour {
 public:
  BuffFormation buffFormation;
  std::int32_t ringIndex = 0;
};

}  // namespace game
