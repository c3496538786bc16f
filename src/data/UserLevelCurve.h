#pragma once
// The account level from the account experience. T(L), the experience of level L, is
// 12 × trunc(L^1.5) + 50 (0 for L <= 0); level L lasts while xp < T(L + 1), so T(1) is no
// threshold. Values past the int range are held at its top.
#include <cstdint>

#include "data/config/QualityGrade.h"

namespace game::UserLevelCurve {

int getXpOfLevel(int level);
/// The smallest L >= 1 with xp < T(L + 1), at most the last level whose threshold fits an int.
int xpToLevelRounded(std::int64_t xp);
/// L + (xp - P) / (T(L + 1) - P), L the rounded level, P = 0 at level 1 and T(L) above.
float xpToLevel(std::int64_t xp);
/// Account experience one spent card of the grade gives: Rare 8, Epic 15, Legendary 106, else 3.
int getXpPerCardGrade(QualityGrade grade);
/// Nothing to set up.
void initLevel();

}  // namespace game::UserLevelCurve
