#pragma once
// Implemented by a behaviour that receives messages from the native side. Each receiver handles
// only the method names in its own table; the inbox delivers to live receivers on the object
// findObject(receiver) finds, in component order.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::native {

class MessageReceiver {
 public:
  using Handler = std::function<void(const std::optional<std::string>& text)>;
  virtual ~MessageReceiver() = default;
  /// Runs the handler registered for method; false when this receiver has none.
  virtual bool receiveNative(std::string_view method, const std::optional<std::string>& text);
  bool handlesNative(std::string_view method) const;

 protected:
  /// Adds a method to this receiver's table (a later entry for the same name replaces it).
  void handleNative(std::string method, Handler handler);
  template <class T>
  void handleNative(std::string method, void (T::*fn)(const std::optional<std::string>&)) {
    T* self = static_cast<T*>(this);
    handleNative(std::move(method), [self, fn](const std::optional<std::string>& t) { (self->*fn)(t); });
  }

 private:
  std::vector<std::pair<std::string, Handler>> table_;
};

}  // namespace engine::native
