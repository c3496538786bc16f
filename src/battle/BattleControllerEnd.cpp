// BattleController: the end of the battle (the win's slow motion, endGame once, the result step)
// and the second chance after a fall (the resurrection offers and their countdown).
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <utility>

#include "battle/BattleController.h"
#include "battle/BattleSession.h"
#include "battle/Texts.h"
#include "battle/UiBossSpawnTime.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "battle/units/BuildingHome.h"
#include "battle/units/Hero.h"
#include "battle/units/UiHiddenRelic.h"
#include "core/AsyncRunner.h"
#include "core/SessionRecorder.h"
#include "data/StageProgressData.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/RelicAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "engine/tween/Tween.h"
#include "ui/CanvasGlobal.h"
#include "ui/Popup.h"

namespace game {

namespace {

/// A raw queue step (no pause of its own) that opens the relic's reward popup and completes when
/// it closes, or at once when it cannot open.
std::shared_ptr<AsyncRunner> relicRewardStep(AssetRef<RelicAsset> relic) {
  // Canvas and popup are looked up when the step runs, not when it is queued. Each path must pass
  // on or call onComplete, or the step would stay open.
  return std::make_shared<AsyncRunner>([relic = std::move(relic)](std::function<void()> onComplete) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    engine::Ref<Popup> popup = canvas ? canvas->showPopupCraftRelicReward(relic) : engine::Ref<Popup>();
    if (Popup* shown = popup.get())
      shown->setClosedListener(std::move(onComplete));
    else if (onComplete)
      onComplete();
  });
}

}  // namespace

// ---- End --------------------------------------------------------------------------------------------

void BattleController::endGameSlowMotion(GameResult result) {
  // Set at once because gameResult stays None until endGame runs; without it a fall during the
  // slow motion would still offer a resurrection.
  endingRequested_ = true;
  engine::trace::emit(Texts::traceBattleSlowMotion, {{"result", engine::enumName(result)}});
  startRoutine(slowMotionThenEnd(result));
  // Starts from the engine's current time scale. The link to this object ties the tween's life to
  // the controller.
  engine::tween::to([] { return engine::Time::timeScale(); }, [](float v) { engine::Time::setTimeScale(v); },
                    SLOW_MOTION_SCALE, SLOW_MOTION_DURATION)
      .setEase(engine::tween::Ease::Linear)
      .setLink(object());
}

engine::Routine BattleController::slowMotionThenEnd(GameResult result) {
  co_await engine::seconds(SLOW_MOTION_END_DELAY);
  // Restored before endGame so that the delay before the result popup runs at normal speed. The
  // value is a fixed 1, not the scale from before the slow motion.
  engine::Time::setTimeScale(1);
  endGame(result);
}

void BattleController::endGame(GameResult result) {
  // The first result stands: after a Win, a later call with Lose returns here and queues nothing
  // twice.
  if (gameResult != GameResult::None) return;
  gameResult = result;
  engine::trace::emit(Texts::traceBattleEnd, {{"result", engine::enumName(result)}});
  MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance();
  if (!queue) engine::log::warning("BattleController: no in-battle queue; the battle ends without its result popup");
  if (const UiHiddenRelic* hidden = UiHiddenRelic::instance(); hidden && queue) {
    const std::set<int>& picked = hidden->GetPickedRelics();
    const int stage = BattleSession::stageId();
    // Walks the stage's list, so popups follow its order rather than the order of picking. With
    // stage relics 4, 7, 9, all collected, and 9 and 4 picked in this battle, steps are queued for
    // 4 and then 9. An id without a relic asset adds no step.
    for (int relicId : hidden->stageRelicIds) {
      if (!picked.contains(relicId) || !StageProgressData::isHiddenRelicCollected(stage, relicId)) continue;
      AssetRef<RelicAsset> relic =
          findFirst(PersistenceAsset::instance()->listRelic, [relicId](const RelicAsset& r) { return r.id() == relicId; });
      if (relic) queue->enqueue(relicRewardStep(std::move(relic)));
    }
  }
  // Queued after the relic rewards so that the result step comes behind them. It holds a Ref
  // because the controller may be gone when the step runs.
  if (queue) {
    engine::Ref<BattleController> self(*this);
    queue->enqueue(std::make_shared<AsyncRunner>([self, result](std::function<void()>) {
      // The step never completes: its delayed clean ends the queue.
      if (BattleController* controller = self.get()) controller->showPopupResult(result);
    }));
  }
  // From here the battle clock never steps again, so whatever follows the end must count engine
  // seconds, not battle waits.
  pause(PauseHolder::End);
}

