#include "battle/hud/MetaPopupQueueIngame.h"

#include <utility>

#include "battle/BattleController.h"
#include "engine/core/Log.h"
#include "battle/Texts.h"
#include "engine/core/ObjectWorld.h"
#include "engine/core/Trace.h"
#include "ui/Popup.h"

namespace game {

void MetaPopupQueueIngame::enqueue(std::shared_ptr<AsyncRunner> runner) {
  if (!runner) return;
  steps_.push_back(std::move(runner));
  if (!running_) startNext();
}

void MetaPopupQueueIngame::enqueue(Invoker invoker, bool withPausing, TzCallback<bool> showingPredicate) {
  if (const BattleController* controller = BattleController::instance(); controller && controller->isEnding()) {
    engine::trace::emit(Texts::traceQueueDropped, {{"withPausing", withPausing}});
    return;
  }
  enqueue(popupStep(std::move(invoker), withPausing, std::move(showingPredicate)));
}

std::shared_ptr<AsyncRunner> MetaPopupQueueIngame::popupStep(Invoker invoker, bool withPausing,
                                                             TzCallback<bool> showingPredicate) {
  engine::Ref<MetaPopupQueueIngame> self(*this);
  AsyncRunner::DLG_Run run = [self, invoker = std::move(invoker), withPausing](std::function<void()> onComplete) {
    BattleController* controller = BattleController::instance();
    if (withPausing && controller) controller->pause(PauseHolder::Queue);
    engine::Ref<Popup> popup = invoker ? invoker() : engine::Ref<Popup>();
    engine::Ref<BattleController> pausedBy = withPausing && controller ? engine::Ref<BattleController>(*controller)
                                                                       : engine::Ref<BattleController>();
    auto release = [pausedBy, onComplete = std::move(onComplete)] {
      if (BattleController* c = pausedBy.get()) c->resume(PauseHolder::Queue);
      if (onComplete) onComplete();
    };
    if (!popup) {
      engine::log::warning("MetaPopupQueueIngame: a step opened no popup; the queue moves on");
      release();
      return;
    }
    if (MetaPopupQueueIngame* queue = self.get()) queue->current_ = popup;
    popup->setClosedListener(std::move(release));
  };
  return std::make_shared<AsyncRunner>(std::move(run), std::move(showingPredicate));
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
  running_ = false;
  current_ = nullptr;
  startNext();
}

}  // namespace game
