#include "battle/RunXpCurve.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "data/SaturatingSum.h"

namespace game {

int RunXpCurve::getXpOfLevel(int level) {
  if (level <= 0) return 0;
  const int curved = saturatingCut(13.f * std::pow(static_cast<float>(level), 1.6f));
  return saturatingInt(5 * static_cast<std::int64_t>(level) + curved);
}

float RunXpCurve::xpToLevel(int xp, int startLevel, int startXp) {
  constexpr int top = std::numeric_limits<int>::max();
  // Levels below 1 all start at 0: the walk from a negative level reaches level 0 at 0 xp.
  if (startLevel < 0 && xp >= 0) {
    startLevel = 0;
    startXp = 0;
  }
  for (;;) {
    if (startLevel == top) return static_cast<float>(startLevel);
    const int next = startLevel + 1;
    const int threshold = getXpOfLevel(next);
    if (xp < threshold) {
      const auto gained = static_cast<std::int64_t>(xp) - startXp;
      const auto span = static_cast<std::int64_t>(threshold) - startXp;
      return static_cast<float>(startLevel) + static_cast<float>(gained) / static_cast<float>(span);
    }
    // The thresholds stop at the int range: no level lies past the one that reaches it.
    if (threshold == top) return static_cast<float>(next);
    startLevel = next;
    startXp = threshold;
  }
}

}  // namespace game
