#pragma once
// A game object implementing a named native interface, passed to the native side as an argument.
// The native side may invoke it from any thread, so an implementation only hands work to the main
// thread (MainThread::post); DispatchingProxy does exactly that.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/NativeValue.h"

namespace engine::native {

class Proxy {
 public:
  explicit Proxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
  virtual ~Proxy() = default;
  const std::string& interfaceName() const { return interfaceName_; }
  /// Called by the native side, from any thread.
  virtual Value invoke(std::string_view method, std::span<const Value> args) = 0;

 private:
  std::string interfaceName_;
};

/// Forwards every invocation to a main-thread handler, run in the next dispatch phase.
/// invoke() answers null at once.
class DispatchingProxy final : public Proxy {
 public:
  using Handler = std::function<void(const std::string& method, const std::vector<Value>& args)>;
  DispatchingProxy(std::string interfaceName, Handler handler);
  Value invoke(std::string_view method, std::span<const Value> args) override;

 private:
  std::shared_ptr<const Handler> handler_;
};

}  // namespace engine::native
