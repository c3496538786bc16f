/*
 * Plays a native class from scripted answers. reply(), fail() and handle() share one handler slot
 * per method, so the latest of them wins, while replyOnce() fills a separate queue. callStatic()
 * records the call, then tries the queue, then the handler, and otherwise reports an unknown
 * method.
 */
#include "engine/testing/FakeNativeClass.h"

namespace engine::testing {

void FakeNativeClass::reply(std::string method, native::Value value) {
  // The captured value is copied into each result, so the reply can be repeated.
  handle(std::move(method), [v = std::move(value)](std::span<const native::Value>) { return native::Result<native::Value>(v); });
}

void FakeNativeClass::replyOnce(std::string method, native::Value value) {
  queued_[std::move(method)].push_back(std::move(value));
}

void FakeNativeClass::fail(std::string method, std::string message) {
  handle(std::move(method), [m = std::move(message)](std::span<const native::Value>) {
    return native::failure(native::ErrorKind::NativeFailure, m);
  });
}

void FakeNativeClass::handle(std::string method, Handler handler) { handlers_[std::move(method)] = std::move(handler); }

void FakeNativeClass::field(std::string name, native::Value value) { fields_[std::move(name)] = std::move(value); }

native::Result<native::Value> FakeNativeClass::callStatic(std::string_view method, std::span<const native::Value> args) {
  // Recorded before any lookup, so calls that fail also show up in received().
  received_.push_back({std::string(method), std::vector<native::Value>(args.begin(), args.end())});
  // A drained queue stays in the map, hence the empty check before falling through to the handler.
  if (auto q = queued_.find(method); q != queued_.end() && !q->second.empty()) {
    native::Value v = std::move(q->second.front());
    q->second.pop_front();
    return v;
  }
  if (auto h = handlers_.find(method); h != handlers_.end()) return h->second(args);
  return native::failure(native::ErrorKind::UnknownMethod, "no method " + std::string(method));
}

native::Result<native::Value> FakeNativeClass::getStaticField(std::string_view name) {
  if (auto f = fields_.find(name); f != fields_.end()) return f->second;
  return native::failure(native::ErrorKind::UnknownField, "no field " + std::string(name));
}

}  // namespace engine::testing
