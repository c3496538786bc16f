#pragma once
// Signal<A...>: listeners called in addition order. Invoke walks a snapshot: listeners added during
// an invoke run from the next one, removed ones are skipped if not yet reached. A throwing listener
// is logged and the rest still run.
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
namespace detail {
/// Runs fn(ctx) under the engine guard; false when it threw (the exception is logged).
bool runGuarded(const char* kind, const Object* place, void (*fn)(void*), void* ctx);
}  // namespace detail

template <class... A>
class Signal {
 public:
  using Id = std::uint64_t;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  Id add(std::function<void(A...)> fn) { return push(std::move(fn), Ref<Object>()); }
  /// Calls (target.*method)(args...) while the Ref names a live target; dropped once it is empty.
  template <class T>
  Id add(Ref<T> target, void (T::*method)(A...)) {
    T* raw = target.get();
    if (!raw) return 0;
    return push([raw, method](A... args) { (raw->*method)(std::forward<A>(args)...); }, Ref<Object>(*raw));
  }
  void remove(Id id) {
    for (auto& e : entries_)
      if (e->id == id && id != 0) {
        e->id = 0;
        dirty_ = true;
      }
    if (depth_ == 0 && dirty_) compact();
  }
  void clear() {
    for (auto& e : entries_) e->id = 0;
    dirty_ = !entries_.empty();
    if (depth_ == 0 && dirty_) compact();
  }
  std::size_t size() const {
    std::size_t n = 0;
    for (auto& e : entries_) n += e->id != 0;
    return n;
  }
  bool empty() const { return size() == 0; }

  void invoke(A... args) {
    const std::size_t n = entries_.size();
    ++depth_;
    std::tuple<A&...> packed(args...);
    for (std::size_t i = 0; i < n; ++i) {
      Entry& e = *entries_[i];  // entries are boxed: adding during the walk moves no callable
      if (e.id == 0) continue;
      if (e.owned && !e.owner) {
        e.id = 0;
        dirty_ = true;
        continue;
      }
      Call call{&e.fn, &packed};
      detail::runGuarded("signal listener", nullptr, &Call::run, &call);
    }
    if (--depth_ == 0 && dirty_) compact();
  }

 private:
  struct Entry {
    Id id;
    std::function<void(A...)> fn;
    Ref<Object> owner;
    bool owned;
  };
  struct Call {
    std::function<void(A...)>* fn;
    std::tuple<A&...>* args;
    static void run(void* self) {
      auto* c = static_cast<Call*>(self);
      std::apply([c](A&... a) { (*c->fn)(a...); }, *c->args);
    }
  };
  Id push(std::function<void(A...)> fn, Ref<Object> owner) {
    Id id = ++nextId_;
    bool owned = static_cast<bool>(owner);
    entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(fn), std::move(owner), owned}));
    return id;
  }
  void compact() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->id == 0; });
    dirty_ = false;
  }
  std::vector<std::unique_ptr<Entry>> entries_;
  Id nextId_ = 0;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
