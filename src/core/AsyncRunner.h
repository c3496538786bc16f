#pragma once
// One step of work that finishes later than it starts: its run delegate is handed a completion
// callback and calls it once the step is done. An optional predicate, tested at start, skips it.
#include <functional>
#include <memory>

#include "core/TzCallback.h"

namespace game {

class AsyncRunner {
 public:
  using DLG_Run = std::function<void(std::function<void()> onComplete)>;

  explicit AsyncRunner(DLG_Run run, TzCallback<bool> runPredicate = nullptr)
      : run_(std::move(run)), runPredicate_(std::move(runPredicate)) {}
  virtual ~AsyncRunner() = default;

  /// Runs the step (it then owns the completion) or, when the predicate says no, completes at once.
  virtual void start(std::function<void()> onComplete);
  bool validatePredicate() const { return !runPredicate_ || runPredicate_(); }

 protected:
  DLG_Run run_;
  TzCallback<bool> runPredicate_;
};

/// A step that runs its delegate and counts as finished a fixed number of seconds later (scaled
/// time, hosted on InitScript: the next frame at the earliest).
class TimedRunner : public AsyncRunner {
 public:
  TimedRunner(float duration, DLG_Run run = nullptr, TzCallback<bool> runPredicate = nullptr)
      : AsyncRunner(std::move(run), std::move(runPredicate)), duration_(duration) {}
  void start(std::function<void()> onComplete) override;
  float duration() const { return duration_; }

 private:
  float duration_;
};

}  // namespace game
