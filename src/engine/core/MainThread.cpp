/*
 * Carries actions from any thread to the engine's thread through one process-wide queue. post()
 * appends while the queue is open, and drain() takes the whole batch and runs it on the calling
 * thread. Creating a Dispatcher binds the queue to it, and destroying it hands the binding back to
 * the previous one.
 */
#include "engine/core/MainThread.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ObjectWorld.h"

namespace engine {

namespace {
// One queue for the process, bound to the live engine's dispatcher. The lock covers the binding
// as well, so a post racing the engine's end is either queued before the close or dropped.
struct Queue {
  std::mutex mutex;
  std::condition_variable posted;
  const detail::Dispatcher* owner = nullptr;
  bool open = false;
  std::vector<std::function<void()>> actions;
  std::thread::id mainThread;
};
Queue& queue() {
  static Queue q;
  return q;
}
}  // namespace

namespace MainThread {
void post(std::function<void()> action) {
  if (!action) return;
  Queue& q = queue();
  {
    std::lock_guard lock(q.mutex);
    if (!q.open) return;  // dropped; the action is destroyed outside the lock
    q.actions.push_back(std::move(action));
  }
  // Signalled after unlocking, so a woken waiter does not run straight into a held mutex.
  q.posted.notify_all();
}

bool isMainThread() {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  return q.owner != nullptr && q.mainThread == std::this_thread::get_id();
}
}  // namespace MainThread

namespace detail {

Dispatcher::Dispatcher() {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  previous_ = q.owner;
  previousOpen_ = q.open;
  q.owner = this;
  q.open = true;
  q.mainThread = std::this_thread::get_id();
}

Dispatcher::~Dispatcher() {
  close();
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  if (q.owner != this) return;
  q.owner = previous_;
  q.open = previous_ != nullptr && previousOpen_;
}

void Dispatcher::close() {
  // Declared outside the locked block so that dropped actions are destroyed after the unlock; a
  // destructor that posts would otherwise deadlock.
  std::vector<std::function<void()>> dropped;
  Queue& q = queue();
  {
    std::lock_guard lock(q.mutex);
    if (q.owner != this) return;
    q.open = false;
    dropped.swap(q.actions);
  }
  // Wakes waiters, whose wait then ends with false instead of running to its timeout.
  q.posted.notify_all();
}

void Dispatcher::drain() {
  Queue& q = queue();
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(q.mutex);
    if (q.owner != this) return;
    // Swapping lets actions run unlocked and post again. If A posts B, B waits for the next drain,
    // so a self-posting action cannot hold up the frame.
    batch.swap(q.actions);
  }
  for (auto& action : batch) guardCall("dispatcher action", nullptr, [&] { action(); });
}

std::size_t Dispatcher::pendingCount() const {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  return q.owner == this ? q.actions.size() : 0;
}

bool Dispatcher::waitForPost(std::chrono::milliseconds timeout) const {
  Queue& q = queue();
  std::unique_lock lock(q.mutex);
  // A closed queue or a changed owner also ends the wait, so the result is tested again: only
  // queued actions give true. They stay queued for drain().
  return q.posted.wait_for(lock, timeout, [&] { return q.owner != this || !q.open || !q.actions.empty(); }) &&
         q.owner == this && !q.actions.empty();
}

bool waitForPost(std::chrono::milliseconds timeout) {
  Queue& q = queue();
  const Dispatcher* d = nullptr;
  {
    std::lock_guard lock(q.mutex);
    // Copied under the lock, which is released before the call because the member function locks
    // the same non-recursive mutex.
    d = q.owner;
  }
  return d && d->waitForPost(timeout);
}

std::size_t pendingPosts() {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  return q.actions.size();
}

}  // namespace detail
}  // namespace engine
