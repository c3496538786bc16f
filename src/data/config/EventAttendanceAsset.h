#pragma once
#include <cstdint>
#include <vector>

#include "data/config/AttendanceEventType.h"
#include "data/config/PackageItem.h"

namespace game {

class EventAttendanceAsset {
 public:
  AttendanceEventType attendanceId = AttendanceEventType::Attendance14Day;
  /// Days the event is open in each period.
  std::int32_t periodActivationDay = 0;
  /// Days it stays closed after that.
  std::int32_t periodInactivationDay = 0;
  /// One reward per attendance day, in order.
  std::vector<PackageItem> listReward;

  std::int32_t periodDay() const { return periodActivationDay + periodInactivationDay; }
};

}  // namespace game
