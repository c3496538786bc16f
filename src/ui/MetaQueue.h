#pragma once
// MetaQueue: the lobby's popup queue. Features queue steps that each open a popup; the queue shows
// them one after another, each when the previous one has closed.
#include <functional>
#include <memory>

#include "core/AsyncRunner.h"
#include "core/RunnerQueue.h"
#include "core/SingletonBehaviour.h"

namespace game {

class MetaQueue : public SingletonBehaviour<MetaQueue> {
 public:
  /// Appends a step; the only step starts at once.
  void enqueue(std::shared_ptr<AsyncRunner> runner);
  /// Appends the step delay seconds later (lost when the queue object goes first).
  void enqueue(float delay, std::shared_ptr<AsyncRunner> runner);
  /// One-time callback, run when the queue runs empty after a step completes.
  void setOnComplete(std::function<void()> onComplete);
  bool hasAnyRunner() const { return queue_.count() > 0; }

 private:
  RunnerQueue queue_{0};
};

}  // namespace game
