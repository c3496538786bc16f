#pragma once
// The main-thread dispatcher: any thread hands work to the main thread, which runs it in the
// dispatch phase of the next frame, in posting order.
#include <chrono>
#include <cstddef>
#include <functional>

#include "engine/core/Module.h"

namespace engine {

namespace MainThread {
/// Queues an action for the next dispatch phase; callable from any thread. An action posted by
/// an action runs next frame. After shutdown (or with no engine) the action is dropped.
void post(std::function<void()> action);
/// True on the thread that built the engine.
bool isMainThread();
}  // namespace MainThread

namespace detail {
/// One locked queue shared by every posting thread, drained by the dispatch phase.
class Dispatcher final : public Module {
 public:
  Dispatcher();
  ~Dispatcher() override;
  Dispatcher(const Dispatcher&) = delete;
  Dispatcher& operator=(const Dispatcher&) = delete;

  /// Runs every action posted before this call began, in posting order, each under the guard.
  void drain();
  /// Closes the queue: pending and later posts are dropped.
  void close();
  std::size_t pendingCount() const;
  void phase(Phase p) override {
    if (p == Phase::Dispatch) drain();
  }
  void shutdown() override { close(); }
  /// Blocks until an action is pending or the timeout passes (tests waiting for a worker).
  bool waitForPost(std::chrono::milliseconds timeout) const;

 private:
  const Dispatcher* previous_ = nullptr;  // an engine built while another exists takes over
  bool previousOpen_ = false;
};
/// The live dispatcher's wait (false at once when there is none).
bool waitForPost(std::chrono::milliseconds timeout);
std::size_t pendingPosts();
}  // namespace detail

}  // namespace engine
