#pragma once
// Two saved records: the best crossed round of the first party and the PvP winning streak, both 0
// until set.
namespace game::HighScoreHelper {

int getBestCrossedRoundParty1();
/// Saves round (and flushes) when it beats the saved best.
void checkToSetBestCrossedRoundParty1(int round);
int getWinningStreakPvp();
/// Saves the streak plus one, flushes, and returns it.
int increaseWinningStreakPvp();
/// Deletes the saved streak and flushes.
void resetWinningStreakPvp();

}  // namespace game::HighScoreHelper
