/*
 * Gives the JSON layer the field list of each account record. Every list is a function-local
 * static array, built on the first call and returned as a span. The span does not own the array,
 * so the array has to be static to outlive the call. A member added to a record needs an entry in
 * its list here as well.
 */
#include "platform/sdk/SdkAccountRecords.h"

namespace game {

// A short local name for the field macro, undefined again at the end so that it cannot touch other
// code.
#define F GAME_JSON_FIELD

std::span<const json::Field> AutoLoginResult::jsonFields() {
  using R = AutoLoginResult;
  static const json::Field fields[] = {F(R, gameId), F(R, gameAccountId), F(R, saveGameId),
                                       F(R, saveId), F(R, loginType),     F(R, isNew)};
  return fields;
}

// The AutoLoginResult fields without isNew.
std::span<const json::Field> CheckLoginResult::jsonFields() {
  using R = CheckLoginResult;
  static const json::Field fields[] = {F(R, gameId), F(R, gameAccountId), F(R, saveGameId), F(R, saveId),
                                       F(R, loginType)};
  return fields;
}

// Has no gameId, unlike the other login results, but adds sessionToken.
std::span<const json::Field> LoginResult::jsonFields() {
  using R = LoginResult;
  static const json::Field fields[] = {F(R, gameAccountId), F(R, saveGameId),    F(R, saveId),
                                       F(R, loginType),     F(R, sessionToken), F(R, isNew)};
  return fields;
}

std::span<const json::Field> PlatformAccountInfo::jsonFields() {
  using R = PlatformAccountInfo;
  static const json::Field fields[] = {F(R, platform), F(R, hasLinked), F(R, uniqeId), F(R, iconUrl),
                                       F(R, nickName)};
  return fields;
}

// The loginInfo field is a list of nested PlatformAccountInfo records, which bring their own field
// list.
std::span<const json::Field> UserInfoResult::jsonFields() {
  using R = UserInfoResult;
  static const json::Field fields[] = {F(R, gameId), F(R, gameAccountId), F(R, saveGameId), F(R, saveId),
                                       F(R, loginInfo)};
  return fields;
}

std::span<const json::Field> GetBindTransferCodeResult::jsonFields() {
  using R = GetBindTransferCodeResult;
  static const json::Field fields[] = {F(R, gameId), F(R, gameAccountId)};
  return fields;
}

std::span<const json::Field> GenerateTransferCodeResult::jsonFields() {
  using R = GenerateTransferCodeResult;
  static const json::Field fields[] = {F(R, transferCode)};
  return fields;
}

std::span<const json::Field> BindTransferCodeResult::jsonFields() {
  using R = BindTransferCodeResult;
  static const json::Field fields[] = {F(R, gameId), F(R, gameAccountId)};
  return fields;
}

#undef F

}  // namespace game
