#pragma once
// The survival pass: levels earned by spending stamina, 30 stamina a level, with free, premium and
// VIP reward tracks. It loads its saved values on first use and counts every successful stamina
// spend (StaminaStore::tryToConsume), so the count keeps growing across app starts until the pass
// is reset. A status is 2 (claimed), 1 (ready) or 0 (locked).
namespace game {

class SurvivalPassData {
 public:
  static constexpr int staminaPerPassLevel = 30;

  /// Loads the four saved values and recomputes the derived ones.
  static void init();
  /// Adds amount to the spent stamina and saves.
  static void onSpendStamina(int amount);

  static int getPassFreeRewardStatus(int passIndex);
  static int getPassPremiumRewardStatus(int passIndex);
  static int getPassVipRewardStatus(int passIndex);
  /// 2 when passIndex <= lastClaimedIndex; else 1 when passIndex < nextPassIndexRounded; else 0.
  static int getIndexStatus(int passIndex, int lastClaimedIndex);

  static void setLastClaimedPassFreeIndex(int index);
  static void setLastClaimedPassPremiumIndex(int index);
  static void setLastClaimedPassVipIndex(int index);
  /// Spent stamina 0, the three claimed indices -1, saved.
  static void resetSurvivalPass();
  /// Overwrites nextPassIndex in memory only.
  static void setNextPassIndex(float value);

  static int spentStamina();
  static float nextPassIndex();
  static int nextPassIndexRounded();
  static int currentLevelStaminaProgress();
  static int lastClaimedPassFreeIndex();
  static int lastClaimedPassPremiumIndex();
  static int lastClaimedPassVipIndex();

 private:
  friend class StaminaStore;
  /// onSpendStamina without the save: the stamina store commits it with its own change.
  static void addSpentStamina(int amount);
};

}  // namespace game
