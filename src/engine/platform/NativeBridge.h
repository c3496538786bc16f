#pragma once
// The native bridge: static calls into registered native classes, and the thread-safe inbox of
// messages coming back, delivered in the dispatch phase just before the dispatcher.
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Module.h"
#include "engine/platform/NativeCallRecorder.h"
#include "engine/platform/NativeClass.h"
#include "engine/platform/NativeValue.h"

namespace engine::native {

/// Registers (or replaces) a native class under that name.
void registerClass(std::string name, std::shared_ptr<NativeClass> cls);
bool hasClass(std::string_view name);
/// Main thread only. Unknown class or method, or a native failure: an error result and one error
/// line naming class and method.
Result<Value> callStatic(std::string_view className, std::string_view method, std::span<const Value> args = {});
Result<Value> callStatic(std::string_view className, std::string_view method, std::initializer_list<Value> args);
Result<Value> getStaticField(std::string_view className, std::string_view field);
/// Any thread. Delivered in the dispatch phase of a later frame.
void sendMessage(std::string receiver, std::string method, std::optional<std::string> text = std::nullopt);
/// The engine's call recorder (nullptr with no engine).
CallRecorder* recorder();

namespace detail {
class NativeBridge final : public Module {
 public:
  NativeBridge();
  ~NativeBridge() override;
  void phase(Phase p) override;
  void shutdown() override;

  void registerClass(std::string name, std::shared_ptr<NativeClass> cls);
  NativeClass* find(std::string_view name) const;
  CallRecorder& recorder() { return recorder_; }
  std::size_t pendingMessages() const;

 private:
  friend void native::sendMessage(std::string, std::string, std::optional<std::string>);
  struct Message {
    std::string receiver;
    std::string method;
    std::optional<std::string> text;
    std::int64_t frame;
  };
  void deliver();
  void deliverOne(const Message& m);

  std::unordered_map<std::string, std::shared_ptr<NativeClass>> classes_;
  CallRecorder recorder_;
  std::vector<Message> inbox_;  // guarded by the process-wide inbox lock
  std::vector<Message> batch_;
  std::atomic<std::int64_t> frame_{0};  // the frame being run (or the last one, between steps)
};
}  // namespace detail

}  // namespace engine::native
