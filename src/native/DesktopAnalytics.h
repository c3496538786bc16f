#pragma once
// The desktop stand-in of the analytics service: a native class that keeps every event it is sent
// (for tests) and writes each to the trace. It answers every method, as the service's SDK does.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NativeValue.h"

namespace native {

class DesktopAnalytics {
 public:
  struct Event {
    std::string method;
    std::vector<engine::native::Value> args;
    /// "method arg arg ...", each argument as text.
    std::string line() const;
  };

  /// Registers the service's class with the current engine's native bridge.
  void registerClass();
  bool initialized() const { return initialized_; }
  const std::vector<Event>& events() const { return events_; }
  /// The line of every event but the start, in order.
  std::vector<std::string> lines() const;
  void clear() { events_.clear(); }

  engine::native::Result<engine::native::Value> call(std::string_view method,
                                                     std::span<const engine::native::Value> args);

 private:
  bool initialized_ = false;
  std::vector<Event> events_;
};

}  // namespace native
