#pragma once
// A native class answering from scripted replies, for tests of code that calls the native side.
#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NativeClass.h"

namespace engine::testing {

class FakeNativeClass final : public native::NativeClass {
 public:
  using Handler = std::function<native::Result<native::Value>(std::span<const native::Value>)>;
  /// Every call of method answers value (until replaced).
  void reply(std::string method, native::Value value);
  /// The next call of method answers value; queued replies go first, in order.
  void replyOnce(std::string method, native::Value value);
  /// Calls of method fail as a native failure with that message.
  void fail(std::string method, std::string message);
  /// Calls of method run the handler (on the main thread, inside callStatic).
  void handle(std::string method, Handler handler);
  void field(std::string name, native::Value value);

  struct Call {
    std::string method;
    std::vector<native::Value> args;
  };
  const std::vector<Call>& received() const { return received_; }

  native::Result<native::Value> callStatic(std::string_view method, std::span<const native::Value> args) override;
  native::Result<native::Value> getStaticField(std::string_view name) override;

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
  std::map<std::string, std::deque<native::Value>, std::less<>> queued_;
  std::map<std::string, native::Value, std::less<>> fields_;
  std::vector<Call> received_;
};

}  // namespace engine::testing
