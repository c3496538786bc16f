/*
 * Keeps a season as two saved parts under one id: the started flag stored here and the clock that
 * TimedRewardScheduler runs on its row.
 */
#include "data/SeasonTracker.h"

#include "core/CommonUtils.h"
#include "core/PrefsArrayStore.h"
#include "data/Texts.h"
#include "data/TimedRewardScheduler.h"
#include "engine/core/StaticRegistry.h"
#include "engine/io/Prefs.h"

namespace game::SeasonTracker {

namespace {
engine::StaticSlot<std::vector<SeasonRecord>> records("SeasonTracker.records");
std::string startedKey(TimedRewardId id) { return CommonUtils::FormatString(Texts::seasonStartedKeyFormat, engine::enumName(id)); }
}  // namespace

std::vector<SeasonRecord>& listSeasonRecord() { return records.get(); }

bool isSeasonStarted(TimedRewardId id) { return PrefsArrayStore::GetBool(startedKey(id), false); }

void startRewardPeriod(TimedRewardId id) {
  TimedRewardScheduler::countToNextReward(id, 1);
  PrefsArrayStore::SetBool(startedKey(id), true);
  engine::Prefs::save();
}

std::int64_t getSeasonSecondLeft(TimedRewardId id) { return TimedRewardScheduler::getRewardSnapshot(id, false).secondsToNext; }

bool isSeasonActivating(TimedRewardId id) {
  // The flag alone cannot tell a running season from an expired one, since nothing here clears it;
  // the row's count decides between the two.
  return isSeasonStarted(id) && TimedRewardScheduler::getRewardSnapshot(id, false).availableCount == 0;
}

}  // namespace game::SeasonTracker