void BattleController::showPopupResult(GameResult result) {
  engine::trace::emit(Texts::traceBattleResult, {{"result", engine::enumName(result)}});
  if (SessionRecorder* recorder = SessionRecorder::instance()) recorder->setLastGameResult(result);
  StageProgressData::increaseCompleteGameCount();
  startRoutine(openResultPopupAfterDelay());
  // The speed may still be 0 here, since a resurrection offer sets it to 0.
  BattleSession::setTimeScale(1);
}

engine::Routine BattleController::openResultPopupAfterDelay() {
  co_await engine::seconds(RESULT_POPUP_DELAY);
  // Cleaned before the popup opens, because the result step is still open in the queue. The popup
  // itself is opened directly on the canvas.
  if (MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance()) queue->clean();
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    canvas->showPopupResult();
  else
    engine::log::error("BattleController: no popup canvas to open the result popup on");
}

// ---- Resurrection -----------------------------------------------------------------------------------

void BattleController::showCountdown(float remaining) {
  // Without a countdown text nothing is shown, and the resurrection goes on all the same.
  if (UiBossSpawnTime* text = countdown.get()) text->updateCountdown(remaining);
}

// The ending state is read before anything changes, so a refused fall leaves speed and pause
// untouched. The trace records refused falls too.
bool BattleController::offerResurrection(std::string_view who) {
  const bool offered = !isEnding();
  engine::trace::emit(Texts::traceBattleFall, {{"who", who}, {"offered", offered}});
  if (!offered) return false;
  BattleSession::setTimeScale(0);
  pause(PauseHolder::Revive);
  return true;
}

void BattleController::showPopupResurrectionHero() {
  if (!offerResurrection(Texts::fallHero)) return;
  const Hero* hero = Hero::instance();
  CanvasGlobal* canvas = CanvasGlobal::instance();
  if (canvas) canvas->showPopupResurrectionHero(hero ? hero->heroAsset() : nullptr);
}

void BattleController::showPopupResurrectionHome() {
  if (!offerResurrection(Texts::fallHome)) return;
  const BuildingHome* home = BuildingHome::instance();
  CanvasGlobal* canvas = CanvasGlobal::instance();
  if (canvas) canvas->showPopupResurrectionHome(home ? home->getBuildingAsset() : nullptr);
}

// Not a coroutine itself: it passes the callback on and returns the shared countdown's routine to
// the caller.
engine::Routine BattleController::resurrectionCountdownHero(std::function<void()> callback) {
  return resurrectionCountdown(Texts::fallHero, std::move(callback));
}

engine::Routine BattleController::resurrectionCountdownHome(std::function<void()> callback) {
  return resurrectionCountdown(Texts::fallHome, std::move(callback));
}

// The name is a view kept across the waits, so its text must outlive the routine.
engine::Routine BattleController::resurrectionCountdown(std::string_view who, std::function<void()> callback) {
  for (int r = RESURRECTION_COUNTDOWN; r > 0; --r) {
    showCountdown(static_cast<float>(r));
    // Must be engine time: the battle is paused by Revive, so a battle-clock wait would not end.
    // The text shows 3, 2 and 1 at seconds 0, 1 and 2 and is hidden at second 3.
    co_await engine::seconds(1);
  }
  showCountdown(0);
  // The speed is restored before the holder is released, so listeners of the pause event already
  // see speed 1.
  BattleSession::setTimeScale(1);
  // Releases just Revive; if another holder is set, the battle stays paused while the callback
  // runs.
  resume(PauseHolder::Revive);
  engine::trace::emit(Texts::traceBattleRevive, {{"who", who}});
  if (callback) callback();
}

}  // namespace game
