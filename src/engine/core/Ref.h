#pragma once
// Weak handles to scene objects and components. A Ref reads empty from its target's teardown on.
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

using InstanceId = std::int64_t;
class Object;

/// Thrown by -> and * on an empty Ref; the engine guard around every callback contains it.
class MissingObject : public std::runtime_error {
 public:
  explicit MissingObject(const std::string& what) : std::runtime_error(what) {}
};

namespace detail {
/// Shared between an object and its Refs. Main thread only, so the count is plain.
struct RefBlock {
  Object* target;
  std::uint32_t weak;
  InstanceId id;
};
RefBlock* refBlockOf(Object&);
/// Empties every Ref to the object (its teardown).
void emptyRefs(Object&);
void releaseRefBlock(RefBlock*);
[[noreturn]] void throwMissing(InstanceId id);
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  explicit Ref(T& target) : block_(detail::refBlockOf(const_cast<std::remove_const_t<T>&>(target))), ptr_(&target) {
    ++block_->weak;
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : block_(o.block_), ptr_(o.ptr_) {  // NOLINT
    if (block_) ++block_->weak;
  }
  Ref(const Ref& o) : block_(o.block_), ptr_(o.ptr_) {
    if (block_) ++block_->weak;
  }
  Ref(Ref&& o) noexcept : block_(o.block_), ptr_(o.ptr_) {
    o.block_ = nullptr;
    o.ptr_ = nullptr;
  }
  Ref& operator=(const Ref& o) {
    if (o.block_) ++o.block_->weak;
    drop();
    block_ = o.block_;
    ptr_ = o.ptr_;
    return *this;
  }
  Ref& operator=(Ref&& o) noexcept {
    if (this != &o) {
      drop();
      block_ = o.block_;
      ptr_ = o.ptr_;
      o.block_ = nullptr;
      o.ptr_ = nullptr;
    }
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    drop();
    return *this;
  }
  ~Ref() { drop(); }

  T* get() const { return block_ && block_->target ? ptr_ : nullptr; }
  T* operator->() const {
    T* p = get();
    if (!p) detail::throwMissing(block_ ? block_->id : 0);
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  /// Id of the target this Ref was made from (0 for a Ref made empty).
  InstanceId id() const { return block_ ? block_->id : 0; }

  template <class U>
  bool operator==(const Ref<U>& o) const {
    const void* a = get();
    const void* b = o.get();
    if (!a || !b) return !a && !b;
    return block_ == o.block_;
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  template <class U>
  friend class Ref;
  template <class A, class B>
  friend Ref<A> refCast(const Ref<B>&);
  void drop() {
    if (block_) detail::releaseRefBlock(block_);
    block_ = nullptr;
    ptr_ = nullptr;
  }
  detail::RefBlock* block_ = nullptr;
  T* ptr_ = nullptr;
};

template <class T>
Ref<T> refOf(T& target) {
  return Ref<T>(target);
}

/// A Ref to target, or an empty one for nullptr (the result of a component search).
template <class T>
Ref<T> refOrEmpty(T* target) {
  return target ? Ref<T>(*target) : Ref<T>();
}

/// Empty when the target is gone or is not a T.
template <class T, class U>
Ref<T> refCast(const Ref<U>& r) {
  U* p = r.get();
  if (!p) return {};
  if (T* t = dynamic_cast<T*>(p)) return Ref<T>(*t);
  return {};
}

/// A callable that runs f(target) only while the Ref still names a live target.
template <class T, class F>
auto bindWeak(Ref<T> ref, F f) {
  return [ref = std::move(ref), f = std::move(f)](auto&&... args) {
    if (T* t = ref.get()) f(*t, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace engine
