#pragma once
// A row of the talent tree.
#include <cstdint>

#include "data/config/TalentWave.h"

namespace game {

class TalentAsset {
 public:
  TalentWave talentLeft;
  bool hasRight = false;
  TalentWave talentRight;
  /// The row opens once the reached stage index is at least this value.
  std::int32_t requireReached = 0;
};

}  // namespace game
