#pragma once
// How a buff line is written: short or long, with or without the per-level increment, and the
// colour of the highlighted value (empty: size markup only).
#include <string>

namespace game {

struct BuffFormatOption {
  bool isShortType = false;
  bool includeIncrementValue = false;
  std::string highlightColorCode;
};

}  // namespace game
