#pragma once
// MetaPopupQueueIngame: the battle's popup queue. Steps run one at a time in order, each when the
// previous one completes. A popup step with pausing holds the battle by the Queue holder from the
// moment its popup shows until that popup closes, and releases only that holder; a step without
// pausing takes and releases nothing; a popup that clean() closed releases the hold only while no
// newer step holds it. While the battle is ending, new popup steps are dropped; raw
// steps (the end's own relic and result steps) are still taken.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "core/AsyncRunner.h"
#include "core/SingletonBehaviour.h"
#include "core/TzCallback.h"
#include "engine/core/Ref.h"

namespace game {

class Popup;

class MetaPopupQueueIngame : public SingletonBehaviour<MetaPopupQueueIngame> {
 public:
  /// Opens the step's popup; an empty handle completes the step at once.
  using Invoker = std::function<engine::Ref<Popup>()>;

  /// Appends a step; it starts at once when the queue is idle.
  void enqueue(std::shared_ptr<AsyncRunner> runner);
  /// Appends popupStep(...), unless the battle is ending (then it is dropped, with a trace line).
  void enqueue(Invoker invoker, bool withPausing, TzCallback<bool> showingPredicate = nullptr);
  /// A popup step: when its turn comes and showingPredicate (if any) allows it, it pauses the
  /// battle when withPausing, opens the popup and completes when the popup closes; a refused
  /// predicate skips it.
  std::shared_ptr<AsyncRunner> popupStep(Invoker invoker, bool withPausing, TzCallback<bool> showingPredicate = nullptr);
  /// Closes the current step's popup, if any, and drops every waiting step.
  void clean();

  /// Steps waiting, the running one included.
  int count() const { return static_cast<int>(steps_.size()) + (running_ ? 1 : 0); }

 private:
  void startNext();
  void complete(std::uint64_t generation);

  std::deque<std::shared_ptr<AsyncRunner>> steps_;
  bool running_ = false;
  /// The running step is a raw one (for the trace).
  bool runningRaw_ = false;
  /// Grows with every step started and with clean, so a late completion of a dropped step does
  /// nothing.
  std::uint64_t generation_ = 0;
  engine::Ref<Popup> current_;
  /// The generation of the step that holds the battle by Queue (0: none).
  std::uint64_t queueHold_ = 0;
};

}  // namespace game
