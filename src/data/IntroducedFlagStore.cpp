/*
 * Keeps a seen flag per owner and item; reading and writing both build their key through flagKey,
 * so they meet at the same entry.
 */
#include "data/IntroducedFlagStore.h"

#include <algorithm>

#include "core/CommonUtils.h"
#include "core/PrefsArrayStore.h"
#include "data/Texts.h"
#include "engine/io/Prefs.h"

namespace game::IntroducedFlagStore {

std::string flagKey(std::string_view ownerKey, std::string_view idText) {
  return CommonUtils::GetString(ownerKey, Texts::introducedMiddle, idText);
}
std::string flagKey(std::string_view ownerKey, int id) { return flagKey(ownerKey, std::to_string(id)); }

bool hasIntroduced(std::string_view ownerKey, const std::vector<int>& listDefaultId, int id) {
  if (std::find(listDefaultId.begin(), listDefaultId.end(), id) != listDefaultId.end()) return true;
  // A flag never written reads as false, so an item counts as new until setIntroduced runs for it.
  return PrefsArrayStore::GetBool(flagKey(ownerKey, id), false);
}

void setIntroduced(std::string_view ownerKey, int id) {
  PrefsArrayStore::SetBool(flagKey(ownerKey, id), true);
  engine::Prefs::save();
}

}  // namespace game::IntroducedFlagStore
