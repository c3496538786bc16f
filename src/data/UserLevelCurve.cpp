#include "data/UserLevelCurve.h"

#include <cmath>
#include <limits>

#include "data/SaturatingSum.h"

namespace game::UserLevelCurve {

namespace {
constexpr int IntMax = std::numeric_limits<int>::max();

// The last level whose threshold lies below the int range's top: levels stop there.
int topLevel() {
  static const int top = [] {
    int lo = 1, hi = 1 << 22;  // T(hi) is far past the int range
    while (lo < hi) {
      const int mid = lo + (hi - lo + 1) / 2;
      if (getXpOfLevel(mid) < IntMax) lo = mid;
      else hi = mid - 1;
    }
    return lo;
  }();
  return top;
}
}  // namespace

int getXpOfLevel(int level) {
  if (level <= 0) return 0;
  const float power = std::pow(static_cast<float>(level), 1.5f);
  return saturatingCut(12.0 * std::trunc(static_cast<double>(power)) + 50.0);
}

int xpToLevelRounded(std::int64_t xp) {
  // T is non-decreasing: search the smallest L with xp < T(L + 1).
  int lo = 1, hi = topLevel();
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (xp < getXpOfLevel(mid + 1)) hi = mid;
    else lo = mid + 1;
  }
  return lo;
}

float xpToLevel(std::int64_t xp) {
  const int level = xpToLevelRounded(xp);
  const float base = level == 1 ? 0.f : static_cast<float>(getXpOfLevel(level));
  const float span = static_cast<float>(getXpOfLevel(level + 1)) - base;
  if (span <= 0) return static_cast<float>(level);
  return static_cast<float>(level) + (static_cast<float>(xp) - base) / span;
}

int getXpPerCardGrade(QualityGrade grade) {
  switch (grade) {
    case QualityGrade::Rare: return 8;
    case QualityGrade::Epic: return 15;
    case QualityGrade::Legendary: return 106;
    default: return 3;
  }
}

void initLevel() {}

}  // namespace game::UserLevelCurve
