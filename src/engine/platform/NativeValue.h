#pragma once
// Values crossing the native bridge, and the result of a native call.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::native {

class Proxy;
using Bytes = std::vector<std::uint8_t>;

/// A reference to an object living on the native side.
struct ObjectHandle {
  std::string className;
  std::uint64_t id = 0;
  bool operator==(const ObjectHandle&) const = default;
};

using Value = std::variant<std::monostate, std::string, std::int32_t, bool, std::int64_t, float, Bytes,
                           std::shared_ptr<Proxy>, ObjectHandle>;

enum class ErrorKind : std::uint8_t { UnknownClass, UnknownMethod, UnknownField, NativeFailure, WrongThread, NoEngine };
const char* errorKindName(ErrorKind);

struct Error {
  ErrorKind kind = ErrorKind::NativeFailure;
  std::string message;
};

/// A value or an error (kind and message).
template <class T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT: a value converts to a success
  static Result failure(ErrorKind kind, std::string message) {
    Result r;
    r.error_ = Error{kind, std::move(message)};
    return r;
  }
  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const { return *value_; }
  T valueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }
  /// The error of a failed result (default-constructed on success).
  const Error& error() const { return error_; }

 private:
  Result() = default;
  std::optional<T> value_;
  Error error_;
};

/// Shorthand for a failed result.
inline Result<Value> failure(ErrorKind kind, std::string message) {
  return Result<Value>::failure(kind, std::move(message));
}

}  // namespace engine::native
