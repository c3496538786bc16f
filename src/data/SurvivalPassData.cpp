/*
 * Holds the spent total and the last claimed index of three reward tracks in one in-memory State,
 * with the preferences as its saved copy. The level figures are not saved: recompute derives them
 * from the total after a load, a spend or a reset. Getters and status checks read State, and each
 * claim setter updates its own track and saves at once.
 */
#include "data/SurvivalPassData.h"

#include <cstdint>
#include <string_view>

#include "data/SaturatingSum.h"
#include "data/Texts.h"
#include "engine/core/StaticRegistry.h"
#include "engine/io/Prefs.h"

namespace game {

namespace {

struct State {
  int spentStamina = 0;
  int lastFree = -1;
  int lastPremium = -1;
  int lastVip = -1;
  float nextPassIndex = 0;
  int nextPassIndexRounded = 0;
  int currentLevelStaminaProgress = 0;

  State() { load(); }
  void load() {
    spentStamina = engine::Prefs::getInt(Texts::survivalPassSpentStaminaKey, 0);
    lastFree = engine::Prefs::getInt(Texts::survivalPassLastFreeKey, -1);
    lastPremium = engine::Prefs::getInt(Texts::survivalPassLastPremiumKey, -1);
    lastVip = engine::Prefs::getInt(Texts::survivalPassLastVipKey, -1);
    recompute();
  }
  // Has to run after every change of spentStamina, or the derived fields go stale. At 30 a level,
  // 75 spent gives nextPassIndex 2.5, nextPassIndexRounded 2 (integer division drops the rest) and
  // a progress of 15.
  void recompute() {
    constexpr int perLevel = SurvivalPassData::staminaPerPassLevel;
    nextPassIndex = static_cast<float>(spentStamina) / static_cast<float>(perLevel);
    nextPassIndexRounded = spentStamina / perLevel;
    currentLevelStaminaProgress = spentStamina % perLevel;
  }
};
// Built, and so loaded, on first use.
engine::StaticSlot<State> state("SurvivalPassData");

// The field has to be the one load reads from the same key, or the value lands in another track
// after a restart.
void setSaved(int& field, std::string_view key, int value) {
  field = value;
  engine::Prefs::setInt(key, value);
  engine::Prefs::save();
}

}  // namespace

void SurvivalPassData::init() { state->load(); }

void SurvivalPassData::addSpentStamina(int amount) {
  State& s = state.get();
  // Plain int addition past the range would be undefined behaviour, hence the saturating sum.
  s.spentStamina = saturatingSum(s.spentStamina, amount);
  engine::Prefs::setInt(Texts::survivalPassSpentStaminaKey, s.spentStamina);
  s.recompute();
}

void SurvivalPassData::onSpendStamina(int amount) {
  addSpentStamina(amount);
  engine::Prefs::save();
}

// Claims form one high mark per track: a last claimed index of 3 makes 0 to 3 read as claimed.
// With 75 spent (2 whole levels) and 0 claimed last, index 0 gives 2, index 1 gives 1 and index 2
// gives 0.
int SurvivalPassData::getIndexStatus(int passIndex, int lastClaimedIndex) {
  if (passIndex <= lastClaimedIndex) return 2;
  return passIndex < state->nextPassIndexRounded ? 1 : 0;
}

int SurvivalPassData::getPassFreeRewardStatus(int passIndex) { return getIndexStatus(passIndex, state->lastFree); }
int SurvivalPassData::getPassPremiumRewardStatus(int passIndex) {
  return getIndexStatus(passIndex, state->lastPremium);
}
int SurvivalPassData::getPassVipRewardStatus(int passIndex) { return getIndexStatus(passIndex, state->lastVip); }

void SurvivalPassData::setLastClaimedPassFreeIndex(int index) {
  setSaved(state->lastFree, Texts::survivalPassLastFreeKey, index);
}
void SurvivalPassData::setLastClaimedPassPremiumIndex(int index) {
  setSaved(state->lastPremium, Texts::survivalPassLastPremiumKey, index);
}
void SurvivalPassData::setLastClaimedPassVipIndex(int index) {
  setSaved(state->lastVip, Texts::survivalPassLastVipKey, index);
}

void SurvivalPassData::resetSurvivalPass() {
  State& s = state.get();
  s.spentStamina = 0;
  // -1 lies below the first index, 0, so no reward reads as claimed.
  s.lastFree = s.lastPremium = s.lastVip = -1;
  engine::Prefs::setInt(Texts::survivalPassSpentStaminaKey, 0);
  engine::Prefs::setInt(Texts::survivalPassLastFreeKey, -1);
  engine::Prefs::setInt(Texts::survivalPassLastPremiumKey, -1);
  engine::Prefs::setInt(Texts::survivalPassLastVipKey, -1);
  engine::Prefs::save();
  s.recompute();
}

// The value lasts until the next recompute; nextPassIndexRounded, and so the reward statuses, do
// not follow it.
void SurvivalPassData::setNextPassIndex(float value) { state->nextPassIndex = value; }

int SurvivalPassData::spentStamina() { return state->spentStamina; }
float SurvivalPassData::nextPassIndex() { return state->nextPassIndex; }
int SurvivalPassData::nextPassIndexRounded() { return state->nextPassIndexRounded; }
int SurvivalPassData::currentLevelStaminaProgress() { return state->currentLevelStaminaProgress; }
int SurvivalPassData::lastClaimedPassFreeIndex() { return state->lastFree; }
int SurvivalPassData::lastClaimedPassPremiumIndex() { return state->lastPremium; }
int SurvivalPassData::lastClaimedPassVipIndex() { return state->lastVip; }

}  // namespace game
