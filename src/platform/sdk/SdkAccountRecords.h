/*
 * Plain value types that carry the outcome of each account operation from the JSON text to the
 * game's callbacks. Each one names its JSON fields through a static jsonFields, which is what lets
 * the generic reader fill it. Texts are optional, so a missing text stays distinct from an empty
 * one, while numbers and flags start at 0 and false. The member names double as JSON keys, so
 * renaming a member changes what is read.
 */
#pragma once
// The records of the SDK's account results, read as JSON by field name. Account and save ids are
// 64-bit integers, read exactly.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/JsonFields.h"

namespace game {

using SdkText = std::optional<std::string>;

// The result of an automatic login.
struct AutoLoginResult {
  SdkText gameId;
  std::int64_t gameAccountId = 0;
  SdkText saveGameId;
  std::int64_t saveId = 0;
  // Kept as text here, not as a LoginType value, so a name the enum does not know can still be
  // stored.
  SdkText loginType;
  bool isNew = false;

  // Has to be declared, because the constructor below would otherwise remove the default one.
  AutoLoginResult() = default;
  AutoLoginResult(SdkText gameId, std::int64_t gameAccountId, SdkText saveGameId, std::int64_t saveId,
                  SdkText loginType, bool isNew)
      : gameId(std::move(gameId)), gameAccountId(gameAccountId), saveGameId(std::move(saveGameId)), saveId(saveId),
        loginType(std::move(loginType)), isNew(isNew) {}
  static std::span<const json::Field> jsonFields();
};

// The result of a login check; it has no flag for a new account.
struct CheckLoginResult {
  SdkText gameId;
  std::int64_t gameAccountId = 0;
  SdkText saveGameId;
  std::int64_t saveId = 0;
  SdkText loginType;

  CheckLoginResult() = default;
  CheckLoginResult(SdkText gameId, std::int64_t gameAccountId, SdkText saveGameId, std::int64_t saveId,
                   SdkText loginType)
      : gameId(std::move(gameId)), gameAccountId(gameAccountId), saveGameId(std::move(saveGameId)), saveId(saveId),
        loginType(std::move(loginType)) {}
  static std::span<const json::Field> jsonFields();
};

// Used both for a login of a chosen kind and for a transfer code bound with a new login. It has no
// constructors, so it can be filled member by member or as an aggregate.
struct LoginResult {
  std::int64_t gameAccountId = 0;
  SdkText saveGameId;
  std::int64_t saveId = 0;
  SdkText loginType;
  SdkText sessionToken;
  bool isNew = false;
  static std::span<const json::Field> jsonFields();
};

// One entry of UserInfoResult's loginInfo list, describing a single login platform.
struct PlatformAccountInfo {
  SdkText platform;
  bool hasLinked = false;
  SdkText uniqeId;  // NOLINT: the native side's spelling of the key
  SdkText iconUrl;
  SdkText nickName;
  static std::span<const json::Field> jsonFields();
  // Compares every member, icon and nickname included, so a changed nickname alone makes two
  // entries unequal. A null text and an empty text also differ.
  bool operator==(const PlatformAccountInfo&) const = default;
};

// Shared by the bind, unbind and user info operations, each of which keeps its own callback pair.
struct UserInfoResult {
  SdkText gameId;
  std::int64_t gameAccountId = 0;
  SdkText saveGameId;
  std::int64_t saveId = 0;
  // Empty when no platform entries were read.
  std::vector<PlatformAccountInfo> loginInfo;
  static std::span<const json::Field> jsonFields();
};

struct GetBindTransferCodeResult {
  SdkText gameId;
  std::int64_t gameAccountId = 0;

  GetBindTransferCodeResult() = default;
  GetBindTransferCodeResult(SdkText gameId, std::int64_t gameAccountId)
      : gameId(std::move(gameId)), gameAccountId(gameAccountId) {}
  static std::span<const json::Field> jsonFields();
};

struct GenerateTransferCodeResult {
  SdkText transferCode;

  GenerateTransferCodeResult() = default;
  explicit GenerateTransferCodeResult(SdkText transferCode) : transferCode(std::move(transferCode)) {}
  static std::span<const json::Field> jsonFields();
};

struct BindTransferCodeResult {
  SdkText gameId;
  std::int64_t gameAccountId = 0;

  BindTransferCodeResult() = default;
  BindTransferCodeResult(SdkText gameId, std::int64_t gameAccountId)
      : gameId(std::move(gameId)), gameAccountId(gameAccountId) {}
  static std::span<const json::Field> jsonFields();
};

}  // namespace game
