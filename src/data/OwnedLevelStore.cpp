/*
 * Maps each id or enumeration member to a preference key built from the store's key text and keeps
 * its level there. Ownership, upgrades and the maximum test all go through getLevel and setLevel.
 * Call init first: it completes the key text, and levels used before it would lie under other
 * keys.
 */
#include "data/OwnedLevelStore.h"

#include "data/PrefKeyFormats.h"
#include "data/PrefReads.h"
#include "data/SaturatingSum.h"
#include "engine/io/Prefs.h"

namespace game {

OwnedLevelStore::OwnedLevelStore() : prefKey_(PrefKey::make(PrefCategory::LevelHelper)) {}

void OwnedLevelStore::init(const std::vector<int>& listDefaultId, int maxLevel, const PrefKeyList& childPrefKeys) {
  maxLevel_ = maxLevel;
  // Must come before the getLevel below, which builds its key from this text.
  prefKey_->append(childPrefKeys);
  // Only the first default id is tested, so the defaults are granted once per install.
  if (listDefaultId.empty() || getLevel(listDefaultId.front(), 0) > 0) return;
  for (int id : listDefaultId) setLevel(id, 1);
}

int OwnedLevelStore::getLevel(int id, int defaultLevel) const {
  return PrefReads::getInt(PrefKeyFormats::levelKey(prefKey_->text(), id), defaultLevel);
}

int OwnedLevelStore::getLevelOf(std::string_view member, int defaultLevel) const {
  return PrefReads::getInt(PrefKeyFormats::levelKey(prefKey_->text(), member), defaultLevel);
}

void OwnedLevelStore::setLevel(int id, int level) {
  engine::Prefs::setInt(PrefKeyFormats::levelKey(prefKey_->text(), id), level);
  engine::Prefs::save();
}

bool OwnedLevelStore::isOwned(int id) const { return getLevel(id, 0) > 0; }

void OwnedLevelStore::setOwned(int id) { setLevel(id, 1); }

// An id without a saved level goes from 0 to 1 and so becomes owned; at the largest int the level
// stays put.
int OwnedLevelStore::upgrade(int id) {
  const int level = saturatingSum(getLevel(id, 0), 1);
  setLevel(id, level);
  return level;
}

bool OwnedLevelStore::isReachedMaxLevel(int id) const { return getLevel(id, 0) >= maxLevel_; }

}  // namespace game
