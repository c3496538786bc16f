#include "battle/hud/MetaPopupQueueIngame.h"

#include <string_view>
#include <utility>

#include "battle/BattleController.h"
#include "engine/core/Log.h"
#include "battle/Texts.h"
#include "engine/core/ObjectWorld.h"
#include "engine/core/Trace.h"
#include "ui/Popup.h"

namespace game {

namespace {
constexpr std::string_view kindRaw = "raw";
constexpr std::string_view kindPopup = "popup";

void traceStep(std::string_view state, std::string_view kind, bool pausing) {
  engine::trace::emit(Texts::traceQueueStep, {{"state", state}, {"step", kind}, {"pausing", pausing}});
}

/// A popup step, told apart from raw steps in the trace.
class PopupStepRunner final : public AsyncRunner {
 public:
  using AsyncRunner::AsyncRunner;
};
}  // namespace

void MetaPopupQueueIngame::enqueue(std::shared_ptr<AsyncRunner> runner) {
  if (!runner) return;
  steps_.push_back(std::move(runner));
  if (!running_) startNext();
}

void MetaPopupQueueIngame::enqueue(Invoker invoker, bool withPausing, TzCallback<bool> showingPredicate) {
  if (const BattleController* controller = BattleController::instance(); controller && controller->isEnding()) {
    traceStep("dropped", kindPopup, withPausing);
    return;
  }
  enqueue(popupStep(std::move(invoker), withPausing, std::move(showingPredicate)));
}

std::shared_ptr<AsyncRunner> MetaPopupQueueIngame::popupStep(Invoker invoker, bool withPausing,
                                                             TzCallback<bool> showingPredicate) {
  engine::Ref<MetaPopupQueueIngame> self(*this);
  AsyncRunner::DLG_Run run = [self, invoker = std::move(invoker), withPausing](std::function<void()> onComplete) {
    traceStep("started", kindPopup, withPausing);
    engine::Ref<Popup> popup = invoker ? invoker() : engine::Ref<Popup>();
    if (!popup) {
      // Nothing to wait for: the step takes no holder and the queue moves on.
      engine::log::warning("MetaPopupQueueIngame: a step opened no popup; the queue moves on");
      traceStep("done", kindPopup, withPausing);
      if (onComplete) onComplete();
      return;
    }
    MetaPopupQueueIngame* queue = self.get();
    if (queue) queue->current_ = popup;
    // The hold is the step's own: a late close of a popup that clean() dropped leaves the hold of
    // a newer step alone.
    const std::uint64_t hold = withPausing && queue ? queue->generation_ : 0;
    BattleController* controller = hold ? BattleController::instance() : nullptr;
    if (controller) {
      controller->pause(PauseHolder::Queue);
      queue->queueHold_ = hold;
    }
    engine::Ref<BattleController> pausedBy =
        controller ? engine::Ref<BattleController>(*controller) : engine::Ref<BattleController>();
    popup->setClosedListener([self, pausedBy, hold, withPausing, onComplete = std::move(onComplete)] {
      MetaPopupQueueIngame* owner = self.get();
      if (BattleController* c = pausedBy.get(); c && owner && owner->queueHold_ == hold) {
        owner->queueHold_ = 0;
        c->resume(PauseHolder::Queue);
      }
      traceStep("done", kindPopup, withPausing);
      if (onComplete) onComplete();
    });
  };
  return std::make_shared<PopupStepRunner>(std::move(run), std::move(showingPredicate));
}

void MetaPopupQueueIngame::clean() {
  steps_.clear();
  running_ = false;
  ++generation_;
  // Its closed listener still releases the step's pause; the completion finds a newer generation.
  if (Popup* popup = current_.get()) popup->Close();
  current_ = nullptr;
}

void MetaPopupQueueIngame::startNext() {
  if (steps_.empty()) return;
  std::shared_ptr<AsyncRunner> step = std::move(steps_.front());
  steps_.pop_front();
  running_ = true;
  const std::uint64_t generation = ++generation_;
  runningRaw_ = !dynamic_cast<PopupStepRunner*>(step.get());
  if (runningRaw_) traceStep("started", kindRaw, false);
  engine::Ref<MetaPopupQueueIngame> self(*this);
  const bool ran = engine::detail::guardCall("in-battle popup step", nullptr, [&] {
    step->start([self, generation] {
      if (MetaPopupQueueIngame* queue = self.get()) queue->complete(generation);
    });
  });
  // A step that threw would never complete: the queue moves on without it.
  if (!ran) complete(generation);
}

void MetaPopupQueueIngame::complete(std::uint64_t generation) {
  if (generation != generation_) return;
  if (runningRaw_) traceStep("done", kindRaw, false);
  running_ = false;
  current_ = nullptr;
  startNext();
}

}  // namespace game
