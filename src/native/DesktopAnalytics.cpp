/*
 * Records analytics calls in memory. registerClass puts an adapter on the native bridge, and a
 * static call made there ends in DesktopAnalytics::call, which stores it, traces it as one line of
 * text and answers with an empty success value. line and lines turn the stored calls back into
 * text.
 */
#include "native/DesktopAnalytics.h"

#include <memory>

#include "engine/core/Trace.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeClass.h"

namespace native {

namespace {
// The simulator's own copy of the service's names; the analytics tests check that the two agree.
constexpr const char* analyticsClass = "com.kelvane.analytics.GameAnalytics";
constexpr std::string_view initializeMethod = "initialize";

class AnalyticsClass final : public engine::native::NativeClass {
 public:
  explicit AnalyticsClass(DesktopAnalytics& a) : a_(a) {}
  engine::native::Result<engine::native::Value> callStatic(std::string_view method,
                                                           std::span<const engine::native::Value> args) override {
    return a_.call(method, args);
  }

 private:
  // The bridge shares ownership of the adapter, but this is a plain reference, so the
  // DesktopAnalytics object must outlive the registration.
  DesktopAnalytics& a_;
};

std::string textOf(const engine::native::Value& v) {
  // std::visit needs an overload for each alternative of Value. Bytes, proxies and objects are
  // only summarised: three bytes read "<3 bytes>".
  struct Visit {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    std::string operator()(std::int64_t i) const { return std::to_string(i); }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(float f) const { return std::to_string(f); }
    std::string operator()(const engine::native::Bytes& b) const { return "<" + std::to_string(b.size()) + " bytes>"; }
    std::string operator()(const std::shared_ptr<engine::native::Proxy>&) const { return "<proxy>"; }
    std::string operator()(const engine::native::ObjectHandle& h) const { return "<" + h.className + ">"; }
  };
  return std::visit(Visit{}, v);
}
}  // namespace

// A method "level" with the arguments 3 and true gives "level 3 true". Nothing is quoted, so a
// space inside a string argument looks like a separator.
std::string DesktopAnalytics::Event::line() const {
  std::string out = method;
  for (const engine::native::Value& v : args) out += " " + textOf(v);
  return out;
}

void DesktopAnalytics::registerClass() {
  engine::native::registerClass(analyticsClass, std::make_shared<AnalyticsClass>(*this));
}

std::vector<std::string> DesktopAnalytics::lines() const {
  std::vector<std::string> out;
  for (const Event& e : events_)
    if (e.method != initializeMethod) out.push_back(e.line());
  return out;
}

engine::native::Result<engine::native::Value> DesktopAnalytics::call(std::string_view method,
                                                                     std::span<const engine::native::Value> args) {
  // The start call is also stored as an event, which lines leaves out. clear empties the events
  // but does not reset this flag.
  if (method == initializeMethod) initialized_ = true;
  events_.push_back(Event{std::string(method), {args.begin(), args.end()}});
  // Reads the event just stored, so it has to follow the push_back.
  engine::trace::emit("analytics", {{"event", events_.back().line()}});
  return engine::native::Value{};
}

}  // namespace native
