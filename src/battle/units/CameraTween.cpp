/*
 * Runs camera moves and zooms as routines on the host. Both entry points read the starting value
 * once and build two closures: one writes the value for a given share of the time, the other
 * writes the target and calls back. A missing camera or battle clock also leads to the second
 * closure, so the caller still hears of the end.
 */
#include "battle/units/CameraTween.h"

#include <string>
#include <utility>

#include "battle/BattleController.h"
#include "battle/BattlePauseWait.h"
#include "battle/units/Texts.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/world/Camera.h"

namespace game::CameraTween {

namespace {

// t runs from 0 while elapsed < duration; apply(t) writes the in-between value, finish() the
// target itself and the completion.
engine::Routine run(float duration, Pausing pausing, std::function<void(float)> apply, std::function<void()> finish) {
  float elapsed = 0;
  // Tested before the first step, so a duration of 0 or less goes straight to finish and is never
  // divided by.
  while (elapsed < duration) {
    // Looked up again at each step, since the battle may end while the routine waits.
    BattleController* clock = BattleController::instance();
    if (!clock) {
      engine::log::warning(std::string("CameraTween: ") + std::string(Texts::cameraNoBattleClock));
      break;
    }
    // With a duration of 1 and frames of 0.25 the shares are 0, 0.25, 0.5 and 0.75; the full value
    // comes from finish, not from this line.
    apply(engine::Mathf::clamp01(elapsed / duration));
    elapsed += clock->deltaTime;
    if (pausing == Pausing::Waits) {
      BattlePauseWait unpaused{engine::Ref<BattleController>(*clock)};
      co_await engine::wait(unpaused);
    } else {
      co_await engine::nextFrame();
    }
  }
  finish();
}

void start(engine::Behaviour& host, const engine::Ref<engine::Camera>& camera, float duration, Pausing pausing,
           std::function<void(float)> apply, std::function<void()> finish) {
  if (!camera) {
    engine::log::warning(host.object().name() + ": " + std::string(Texts::cameraNoCamera));
    finish();
    return;
  }
  host.startRoutine(run(duration, pausing, std::move(apply), std::move(finish)));
}

}  // namespace

void move(engine::Behaviour& host, engine::Ref<engine::Camera> camera, engine::Vector3 target, float duration,
          Pausing pausing, std::function<void()> onComplete) {
  // Taken once, at the call, so the path stays a straight line from there. Without a camera the
  // target only fills the gap, as start then skips the stepping.
  const engine::Vector3 from = camera ? camera->transform().position() : target;
  auto apply = [camera, from, target](float t) {
    if (!camera) return;
    camera->transform().setPosition({from.x + (target.x - from.x) * t, from.y + (target.y - from.y) * t,
                                     from.z + (target.z - from.z) * t});
  };
  auto finish = [camera, target, onComplete = std::move(onComplete)] {
    // The position is set before the callback runs, so a following moveByDirector measures its
    // offset from the exact target.
    if (camera) camera->transform().setPosition(target);
    if (onComplete) onComplete();
  };
  start(host, camera, duration, pausing, std::move(apply), std::move(finish));
}

void zoom(engine::Behaviour& host, engine::Ref<engine::Camera> camera, float size, float duration, Pausing pausing,
          std::function<void()> onComplete) {
  const float from = camera ? camera->orthographicSize() : size;
  auto apply = [camera, from, size](float t) {
    if (camera) camera->setOrthographicSize(from + (size - from) * t);
  };
  auto finish = [camera, size, onComplete = std::move(onComplete)] {
    if (camera) camera->setOrthographicSize(size);
    if (onComplete) onComplete();
  };
  start(host, camera, duration, pausing, std::move(apply), std::move(finish));
}

}  // namespace game::CameraTween
