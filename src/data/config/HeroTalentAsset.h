#pragma once
#include <cstdint>

#include "core/StringFormation.h"
#include "data/config/IdAsset.h"

namespace game {

class HeroTalentAsset : public IdAsset {
 public:
  /// Description with values.
  StringFormation buff;
  std::int32_t maxStackCount = 0;
};

}  // namespace game
