/*
 * Shows tests the haptics calls stored in the current device state, and can empty that record.
 */
#include "engine/testing/HapticsRecorder.h"

#include "engine/platform/DeviceState.h"
#include "engine/testing/Fixture.h"

namespace engine::testing {

const std::vector<HapticCall>& HapticsRecorder::calls() const {
  // Gives callers a valid empty list to refer to when there is no device state.
  static const std::vector<HapticCall> none;
  auto* s = detail::deviceState("HapticsRecorder");
  return s ? s->haptics : none;
}

void HapticsRecorder::clear() {
  if (auto* s = detail::deviceState("HapticsRecorder")) s->haptics.clear();
}

HapticsRecorder& Fixture::haptics() {
  static HapticsRecorder recorder;  // a view of the current engine's record
  return recorder;
}

}  // namespace engine::testing
