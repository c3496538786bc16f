/*
 * Keeps the main profile in a static slot, filled from Prefs by initMainUser and reached through
 * mainUser. The text fields are public and changing one saves nothing by itself: saveUsername or
 * saveMainUser must follow. Experience takes its own path, as addXp changes and saves it in one
 * call, and levels are worked out from it on demand.
 */
#include "data/UserProfile.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/PrefsArrayStore.h"
#include "data/FakeUserDefaults.h"
#include "data/Texts.h"
#include "data/UserLevelCurve.h"
#include "engine/core/Random.h"
#include "engine/core/StaticRegistry.h"
#include "engine/io/Prefs.h"

namespace game {

namespace {

engine::StaticSlot<std::optional<UserProfile>> mainSlot("UserProfile.mainUser");

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  // Addition overflows only when both operands share a sign, so the sign of b alone tells which
  // end of the range to hold.
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  return sum;
}

void writeText(std::string_view key, const std::string& value) { engine::Prefs::setString(key, value); }

}  // namespace

UserProfile* UserProfile::mainUser() {
  auto& slot = mainSlot.get();
  return slot ? &*slot : nullptr;
}

void UserProfile::initMainUser() {
  auto& slot = mainSlot.get();
  // A repeated call keeps the existing object, so pointers from mainUser stay valid and unsaved
  // edits are not overwritten.
  if (slot) return;
  UserProfile& u = slot.emplace();
  u.userName = engine::Prefs::getString(Texts::userNameKey, Texts::defaultUserName);
  u.userId = engine::Prefs::getString(Texts::userIdKey, Texts::noAccountUserId);
  u.extraText1 = engine::Prefs::getString(Texts::userExtraText1Key);
  u.legacyLinkId = engine::Prefs::getString(Texts::userLegacyLinkIdKey);
  u.linkType = engine::Prefs::getString(Texts::userLinkTypeKey);
  u.linkId = engine::Prefs::getString(Texts::userLinkIdKey);
  u.extraText2 = engine::Prefs::getString(Texts::userExtraText2Key);
  u.xp = PrefsArrayStore::GetLong(Texts::userXpKey, 0);
  u.listId = std::make_shared<std::vector<int>>();
  // Saving the copied link id makes this condition false at the next start, so the carry-over runs
  // once. The old id itself is kept.
  if (u.linkId.empty() && !u.legacyLinkId.empty()) {
    u.linkType = Texts::fixedLinkType;
    u.linkId = u.legacyLinkId;
    writeText(Texts::userLinkTypeKey, u.linkType);
    writeText(Texts::userLinkIdKey, u.linkId);
    engine::Prefs::save();
  }
}

UserProfile UserProfile::getFakeUser() {
  const UserProfile* main = mainUser();
  UserProfile fake;
  fake.userName = FakeUserDefaults::getRandomUserName();
  const double xp = main ? static_cast<double>(main->xp) : 0.0;
  // The product is formed in double and range-checked before the cast, since converting an
  // out-of-range double to an integer is undefined. 1000 xp with a draw of 1.5 gives 1500.
  const double scaled = std::trunc(xp * static_cast<double>(engine::Random::range(0.5f, 2.2f)));
  // Held to [0, the 64-bit top]: 2^63 is the first double past it.
  fake.xp = scaled <= 0 ? 0 : scaled >= 9.2233720368547758e18 ? std::numeric_limits<std::int64_t>::max()
                                                                : static_cast<std::int64_t>(scaled);
  // Copies the pointer, not the list, so a change made through either profile shows in both.
  // Without a main profile it stays null.
  if (main) fake.listId = main->listId;
  return fake;
}

void UserProfile::saveUsername(std::string value) {
  userName = std::move(value);
  writeText(Texts::userNameKey, userName);
  engine::Prefs::save();
}

// Leaves out xp, which addXp writes whenever it changes.
void UserProfile::saveMainUser() {
  writeText(Texts::userIdKey, userId);
  writeText(Texts::userExtraText1Key, extraText1);
  saveUsername(userName);
  writeText(Texts::userLinkTypeKey, linkType);
  writeText(Texts::userLinkIdKey, linkId);
  writeText(Texts::userLegacyLinkIdKey, legacyLinkId);
  writeText(Texts::userExtraText2Key, extraText2);
  engine::Prefs::save();
}

void UserProfile::addXp(std::int64_t amount) {
  if (amount == 0) return;
  // A negative amount lowers xp, and nothing here stops it at 0.
  xp = saturatingAdd(xp, amount);
  PrefsArrayStore::SetLong(Texts::userXpKey, xp);
  engine::Prefs::save();
}

float UserProfile::level() const { return UserLevelCurve::xpToLevel(xp); }
int UserProfile::levelRounded() const { return UserLevelCurve::xpToLevelRounded(xp); }

bool UserProfile::isSignedIn() const {
  // The no-account id overrides any link data. After that, the fixed link type accepts the old
  // link id even when linkId is empty.
  if (userId == Texts::noAccountUserId) return false;
  if (linkType == Texts::fixedLinkType && !legacyLinkId.empty()) return true;
  return !linkId.empty();
}

bool UserProfile::isFacebookConnected() const { return engine::Prefs::getInt(Texts::userFacebookConnectedKey, 0) == 1; }

bool UserProfile::hasFixedLinkType() const { return linkType == Texts::fixedLinkType; }

}  // namespace game
