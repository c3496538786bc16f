/*
 * Wraps a vector of BuffFormation in a named record; the list starts empty.
 */
#pragma once
#include <vector>

#include "data/config/BuffFormation.h"

namespace game {

struct ListBuffFormation {
  std::vector<BuffFormation> list;
};

}  // namespace game
