#pragma once
// What a tween can be tagged with: nothing, a number, a text or an address.
#include <string>
#include <string_view>
#include <variant>

namespace engine::tween {

class TweenId {
 public:
  TweenId() = default;
  TweenId(int v) : v_(v) {}                              // NOLINT
  TweenId(const char* v) : v_(std::string(v)) {}         // NOLINT
  TweenId(std::string v) : v_(std::move(v)) {}           // NOLINT
  TweenId(std::string_view v) : v_(std::string(v)) {}    // NOLINT
  TweenId(const void* v) : v_(v) {}                      // NOLINT
  bool empty() const { return v_.index() == 0; }
  bool operator==(const TweenId&) const = default;

 private:
  std::variant<std::monostate, int, std::string, const void*> v_;
};

}  // namespace engine::tween
