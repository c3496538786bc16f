#pragma once
// Routines: C++20 coroutines hosted on a behaviour, waiting across frames.
//
//   Routine blink(Image& img) {
//     for (int i = 0; i < 3; ++i) { img.setEnabled(false); co_await seconds(0.2f); img.setEnabled(true); }
//   }
//   host.startRoutine(blink(img));
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

class Behaviour;
class Routine;

namespace detail {
struct RoutineState;
class RoutineScheduler;
void* allocateRoutineFrame(std::size_t size);
void freeRoutineFrame(void* p, std::size_t size);
}  // namespace detail

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    detail::RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;  // the awaiting parent, for a child routine
    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept;
    static void* operator new(std::size_t size) { return detail::allocateRoutineFrame(size); }
    static void operator delete(void* p, std::size_t size) { detail::freeRoutineFrame(p, size); }
  };

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  /// `co_await child()` runs the child at once on the same host; the parent goes on in the call
  /// in which the child ends.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{release()}; }

  Handle release() noexcept {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

/// Weak handle to a started routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool running() const;
  explicit operator bool() const { return running(); }
  bool operator==(const RoutineHandle&) const = default;

  /// Resumes inside the call in which the routine ends or is stopped: true when it ended by itself.
  struct JoinAwaiter {
    detail::RoutineState* target;
    std::uint32_t generation;
    detail::RoutineState* self = nullptr;
    bool await_ready() const noexcept;
    bool await_suspend(Routine::Handle h) noexcept;
    bool await_resume() const noexcept;
  };
  JoinAwaiter operator co_await() const noexcept { return {state_, generation_}; }

 private:
  friend class detail::RoutineScheduler;
  friend class Behaviour;
  RoutineHandle(detail::RoutineState* s, std::uint32_t g) : state_(s), generation_(g) {}
  detail::RoutineState* state_ = nullptr;
  std::uint32_t generation_ = 0;
};

/// An object a routine polls each frame (reusable, so waiting allocates nothing).
class CustomWait {
 public:
  virtual ~CustomWait() = default;
  virtual bool keepWaiting() = 0;
};

namespace detail {
enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, Realtime, Until, Custom, EndOfFrame, Join, External };

struct WaitAwaiter {
  WaitKind kind;
  float seconds = 0;
  std::function<bool()> predicate;
  CustomWait* custom = nullptr;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

/// For facilities that resume a routine from outside (a web request completing): suspend() parks
/// the running routine; resume() makes it ready for the next routines phase.
struct ExternalWait {
  RoutineState* state = nullptr;
  std::uint32_t generation = 0;
  std::uint64_t seq = 0;
  void park(Routine::Handle h);
  void resume() const;
};
}  // namespace detail

detail::WaitAwaiter nextFrame();
detail::WaitAwaiter seconds(float s);
detail::WaitAwaiter secondsRealtime(float s);
detail::WaitAwaiter until(std::function<bool()> predicate);
detail::WaitAwaiter wait(CustomWait& w);
detail::WaitAwaiter endOfFrame();
/// True inside a routine step whose routine was stopped during that step.
bool routineStopped();

}  // namespace engine
