#pragma once
// The attendance events.
// Member names enter saved keys and buff keys: they never change.
#include <cstdint>

#include "engine/text/EnumNames.h"

namespace game {

enum class AttendanceEventType : std::int32_t { Attendance14Day = 0, Attendance7Day = 1 };

}  // namespace game

ENGINE_ENUM_NAMES(game::AttendanceEventType, Attendance14Day, Attendance7Day);
