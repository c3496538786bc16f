/*
 * Connects the general SDK records to JSON and holds the two non-template helpers of the record
 * reader. Reading goes from a FromJson method through sdk::readRecord to the JSON decoder, which
 * uses the record's field list; writing hands the record straight to the encoder. A text that
 * cannot be read ends in one logged error and an empty optional.
 */
#include "platform/sdk/SdkRecords.h"

#include "engine/core/Log.h"
#include "platform/Texts.h"

namespace game {

namespace sdk {
// Defined here, outside the reader's templates, so that their header needs no logging include.
// With record "State" and why "x", the line reads "State: the text is not valid JSON for its
// record (x)".
void logUnreadableRecord(std::string_view record, std::string_view why) {
  engine::log::error(std::string(record) + ": the text is not valid JSON for its record (" + std::string(why) + ")");
}

// Makes a fresh copy on each call and always holds a value, so a field that starts with it is
// never null.
std::optional<std::string> defaultText() { return std::string(Texts::sdkRecordDefaultText); }
}  // namespace sdk

std::span<const json::Field> InitSuccessResult::jsonFields() {
  static const json::Field fields[] = {GAME_JSON_FIELD(InitSuccessResult, isSuccess),
                                       GAME_JSON_FIELD(InitSuccessResult, msg)};
  return fields;
}
// Gives no value both for an empty text and for an unreadable one; only the second is logged. A
// caller that has to tell them apart needs sdk::readRecordText.
std::optional<InitSuccessResult> InitSuccessResult::FromJson(std::string_view str) {
  return sdk::readRecord<InitSuccessResult>(str);
}
std::string InitSuccessResult::ToJson() const { return json::encode(*this); }

// The record passed to every failure callback of the account operations.
std::span<const json::Field> State::jsonFields() {
  static const json::Field fields[] = {GAME_JSON_FIELD(State, code), GAME_JSON_FIELD(State, msg)};
  return fields;
}

// Has the same two keys as State but is a type of its own, so the success and failure callbacks of
// a sign-out take different records.
std::span<const json::Field> SignOutResult::jsonFields() {
  static const json::Field fields[] = {GAME_JSON_FIELD(SignOutResult, code), GAME_JSON_FIELD(SignOutResult, msg)};
  return fields;
}

std::span<const json::Field> AttributionInfo::jsonFields() {
  static const json::Field fields[] = {
      GAME_JSON_FIELD(AttributionInfo, attrid),  GAME_JSON_FIELD(AttributionInfo, network),
      GAME_JSON_FIELD(AttributionInfo, campaign), GAME_JSON_FIELD(AttributionInfo, adgroup),
      GAME_JSON_FIELD(AttributionInfo, creative),
  };
  return fields;
}
// Follows the same rules for empty and unreadable text as InitSuccessResult::FromJson.
std::optional<AttributionInfo> AttributionInfo::FromJson(std::string_view str) {
  return sdk::readRecord<AttributionInfo>(str);
}
std::string AttributionInfo::ToJson() const { return json::encode(*this); }

// The keys follow the member names exactly, with their mixed spelling: deviceid and android_id
// stand beside sessionId and deviceName.
std::span<const json::Field> StaticInfo::jsonFields() {
  static const json::Field fields[] = {
      GAME_JSON_FIELD(StaticInfo, gameName),   GAME_JSON_FIELD(StaticInfo, pn),
      GAME_JSON_FIELD(StaticInfo, appVersion), GAME_JSON_FIELD(StaticInfo, deviceid),
      GAME_JSON_FIELD(StaticInfo, platform),   GAME_JSON_FIELD(StaticInfo, idfa),
      GAME_JSON_FIELD(StaticInfo, uid),        GAME_JSON_FIELD(StaticInfo, sessionId),
      GAME_JSON_FIELD(StaticInfo, idfv),       GAME_JSON_FIELD(StaticInfo, android_id),
      GAME_JSON_FIELD(StaticInfo, band),       GAME_JSON_FIELD(StaticInfo, model),
      GAME_JSON_FIELD(StaticInfo, deviceName), GAME_JSON_FIELD(StaticInfo, systemVersion),
      GAME_JSON_FIELD(StaticInfo, network),    GAME_JSON_FIELD(StaticInfo, isVpn),
      GAME_JSON_FIELD(StaticInfo, isProxy),
  };
  return fields;
}
// Spelled with a small first letter, unlike the FromJson of the records above, but it reads in the
// same way.
std::optional<StaticInfo> StaticInfo::fromJson(std::string_view str) { return sdk::readRecord<StaticInfo>(str); }
std::string StaticInfo::toJson() const { return json::encode(*this); }

}  // namespace game
