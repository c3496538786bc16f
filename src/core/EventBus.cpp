#include "core/EventBus.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectWorld.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Trace.h"

namespace game {
namespace {

// Indexed by event type id; a null slot is a type without listeners. Lists are boxed, so a walk
// keeps its list while other types gain lists.
using Table = std::vector<std::unique_ptr<detail::BusList>>;
engine::StaticSlot<Table> table("EventBus table");


// Stands as the owner of listeners that are not scene objects: never torn down, so a dispatch
// reads one flag per entry without a branch on the kind of listener.
struct PlainOwner : engine::Object {};
const engine::Object& plainOwner() {
  static const PlainOwner owner;
  return owner;
}

}  // namespace

IEventListenerBase::~IEventListenerBase() {
  if (subscriptions_ > 0) EventBus::forget(*this);
}

std::size_t EventBus::nextTypeId() {
  static std::size_t next = 0;
  return next++;
}

detail::BusList* EventBus::find(std::size_t type) {
  if (!table.has()) return nullptr;
  const Table& t = *table;
  return type < t.size() ? t[type].get() : nullptr;
}

void EventBus::add(std::size_t type, IEventListenerBase& listener) {
  Table& t = *table;
  if (t.size() <= type) t.resize(type + 1);
  if (!t[type]) t[type] = std::make_unique<detail::BusList>();
  detail::BusList& list = *t[type];
  for (const detail::BusEntry& e : list.entries)
    if (e.listener == &listener) return;
  detail::BusEntry e;
  e.listener = &listener;
  e.owner = dynamic_cast<const engine::Object*>(&listener);
  if (!e.owner) e.owner = &plainOwner();
  list.entries.push_back(std::move(e));
  ++listener.subscriptions_;
}

void EventBus::remove(std::size_t type, IEventListenerBase& listener) {
  detail::BusList* list = find(type);
  if (!list) return;
  auto it = std::find_if(list->entries.begin(), list->entries.end(),
                         [&](const detail::BusEntry& e) { return e.listener == &listener; });
  if (it == list->entries.end()) return;
  --listener.subscriptions_;
  if (list->depth > 0) {
    *it = detail::BusEntry{};  // a hole: the walk in progress skips it, later walks never see it
    ++list->holes;
    return;
  }
  list->entries.erase(it);
  if (list->entries.empty()) (*table)[type].reset();
}

int EventBus::count(std::size_t type) {
  const detail::BusList* list = find(type);
  if (!list) return 0;
  int n = 0;
  for (const detail::BusEntry& e : list->entries) n += e.listener && !(e.owner && e.owner->isTornDown());
  return n;
}

void EventBus::forget(IEventListenerBase& listener) {
  if (!table.has()) return;
  Table& t = *table;
  for (std::size_t type = 0; type < t.size() && listener.subscriptions_ > 0; ++type)
    if (t[type]) remove(type, listener);
}

EventBus::Walk::Walk(detail::BusList& list, std::size_t type) : list_(list), type_(type), world_(nullptr) {
  ++list_.depth;
  // Counts as a callback into game code, so an object destroyed at once by a listener keeps its
  // memory until the walk is over.
  if (engine::Engine* e = engine::Engine::currentOrNull()) {
    world_ = &e->world();
    world_->enterCallback();
  }
}

EventBus::Walk::~Walk() {
  if (--list_.depth == 0 && list_.holes > 0) {
    std::erase_if(list_.entries, [](const detail::BusEntry& e) { return e.listener == nullptr; });
    list_.holes = 0;
    if (list_.entries.empty()) (*table)[type_].reset();  // list_ is gone from here on
  }
  if (world_) world_->leaveCallback();
}

void EventBus::traceDispatch(const std::type_info& type) {
  if (!engine::trace::enabled()) return;
  const std::string name = engine::detail::shortTypeName(type);
  engine::trace::emit("bus.event", {{"type", name}});
}

void EventBus::reportThrow(const std::type_info& type, const detail::BusList& list, std::size_t index) {
  const engine::Object* place = nullptr;
  if (index < list.entries.size() && list.entries[index].listener) place = list.entries[index].owner;
  if (place == &plainOwner() || (place && place->isTornDown())) place = nullptr;
  const std::string where = engine::detail::describe(place);
  std::string text = engine::detail::shortTypeName(type) + " listener" + (where.empty() ? "" : " of " + where);
  try {
    throw;
  } catch (const std::exception& ex) {
    engine::log::exception(text + " threw: " + ex.what());
  } catch (...) {
    engine::log::exception(text + " threw an unknown exception");
  }
}

}  // namespace game
