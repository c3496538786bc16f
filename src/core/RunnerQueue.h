#pragma once
// Runs steps strictly one after another, oldest first, each when the previous one completes, and
// calls its on-empty callback whenever it runs dry after a completion.
#include <functional>
#include <memory>
#include <vector>

#include "core/AsyncRunner.h"

namespace game {

class RunnerQueue {
 public:
  explicit RunnerQueue(float gap = 0) : gap_(gap) {}
  // The completions handed to steps name this very queue: it stays where it was made.
  RunnerQueue(const RunnerQueue&) = delete;
  RunnerQueue& operator=(const RunnerQueue&) = delete;

  void enqueue(std::shared_ptr<AsyncRunner> runner);
  /// Takes out the first entry (newest first) that is this runner; nothing else.
  void remove(const std::shared_ptr<AsyncRunner>& action);
  /// Drops every entry; the step in progress goes on and completes into an empty queue.
  void clear() { runners_.clear(); }
  int count() const { return static_cast<int>(runners_.size()); }
  void setOnComplete(std::function<void()> onComplete, bool isOneTimeCallback);

 private:
  void onRunnerComplete();
  void startNext();
  void startOldest();

  std::vector<std::shared_ptr<AsyncRunner>> runners_;  // newest first, the oldest (running) last
  float gap_;
  std::function<void()> onComplete_;
  bool isOneTimeCallback_ = false;
  // Completions handed out to steps hold this weakly, so a step finishing after its queue is gone
  // does nothing.
  std::shared_ptr<RunnerQueue*> self_ = std::make_shared<RunnerQueue*>(this);
};

}  // namespace game
