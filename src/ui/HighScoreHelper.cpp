/*
 * Keeps two integer records in the preferences store, where a missing key reads as 0.
 */
#include "ui/HighScoreHelper.h"

#include "data/SaturatingSum.h"
#include "engine/io/Prefs.h"
#include "ui/Texts.h"

namespace game::HighScoreHelper {

int getBestCrossedRoundParty1() { return engine::Prefs::getInt(Texts::highScoreBestRoundParty1Key, 0); }

void checkToSetBestCrossedRoundParty1(int round) {
  // An equal round is not a new best: with 7 saved, 7 writes nothing and 8 is stored.
  if (getBestCrossedRoundParty1() >= round) return;
  engine::Prefs::setInt(Texts::highScoreBestRoundParty1Key, round);
  engine::Prefs::save();
}

int getWinningStreakPvp() { return engine::Prefs::getInt(Texts::highScoreWinningStreakPvpKey, 0); }

int increaseWinningStreakPvp() {
  const int streak = saturatingSum(getWinningStreakPvp(), 1);
  engine::Prefs::setInt(Texts::highScoreWinningStreakPvpKey, streak);
  engine::Prefs::save();
  return streak;
}

// Removing the key is enough, since the getter then falls back to 0 and the next win counts from
// there.
void resetWinningStreakPvp() {
  engine::Prefs::deleteKey(Texts::highScoreWinningStreakPvpKey);
  engine::Prefs::save();
}

}  // namespace game::HighScoreHelper
