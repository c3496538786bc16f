#pragma once
// Process-wide publish and subscribe, keyed by the exact event type. Delivery is synchronous, in
// subscription order. A dispatch walks a stable view of its list: a listener added during the walk
// first hears the next event, one removed during it is not called after its removal, everyone
// else still hears it. A throwing listener is logged and the others still hear the event.
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

#include "core/IEventListener.h"
#include "engine/core/Object.h"

namespace engine::detail {
class ObjectWorld;
}

namespace game {

namespace detail {
struct BusEntry {
  IEventListenerBase* listener = nullptr;  // nullptr: removed while a walk was in progress
  // The listener as a scene object or component, else a stand-in that is never torn down. A
  // listener's memory outlives its teardown until its destructor, which drops this entry, so the
  // flag can be read as long as the entry holds the listener.
  const engine::Object* owner = nullptr;
};
struct BusList {
  std::vector<BusEntry> entries;
  int depth = 0;  // walks in progress
  int holes = 0;
};
}  // namespace detail

class EventBus {
 public:
  /// Subscribes listener to events of type T, once (a repeat is ignored).
  template <class T>
  static void addListener(IEventListener<T>& listener) {
    add(typeId<T>(), static_cast<IEventListenerBase&>(listener));
  }
  /// Unsubscribes listener from events of type T (ignored when it is not subscribed).
  template <class T>
  static void removeListener(IEventListener<T>& listener) {
    remove(typeId<T>(), static_cast<IEventListenerBase&>(listener));
  }
  /// Calls onEvent with a copy of newEvent on every current listener of T.
  template <class T>
  static void triggerEvent(T newEvent);

  /// Listeners of T that would hear a raise now.
  template <class T>
  static int listenerCount() {
    return count(typeId<T>());
  }
  /// Whether T has a listener list at all (a list exists only while it holds a listener).
  template <class T>
  static bool hasEntry() {
    return find(typeId<T>()) != nullptr;
  }

 private:
  friend class IEventListenerBase;
  /// Enters a walk on construction, leaves it (closing holes, dropping an empty list) at the end.
  class Walk {
   public:
    Walk(detail::BusList& list, std::size_t type);
    ~Walk();
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

   private:
    detail::BusList& list_;
    std::size_t type_;
    engine::detail::ObjectWorld* world_;
  };

  template <class T>
  static std::size_t typeId() {
    static const std::size_t id = nextTypeId();
    return id;
  }
  static std::size_t nextTypeId();
  static detail::BusList* find(std::size_t type);
  static void add(std::size_t type, IEventListenerBase& listener);
  static void remove(std::size_t type, IEventListenerBase& listener);
  static int count(std::size_t type);
  static void forget(IEventListenerBase& listener);
  static void traceDispatch(const std::type_info& type);
  static void reportThrow(const std::type_info& type, const detail::BusList& list, std::size_t index);
};

template <class T>
void EventBus::triggerEvent(T newEvent) {
  traceDispatch(typeid(T));
  const std::size_t type = typeId<T>();
  detail::BusList* list = find(type);
  if (!list) return;
  Walk walk(*list, type);
  // Entries appended during the walk lie past n; entries removed during it become holes. The
  // vector may grow while a listener runs, so entries are read by index, never held across a call.
  const std::size_t n = list->entries.size();
  std::size_t i = 0;
  while (i < n) {
    try {
      for (; i < n; ++i) {
        const detail::BusEntry& e = list->entries[i];
        IEventListenerBase* l = e.listener;
        if (!l || e.owner->isTornDown()) continue;  // removed, or a scene object already torn down
        static_cast<IEventListener<T>*>(l)->onEvent(newEvent);
      }
    } catch (...) {
      reportThrow(typeid(T), *list, i);
      ++i;
    }
  }
}

}  // namespace game
