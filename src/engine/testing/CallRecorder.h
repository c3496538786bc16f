#pragma once
// The test side of the native bridge (Fixture::native()): the engine's record of native calls,
// and a short way to register fake classes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NativeCallRecorder.h"

namespace engine::testing {

class FakeNativeClass;

class CallRecorder {
 public:
  /// The current engine's recorder.
  native::CallRecorder& recorder();
  const std::vector<native::RecordedCall>& calls() { return recorder().calls(); }
  int count(std::string_view className, std::string_view method = {}) { return recorder().count(className, method); }
  const native::RecordedCall* last(std::string_view className, std::string_view method) {
    return recorder().last(className, method);
  }
  void clear() { recorder().clear(); }
  /// Registers a fresh FakeNativeClass under that name and returns it.
  FakeNativeClass& fakeClass(std::string name);
};

}  // namespace engine::testing
