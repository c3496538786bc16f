/*
 * Keeps the stamina amount in memory beside its saved copy. Changes go through write, which sets
 * both, and then saveAndPublish, which commits them and raises StaminaUpdatedEvent. Relative
 * changes also pass through change, which restarts the Stamina row when the spend begins from
 * full.
 */
#include "data/StaminaStore.h"

#include "core/AppEvents.h"
#include "data/SaturatingSum.h"
#include "data/SurvivalPassData.h"
#include "data/Texts.h"
#include "data/TimedRewardScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/io/Prefs.h"
#include "ui/CanvasGlobal.h"
#include "ui/ResourceCounters.h"

namespace game {

namespace {

constexpr float kInsufficientToastLifeTime = 1.5f;

struct State {
  int stamina = engine::Prefs::getInt(Texts::staminaKey, StaminaStore::defaultStamina);
};
// Built, and so loaded, on first use.
engine::StaticSlot<State> state("StaminaStore");

void write(int value) {
  state->stamina = value;
  engine::Prefs::setInt(Texts::staminaKey, value);
}

void saveAndPublish() {
  engine::Prefs::save();
  EventBus::triggerEvent(StaminaUpdatedEvent{});
}

// The change of update, committed together with whatever alsoWrite writes. The row's restart
// saves the store, so it comes after every write and its commit carries them all.
template <class F>
void change(std::int64_t amount, F alsoWrite) {
  // Tested before the write, because the question is whether the store was full before this spend;
  // afterwards the lowered amount would answer it.
  const bool restartRow = amount < 0 && StaminaStore::isFullStamina();
  write(saturatingSum(state->stamina, amount));
  alsoWrite();
  if (restartRow) TimedRewardScheduler::clearRemainingReward(TimedRewardId::Stamina);
  saveAndPublish();
}

}  // namespace

// Reads the saved amount again, replacing whatever the state loaded when it was first used.
void StaminaStore::init() { state->stamina = engine::Prefs::getInt(Texts::staminaKey, defaultStamina); }

int StaminaStore::stamina() { return state->stamina; }

void StaminaStore::setStamina(int value) {
  write(value);
  saveAndPublish();
}

void StaminaStore::setStaminaWith(int value, const std::function<void()>& alsoWrite) {
  write(value);
  if (alsoWrite) alsoWrite();
  saveAndPublish();
}

void StaminaStore::update(int amount) {
  if (amount == 0) return;
  change(amount, [] {});
}

bool StaminaStore::tryToConsume(int amount, bool buyOnInsufficient) {
  if (stamina() < amount) {
    showInsufficientToast();
    if (CanvasGlobal* canvas = CanvasGlobal::instance(); canvas && buyOnInsufficient) canvas->showPopupBuyStamina();
    return false;
  }
  // Widened before the sign is flipped, because the negative of the lowest int does not fit in an
  // int.
  const std::int64_t spent = -static_cast<std::int64_t>(amount);
  // A free spend leaves the stamina as it is, so it skips the write and the event but is still
  // reported to the pass.
  if (spent == 0) {
    SurvivalPassData::onSpendStamina(0);
  } else {
    change(spent, [amount] { SurvivalPassData::addSpentStamina(amount); });
  }
  refreshDisplay();
  return true;
}

void StaminaStore::refreshDisplay() { UiResourceStamina::refreshAll(); }

void StaminaStore::showInsufficientToast() {
  CanvasGlobal::instance()->showToast(Texts::insufficientStamina, kInsufficientToastLifeTime);
}

int StaminaStore::getStaminaCostForStage(int /*stageIndex*/) { return staminaCostPerStage; }

}  // namespace game
