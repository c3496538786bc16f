/*
 * Names the JSON fields of the ad messages for the generic reader. Each list lives in a static
 * array, since the returned span only points at it.
 */
#include "platform/sdk/SdkAdRecords.h"

namespace game {

std::span<const json::Field> CallbackInfo::jsonFields() {
  static const json::Field fields[] = {GAME_JSON_FIELD(CallbackInfo, revenue), GAME_JSON_FIELD(CallbackInfo, network),
                                       GAME_JSON_FIELD(CallbackInfo, placementId),
                                       GAME_JSON_FIELD(CallbackInfo, adsourceId)};
  return fields;
}

// The callbackInfo field is itself a record, read through the field list of CallbackInfo above.
std::span<const json::Field> SimpleAdCallbackInfo::jsonFields() {
  static const json::Field fields[] = {GAME_JSON_FIELD(SimpleAdCallbackInfo, unitId),
                                       GAME_JSON_FIELD(SimpleAdCallbackInfo, callbackInfo)};
  return fields;
}

std::span<const json::Field> SimpleAdCallbackFailInfo::jsonFields() {
  static const json::Field fields[] = {GAME_JSON_FIELD(SimpleAdCallbackFailInfo, unitId),
                                       GAME_JSON_FIELD(SimpleAdCallbackFailInfo, code),
                                       GAME_JSON_FIELD(SimpleAdCallbackFailInfo, message)};
  return fields;
}

// Carries the same kind of facts as SimpleAdCallbackFailInfo under other keys, errorCode and
// errorMsg in place of code and message, so the two records cannot stand in for each other.
std::span<const json::Field> KelvaneAdFailedInfo::jsonFields() {
  static const json::Field fields[] = {GAME_JSON_FIELD(KelvaneAdFailedInfo, unitId),
                                       GAME_JSON_FIELD(KelvaneAdFailedInfo, errorCode),
                                       GAME_JSON_FIELD(KelvaneAdFailedInfo, errorMsg)};
  return fields;
}

}  // namespace game
