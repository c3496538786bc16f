/*
 * Plain value records for what passes between the native SDK layer and the game. The static
 * jsonFields() of a record hands out its table of json::Field entries, the link between its
 * members and their JSON form. Three of the records also declare a parser and a printer; the
 * parser returns an optional, so a caller must test the result before reading it. State and
 * SignOutResult declare just the table.
 */
#pragma once
// The SDK's start, status, attribution and device records, read and written as JSON by field
// name. Text fields are nullable, as the native side sends them.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/JsonFields.h"
#include "platform/sdk/SdkRecordReader.h"

namespace game {

struct InitSuccessResult {
  bool isSuccess = false;
  std::optional<std::string> msg;

  static std::optional<InitSuccessResult> FromJson(std::string_view str);
  std::string ToJson() const;
  static std::span<const json::Field> jsonFields();
};

struct State {
  int code = 0;
  std::optional<std::string> msg;

  // Spelled out because the two-argument constructor below would otherwise suppress the implicit
  // default one.
  State() = default;
  State(int code, std::optional<std::string> msg) : code(code), msg(std::move(msg)) {}
  static std::span<const json::Field> jsonFields();
};

struct SignOutResult {
  int code = 0;
  std::optional<std::string> msg;

  SignOutResult() = default;
  SignOutResult(int code, std::optional<std::string> msg) : code(code), msg(std::move(msg)) {}
  static std::span<const json::Field> jsonFields();
};

/// The attribution of this install.
struct AttributionInfo {
  // The starting value comes from one shared function, so what an unassigned text holds is decided
  // there for this record and StaticInfo alike.
  std::optional<std::string> attrid = sdk::defaultText();
  std::optional<std::string> network = sdk::defaultText();
  std::optional<std::string> campaign = sdk::defaultText();
  std::optional<std::string> adgroup = sdk::defaultText();
  std::optional<std::string> creative = sdk::defaultText();

  static std::optional<AttributionInfo> FromJson(std::string_view str);
  std::string ToJson() const;
  static std::span<const json::Field> jsonFields();
  // Compares member by member, so a new member joins by itself. Two null texts are equal, but a
  // null text differs from an empty one.
  bool operator==(const AttributionInfo&) const = default;
};

/// The native side's device and session record; the game only hands it on.
struct StaticInfo {
  std::optional<std::string> gameName = sdk::defaultText();
  std::optional<std::string> pn = sdk::defaultText();
  std::optional<std::string> appVersion = sdk::defaultText();
  std::optional<std::string> deviceid = sdk::defaultText();
  std::optional<std::string> platform = sdk::defaultText();
  std::optional<std::string> idfa = sdk::defaultText();
  std::optional<std::string> uid = sdk::defaultText();
  std::optional<std::string> sessionId = sdk::defaultText();
  std::optional<std::string> idfv = sdk::defaultText();
  std::optional<std::string> android_id = sdk::defaultText();  // NOLINT: the native side's key
  std::optional<std::string> band = sdk::defaultText();
  std::optional<std::string> model = sdk::defaultText();
  std::optional<std::string> deviceName = sdk::defaultText();
  std::optional<std::string> systemVersion = sdk::defaultText();
  std::optional<std::string> network = sdk::defaultText();
  // Starts at -1, so an unfilled field can be told from 0.
  int isVpn = -1;
  int isProxy = -1;

  static std::optional<StaticInfo> fromJson(std::string_view str);
  std::string toJson() const;
  static std::span<const json::Field> jsonFields();
  bool operator==(const StaticInfo&) const = default;
};

}  // namespace game
