#pragma once
// The player's stamina: a saved int, 30 on a fresh install, with a limit of 30 for recovery and its
// counter (grants may go beyond it). Spending from full restarts the scheduler's Stamina row, so
// the refill clock starts afresh; every successful spend feeds the survival pass. Each change is
// one commit of the preferences: a kill keeps the whole change or none of it.
#include <cstdint>
#include <functional>

namespace game {

class StaminaStore {
 public:
  static constexpr int hudLimit = 30;
  static constexpr int defaultStamina = 30;
  static constexpr int staminaCostPerStage = 3;

  /// Reads the saved stamina (start-up; a first use before it reads it too).
  static void init();
  static int stamina();
  /// Writes and saves the value, then publishes StaminaUpdatedEvent.
  static void setStamina(int value);
  /// The same, with alsoWrite's changes (run after the value is written) in the same commit.
  static void setStaminaWith(int value, const std::function<void()>& alsoWrite);
  /// 0 does nothing; otherwise stamina + amount (held to the int range), a spend from full first
  /// restarting the Stamina row. No bound is applied.
  static void update(int amount);
  /// Too little: the toast, the buy offer when asked, false. Otherwise spends amount, refreshes the
  /// counters, counts the spend on the survival pass and answers true.
  static bool tryToConsume(int amount, bool buyOnInsufficient);
  static void showInsufficientToast();
  static bool isFullStamina() { return stamina() >= hudLimit; }
  static int getStaminaCostForStage(int stageIndex);

 private:
  /// Redraws the stamina counters (UiResourceStamina).
  static void refreshDisplay();
};

}  // namespace game
