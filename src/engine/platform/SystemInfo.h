#pragma once
// Facts about the machine. Fixed under test: 8 processors, 2400 MHz, "Desktop".
#include <string>

namespace engine::SystemInfo {
int processorCount();
/// The highest frequency the OS reports, in MHz; 0 when unknown.
int processorFrequencyMHz();
const std::string& deviceModel();
}  // namespace engine::SystemInfo
