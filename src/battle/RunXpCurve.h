#pragma once
// RunXpCurve: the experience the hero needs for each level inside a run.

namespace game {

class RunXpCurve {
 public:
  /// Total experience at which a level starts: 5 x level + trunc(13 x level^1.6); 0 for level <= 0.
  static int getXpOfLevel(int level);
  /// The level reached with xp, walking up from startLevel (which began at startXp); the fraction
  /// is the way to the next level.
  static float xpToLevel(int xp, int startLevel, int startXp);
};

}  // namespace game
