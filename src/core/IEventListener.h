#pragma once
// Listener interfaces of the event bus. A class that hears several event types implements
// IEventListener<T> once per type.
namespace game {

class EventBus;

/// Marker base shared by every listener, so listeners of different event types fit one list.
/// Its destructor drops any subscription still held, so the bus never calls a destroyed listener.
class IEventListenerBase {
 public:
  virtual ~IEventListenerBase();

 protected:
  IEventListenerBase() = default;
  // A copy is a new listener: it holds no subscription of its own.
  IEventListenerBase(const IEventListenerBase&) {}
  IEventListenerBase& operator=(const IEventListenerBase&) { return *this; }

 private:
  friend class EventBus;
  int subscriptions_ = 0;
};

template <class T>
class IEventListener : public IEventListenerBase {
 public:
  virtual void onEvent(T newEvent) = 0;
};

}  // namespace game
