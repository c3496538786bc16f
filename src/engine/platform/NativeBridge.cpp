/*
 * Carries calls out to native classes and messages back in. Outgoing calls look up a class by name
 * and run at once on the main thread; a failure comes back as an error result, and callStatic also
 * records the call. Incoming messages may arrive on any thread, so they are stamped with the
 * current frame and stored under a lock, then handed in the dispatch phase to receivers on the
 * named object. The bridge copies the frame number in the time phase, so senders need not touch
 * the engine. Proxies take a separate path: their invocations are posted to the main thread.
 */
#include "engine/platform/NativeBridge.h"

#include <mutex>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/ObjectWorld.h"
#include "engine/core/Scene.h"
#include "engine/platform/NativeMessageReceiver.h"
#include "engine/platform/NativeProxy.h"

namespace engine::native {

namespace {
// The inbox is reached from any thread, so the live bridge is found through this lock rather
// than through the engine.
std::mutex inboxMutex;
// Guarded by inboxMutex. The newest bridge takes it over, and a bridge clears it on shutdown only
// while it still points to that bridge.
detail::NativeBridge* liveBridge = nullptr;

detail::NativeBridge* bridge(std::string_view what) {
  Engine* e = Engine::currentOrNull();
  detail::NativeBridge* b = e ? e->findModule<detail::NativeBridge>() : nullptr;
  if (!b) log::error("native::" + std::string(what) + " without an engine");
  return b;
}

std::string callName(std::string_view cls, std::string_view method) {
  return std::string(cls) + "." + std::string(method);
}
}  // namespace

const char* errorKindName(ErrorKind k) {
  switch (k) {
    case ErrorKind::UnknownClass: return "unknown class";
    case ErrorKind::UnknownMethod: return "unknown method";
    case ErrorKind::UnknownField: return "unknown field";
    case ErrorKind::NativeFailure: return "native failure";
    case ErrorKind::WrongThread: return "called off the main thread";
    case ErrorKind::NoEngine: return "no engine";
  }
  return "?";
}

Result<Value> NativeClass::getStaticField(std::string_view name) {
  return failure(ErrorKind::UnknownField, "no field " + std::string(name));
}

bool MessageReceiver::receiveNative(std::string_view method, const std::optional<std::string>& text) {
  for (auto& [name, handler] : table_)
    if (name == method) {
      handler(text);
      return true;
    }
  return false;
}

bool MessageReceiver::handlesNative(std::string_view method) const {
  for (auto& entry : table_)
    if (entry.first == method) return true;
  return false;
}

void MessageReceiver::handleNative(std::string method, Handler handler) {
  for (auto& entry : table_)
    if (entry.first == method) {
      entry.second = std::move(handler);
      return;
    }
  table_.emplace_back(std::move(method), std::move(handler));
}

// Posted calls share the handler, so one still waiting can run after the proxy is gone.
DispatchingProxy::DispatchingProxy(std::string interfaceName, Handler handler)
    : Proxy(std::move(interfaceName)), handler_(std::make_shared<const Handler>(std::move(handler))) {}

Value DispatchingProxy::invoke(std::string_view method, std::span<const Value> args) {
  // The name and arguments are copied because the view and span belong to the caller and may be
  // gone when the handler runs.
  MainThread::post([h = handler_, m = std::string(method), a = std::vector<Value>(args.begin(), args.end())] {
    if (*h) (*h)(m, a);
  });
  return Value{};
}

int CallRecorder::count(std::string_view className, std::string_view method) const {
  int n = 0;
  // An empty method matches all: after A.x, A.y and A.x, count("A") is 3 and count("A", "x") is 2.
  for (const RecordedCall& c : calls_)
    if (c.className == className && (method.empty() || c.method == method)) ++n;
  return n;
}

// The pointer goes into the call list, so the next recorded call or clear() can invalidate it.
const RecordedCall* CallRecorder::last(std::string_view className, std::string_view method) const {
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
    if (it->className == className && it->method == method) return &*it;
  return nullptr;
}

void registerClass(std::string name, std::shared_ptr<NativeClass> cls) {
  if (auto* b = bridge("registerClass")) b->registerClass(std::move(name), std::move(cls));
}

bool hasClass(std::string_view name) {
  Engine* e = Engine::currentOrNull();
  auto* b = e ? e->findModule<detail::NativeBridge>() : nullptr;
  return b && b->find(name);
}

Result<Value> callStatic(std::string_view className, std::string_view method, std::span<const Value> args) {
  detail::NativeBridge* b = bridge("callStatic");
  if (!b) return failure(ErrorKind::NoEngine, "no engine");
  if (!MainThread::isMainThread()) {
    log::error("native call " + callName(className, method) + " refused: off the main thread");
    return failure(ErrorKind::WrongThread, "native calls are made on the main thread");
  }
  Result<Value> result = failure(ErrorKind::UnknownClass, "no class " + std::string(className));
  if (NativeClass* cls = b->find(className)) {
    bool ok = engine::detail::guardCall("native call", nullptr, [&] { result = cls->callStatic(method, args); });
    if (!ok) result = failure(ErrorKind::NativeFailure, "the native side threw");
  }
  // Recorded after the call, so the result is included and a native class that calls back in gets
  // its inner call listed first. Unknown classes are recorded too; calls refused above for the
  // thread or a missing engine are not.
  b->recorder().record(RecordedCall{std::string(className), std::string(method),
                                    std::vector<Value>(args.begin(), args.end()), Engine::current().frameCount(),
                                    result});
  if (!result) log::error("native call " + callName(className, method) + " failed: " + errorKindName(result.error().kind));
  return result;
}

Result<Value> callStatic(std::string_view className, std::string_view method, std::initializer_list<Value> args) {
  return callStatic(className, method, std::span<const Value>(args.begin(), args.size()));
}

Result<Value> getStaticField(std::string_view className, std::string_view field) {
  detail::NativeBridge* b = bridge("getStaticField");
  if (!b) return failure(ErrorKind::NoEngine, "no engine");
  if (!MainThread::isMainThread()) {
    log::error("native field " + callName(className, field) + " refused: off the main thread");
    return failure(ErrorKind::WrongThread, "native calls are made on the main thread");
  }
  Result<Value> result = failure(ErrorKind::UnknownClass, "no class " + std::string(className));
  if (NativeClass* cls = b->find(className)) {
    bool ok = engine::detail::guardCall("native field", nullptr, [&] { result = cls->getStaticField(field); });
    if (!ok) result = failure(ErrorKind::NativeFailure, "the native side threw");
  }
  if (!result) log::error("native field " + callName(className, field) + " failed: " + errorKindName(result.error().kind));
  return result;
}

void sendMessage(std::string receiver, std::string method, std::optional<std::string> text) {
  std::lock_guard lock(inboxMutex);
  if (!liveBridge) return;  // no engine, or shut down: dropped
  // frame_ is atomic because phase() stores it without this lock. A message stamped 10 stays out
  // of the batch while the frame count is 10.
  liveBridge->inbox_.push_back(
      {std::move(receiver), std::move(method), std::move(text), liveBridge->frame_.load(std::memory_order_relaxed)});
}

CallRecorder* recorder() {
  Engine* e = Engine::currentOrNull();
  auto* b = e ? e->findModule<detail::NativeBridge>() : nullptr;
  return b ? &b->recorder() : nullptr;
}

namespace detail {

NativeBridge::NativeBridge() {
  // Set before the bridge is published below, so a message sent ahead of the first time phase
  // already carries the engine's count if there is an engine.
  if (Engine* e = Engine::currentOrNull()) frame_.store(e->frameCount());
  std::lock_guard lock(inboxMutex);
  liveBridge = this;
}

NativeBridge::~NativeBridge() { shutdown(); }

void NativeBridge::shutdown() {
  // Declared before the lock, so it is destroyed after it: the messages are freed with the mutex
  // already released. A second call, from the destructor, finds nothing left to do.
  std::vector<Message> dropped;
  std::lock_guard lock(inboxMutex);
  if (liveBridge == this) liveBridge = nullptr;
  dropped.swap(inbox_);
}

void NativeBridge::registerClass(std::string name, std::shared_ptr<NativeClass> cls) {
  if (!cls) {
    log::error("native::registerClass " + name + ": no class given");
    return;
  }
  classes_[std::move(name)] = std::move(cls);
}

// The pointer is borrowed from the map and may dangle once the name is registered again.
NativeClass* NativeBridge::find(std::string_view name) const {
  auto it = classes_.find(std::string(name));
  return it == classes_.end() ? nullptr : it->second.get();
}

std::size_t NativeBridge::pendingMessages() const {
  std::lock_guard lock(inboxMutex);
  return inbox_.size();
}

void NativeBridge::phase(Phase p) {
  if (p == Phase::Time) {
    frame_.store(Engine::current().frameCount(), std::memory_order_relaxed);
  } else if (p == Phase::Dispatch) {
    deliver();
  }
}

// Works in two steps: older messages are moved out under the lock, then handled after it is
// released. A handler may call sendMessage(), which takes the same mutex and would deadlock if it
// were still held.
void NativeBridge::deliver() {
  const std::int64_t frame = Engine::current().frameCount();
  batch_.clear();
  {
    std::lock_guard lock(inboxMutex);
    if (liveBridge != this || inbox_.empty()) return;
    // Messages of this frame wait for the next one; the rest keep their order.
    std::size_t keep = 0;
    for (Message& m : inbox_) {
      if (m.frame < frame)
        batch_.push_back(std::move(m));
      else
        inbox_[keep++] = std::move(m);
    }
    inbox_.resize(keep);
  }
  // Handlers run over a local list, so a nested deliver() can clear and refill batch_ without
  // touching this loop.
  std::vector<Message> batch;
  batch.swap(batch_);
  for (const Message& m : batch) deliverOne(m);
  batch.clear();
  if (batch_.empty()) batch_.swap(batch);  // keep the capacity
}

void NativeBridge::deliverOne(const Message& m) {
  SceneObject* target = findObject(m.receiver);
  if (!target) {
    log::warning("native message " + m.method + " dropped: no receiver " + m.receiver);
    return;
  }
  // Receivers on the object in component order; a snapshot of refs, so handlers may change it.
  std::vector<Ref<Behaviour>> receivers;
  for (const auto& c : target->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && dynamic_cast<MessageReceiver*>(b)) receivers.push_back(refOf(*b));
  bool handled = false;
  for (const Ref<Behaviour>& ref : receivers) {
    Behaviour* b = ref.get();
    // Checked right before each turn, because an earlier handler may have destroyed this receiver
    // or changed its state.
    if (!b || b->isPending() || !b->isLive()) continue;
    auto* r = dynamic_cast<MessageReceiver*>(b);
    bool took = true;  // a throwing handler took the message
    engine::detail::guardCall("native message", b, [&] { took = r->receiveNative(m.method, m.text); });
    // Delivery does not stop at the first taker: each live receiver is offered the message, and
    // the warning below needs all of them to decline.
    handled = handled || took;
  }
  if (!handled) log::warning("native message " + m.method + " dropped: " + m.receiver + " has no live handler for it");
}

}  // namespace detail
}  // namespace engine::native
