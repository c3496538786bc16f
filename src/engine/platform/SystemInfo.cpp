/*
 * Reads machine facts from the current device state, falling back to zero or an empty name without
 * one.
 */
#include "engine/platform/SystemInfo.h"

#include "engine/platform/DeviceState.h"

namespace engine::SystemInfo {

int processorCount() {
  auto* s = detail::deviceState("SystemInfo.processorCount");
  return s ? s->processorCount() : 0;
}
int processorFrequencyMHz() {
  auto* s = detail::deviceState("SystemInfo.processorFrequencyMHz");
  return s ? s->processorFrequencyMHz() : 0;
}
const std::string& deviceModel() {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string unknown;
  auto* s = detail::deviceState("SystemInfo.deviceModel");
  return s ? s->deviceModel() : unknown;
}

}  // namespace engine::SystemInfo
