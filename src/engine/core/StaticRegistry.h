#pragma once
// Process-wide statics of the game register a reset here; tests call resetAll() between cases so
// every test starts from a fresh process state without forking.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class StaticRegistry {
 public:
  /// Registers a reset. resetAll() runs them in reverse registration order.
  static void add(std::string name, std::function<void()> reset);
  static void resetAll();
  static std::size_t size();
};

/// A process-wide value, built on first use, that registers its own reset.
template <class T>
class StaticSlot {
 public:
  explicit StaticSlot(const char* name = "static") : name_(name) {}
  T& get() {
    if (!value_) {
      value_.emplace();
      if (!registered_) {
        registered_ = true;
        StaticRegistry::add(name_, [this] { reset(); });
      }
    }
    return *value_;
  }
  T* operator->() { return &get(); }
  T& operator*() { return get(); }
  bool has() const { return value_.has_value(); }
  void reset() { value_.reset(); }

 private:
  const char* name_;
  std::optional<T> value_;
  bool registered_ = false;
};

}  // namespace engine
