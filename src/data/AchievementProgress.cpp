/*
 * Keeps one float and one int per achievement type in the saved preferences, under keys built from
 * the enum name, with nothing held in memory. The claim check reads both again on each call: the
 * level selects the required value from the asset, and the running value is compared with it.
 * Raising the level takes nothing off the value, so one large gain can cover several claims in a
 * row.
 */
#include "data/AchievementProgress.h"

#include "core/AppEvents.h"
#include "core/CommonUtils.h"
#include "data/PrefReads.h"
#include "data/SaturatingSum.h"
#include "data/Texts.h"
#include "data/config/AchievementAsset.h"
#include "engine/io/Prefs.h"
#include "engine/text/EnumNames.h"

namespace game {

// The enum name is part of the key, so renaming a member leaves its saved progress behind under
// the old name.
std::string AchievementProgress::valueKey(std::string_view typeName) {
  return CommonUtils::FormatString(Texts::achievementValueKeyFormat, typeName);
}
std::string AchievementProgress::levelKey(std::string_view typeName) {
  return CommonUtils::FormatString(Texts::achievementLevelKeyFormat, typeName);
}

float AchievementProgress::getCurrentValue(AchievementType achievementID) {
  return engine::Prefs::getFloat(valueKey(engine::enumName(achievementID)), 0.f);
}

void AchievementProgress::setCurrentValue(AchievementType achievementID, float value) {
  engine::Prefs::setFloat(valueKey(engine::enumName(achievementID)), value);
  engine::Prefs::save();
}

void AchievementProgress::increasingValue(AchievementType achievementID, float value) {
  // Stored before the event goes out, so a listener that reads the value back gets the new total.
  setCurrentValue(achievementID, getCurrentValue(achievementID) + value);
  CheckNotificationEvent::trigger();
}

int AchievementProgress::getLevel(AchievementType achievementID) {
  return PrefReads::getInt(levelKey(engine::enumName(achievementID)), 0);
}

void AchievementProgress::increasingLevel(AchievementType achievementID, int level) {
  PrefReads::setInt(levelKey(engine::enumName(achievementID)), saturatingSum(getLevel(achievementID), level));
}

float AchievementProgress::getValueRequired(const AchievementAsset& achievementAsset) {
  return achievementAsset.requireValue.getValue(getLevel(achievementAsset.achievementType));
}

bool AchievementProgress::isReadyClaim(const AchievementAsset& achievementAsset) {
  // Reaching the requirement exactly is enough. The level cap plays no part here;
  // isReachedMaxLevel answers that separately.
  return getCurrentValue(achievementAsset.achievementType) >= getValueRequired(achievementAsset);
}

bool AchievementProgress::isReachedMaxLevel(const AchievementAsset& achievementAsset) {
  return getLevel(achievementAsset.achievementType) >= achievementAsset.maxLevel;
}

}  // namespace game
