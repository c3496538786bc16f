#pragma once
// Records every native::callStatic: class, method, arguments, frame and result, whether the class
// exists or not.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NativeValue.h"

namespace engine::native {

struct RecordedCall {
  std::string className;
  std::string method;
  std::vector<Value> args;
  std::int64_t frame = 0;
  Result<Value> result = Value{};
};

class CallRecorder {
 public:
  void record(RecordedCall call) { calls_.push_back(std::move(call)); }
  const std::vector<RecordedCall>& calls() const { return calls_; }
  /// Calls of that class (and method, when given).
  int count(std::string_view className, std::string_view method = {}) const;
  /// The last call of that class and method, or nullptr.
  const RecordedCall* last(std::string_view className, std::string_view method) const;
  void clear() { calls_.clear(); }

 private:
  std::vector<RecordedCall> calls_;
};

}  // namespace engine::native
