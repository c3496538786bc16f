#pragma once
// Every haptics call of the current engine, in call order.
#include <vector>

#include "engine/platform/Haptics.h"

namespace engine::testing {

class HapticsRecorder {
 public:
  const std::vector<HapticCall>& calls() const;
  void clear();
};

}  // namespace engine::testing
