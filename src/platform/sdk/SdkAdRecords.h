/*
 * Value types for ad events: one describes the ad itself, one wraps it with its unit id, and two
 * describe failures in different shapes.
 */
#pragma once
// The records of the SDK's ad messages, read as JSON by field name.
#include <optional>
#include <span>
#include <string>

#include "core/JsonFields.h"
#include "core/JsonValue.h"

namespace game {

struct CallbackInfo {
  double revenue = 0;
  std::optional<std::string> network;
  std::optional<std::string> placementId;
  std::optional<std::string> adsourceId;

  double GetRevenue() const { return revenue; }
  // Returns the network field; the getter names here differ from the JSON keys.
  const std::optional<std::string>& GetNetworkFirmId() const { return network; }
  const std::optional<std::string>& GetNetworkPlacement() const { return placementId; }
  const std::optional<std::string>& GetAdSourceId() const { return adsourceId; }
  // No member feeds this, so the result is always a default-made map.
  TextMap GetAdditionInfo() const { return {}; }
  static std::span<const json::Field> jsonFields();
};

struct SimpleAdCallbackInfo {
  std::optional<std::string> unitId;
  // Stays without a value when the message leaves the info out, which differs from an info with
  // zero revenue.
  std::optional<CallbackInfo> callbackInfo;
  static std::span<const json::Field> jsonFields();
};

struct SimpleAdCallbackFailInfo {
  std::optional<std::string> unitId;
  // A text here, while KelvaneAdFailedInfo holds its code as an integer.
  std::optional<std::string> code;
  std::optional<std::string> message;
  static std::span<const json::Field> jsonFields();
};

struct KelvaneAdFailedInfo {
  std::optional<std::string> unitId;
  int errorCode = 0;
  std::optional<std::string> errorMsg;
  static std::span<const json::Field> jsonFields();
};

}  // namespace game
