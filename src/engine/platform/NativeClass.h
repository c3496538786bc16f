#pragma once
// A class of the native side, registered by name with native::registerClass.
#include <span>
#include <string_view>

#include "engine/platform/NativeValue.h"

namespace engine::native {

class NativeClass {
 public:
  virtual ~NativeClass() = default;
  /// Unknown methods answer ErrorKind::UnknownMethod.
  virtual Result<Value> callStatic(std::string_view method, std::span<const Value> args) = 0;
  /// Default: ErrorKind::UnknownField.
  virtual Result<Value> getStaticField(std::string_view name);
};

}  // namespace engine::native
