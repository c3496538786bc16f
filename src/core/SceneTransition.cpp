/*
 * Runs scene switches as routines on InitScript, with or without a cover. The public calls copy
 * their arguments into a routine and return; a covered one passes its real work as an action to
 * the shared fade routine, which calls it once the cover is opaque. That order hides the load or
 * the reactivation from the player. The cover is held by reference and may be missing, in which
 * case the timing and the action still go ahead.
 */
#include "core/SceneTransition.h"

#include <algorithm>
#include <utility>

#include "battle/units/IngameResourceHolder.h"
#include "core/InitScript.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/TimeTolerance.h"
#include "engine/core/Trace.h"
#include "engine/ui/Canvas.h"
#include "ui/CanvasGlobal.h"

namespace game::SceneTransition {

namespace {

using Action = std::function<void()>;

// The fade timers add up float frame steps, so they count as done within the slack the engine's
// timed waits allow: a fade of n frame steps then takes exactly n frames.
bool fadeInDone(float timer, float length) { return timer >= length - engine::detail::timeTolerance(length); }
// The fade-out timer counts down from length to 0, so the slack sits just above 0 here, where the
// fade-in has it just below length.
bool fadeOutDone(float timer, float length) { return timer <= engine::detail::timeTolerance(length); }

void traceStep(std::string_view scene, bool withFade, std::string_view step) {
  engine::trace::emit("sceneTransition", {{"scene", scene}, {"fade", withFade}, {"step", step}});
}

// May return an empty reference, which the fade routine accepts.
engine::Ref<engine::CanvasGroup> coverFor(std::string_view scene) {
  CanvasGlobal* canvas = CanvasGlobal::instance();
  engine::Ref<engine::CanvasGroup> cover;
  if (canvas) cover = scene == SCENE_BATTLE ? canvas->loadingSceneBattle : canvas->groupSceneTransition;
  if (!cover) engine::log::warning("SceneTransition: no cover for '" + std::string(scene) + "'; the switch runs uncovered");
  return cover;
}

// The reference is resolved again at each step because the cover can disappear between two frames
// of a fade.
void setCoverAlpha(const engine::Ref<engine::CanvasGroup>& cover, float alpha) {
  if (engine::CanvasGroup* c = cover.get()) c->setAlpha(alpha);
}

// Fades the cover in, runs atFullCover, waits stay, fades the cover out and switches it off.
engine::Routine fadeTransitionRoutine(engine::Ref<engine::CanvasGroup> cover, float fadeIn, float stay, float fadeOut,
                                      Action atFullCover) {
  // Alpha is zeroed before the object is switched on, so an opacity left from earlier use does not
  // show.
  if (engine::CanvasGroup* c = cover.get()) {
    c->setAlpha(0);
    c->transform().setAsLastSibling();
    c->object().setActive(true);
  }
  float timer = 0;
  // With fadeIn 0.5 and frames of 0.25 s, alpha goes to 0.5, then 1, and the loop ends. A length
  // of 0 skips the loop, so the division by fadeIn is never reached.
  while (!fadeInDone(timer, fadeIn)) {
    timer += engine::Time::deltaTime();
    setCoverAlpha(cover, timer / fadeIn);
    co_await engine::nextFrame();
  }
  // The last step can miss 1 slightly or overshoot it: a timer of 0.6 over 0.5 gives 1.2. Setting
  // it outright makes the cover exactly opaque before the action runs.
  setCoverAlpha(cover, 1);
  // The action runs before the stay, so the new scene gets that time to settle under the cover.
  if (atFullCover) atFullCover();
  co_await engine::seconds(stay);
  timer = fadeOut;
  while (!fadeOutDone(timer, fadeOut)) {
    timer -= engine::Time::deltaTime();
    setCoverAlpha(cover, timer / fadeOut);
    co_await engine::nextFrame();
  }
  if (engine::CanvasGroup* c = cover.get()) c->object().setActive(false);
}

// The scene name is an owned string because the routine can outlive the text that the caller's
// view points to.
engine::Routine switchSceneRoutine(std::string scene, engine::LoadMode mode, bool withFade, float fadeIn, float stay,
                                   float fadeOut, Action onSwitch) {
  traceStep(scene, withFade, "start");
  // One action serves both paths: handed to the fade routine, or called directly below. onSwitch
  // goes first so that it runs before the load is requested.
  Action load = [scene, mode, withFade, onSwitch = std::move(onSwitch)] {
    if (onSwitch) onSwitch();
    traceStep(scene, withFade, "load");
    engine::SceneManager::loadScene(scene, mode);
  };
  if (withFade) {
    // Built before the wait: temporaries inside a co_await expression are not safe with every
    // compiler this builds on.
    engine::Routine fade = fadeTransitionRoutine(coverFor(scene), fadeIn, stay, fadeOut, std::move(load));
    // Waiting for the whole fade means "end" is traced after the cover has been switched off, not
    // right after the load request.
    co_await std::move(fade);
  } else {
    load();
  }
  traceStep(scene, withFade, "end");
}

engine::Routine backActiveRoutine(std::string sceneActive, std::string sceneClear, Action onSwitch) {
  traceStep(sceneActive, true, "start");
  Action atFullCover = [sceneActive, sceneClear, onSwitch = std::move(onSwitch)] {
    engine::SceneManager::unloadScene(sceneClear);
    // An empty list names no object (for activateRootObjectsScene it would mean all of them).
    const IngameResourceHolder* holder = IngameResourceHolder::existing();
    if (holder && !holder->rootName.empty())
      activateRootObjectsScene(sceneActive, true, holder->rootName);
    else
      engine::log::info("SceneTransition: no battle resource holder names the top-level objects of '" + sceneActive +
                        "'; none switched on");
    // The objects are switched on above before their scene becomes the active one, and onSwitch
    // comes last so that it finds both done.
    changedActiveScene(sceneActive);
    traceStep(sceneActive, true, "activate");
    if (onSwitch) onSwitch();
  };
  // The plain cover is taken whatever the scene names are, unlike coverFor, which picks by scene.
  CanvasGlobal* canvas = CanvasGlobal::instance();
  engine::Ref<engine::CanvasGroup> cover;
  if (canvas) cover = canvas->groupSceneTransition;
  engine::Routine fade = fadeTransitionRoutine(cover, 0.5f, 0.5f, 0.3f, std::move(atFullCover));
  co_await std::move(fade);
  traceStep(sceneActive, true, "end");
}

// Callers get no result back, so a missing InitScript shows up only in the log.
void startOnInitScript(engine::Routine routine) {
  InitScript* host = InitScript::instance();
  if (!host) {
    engine::log::error("SceneTransition: no InitScript to run the switch on");
    return;
  }
  host->startRoutine(std::move(routine));
}

}  // namespace

void performSceneTransition(std::string_view scene, engine::LoadMode loadSceneMode, bool withFade,
                            float fadeInDuration, float stayDuration, float fadeOutDuration, std::function<void()> onSwitch) {
  startOnInitScript(switchSceneRoutine(std::string(scene), loadSceneMode, withFade, fadeInDuration, stayDuration,
                                       fadeOutDuration, std::move(onSwitch)));
}

void performSceneTransition2(std::string_view scene, engine::LoadMode loadSceneMode, std::function<void()> onSwitch) {
  // The three durations merely fill the parameters; with the fade off they are not used.
  performSceneTransition(scene, loadSceneMode, false, 0.5f, 0.5f, 0.3f, std::move(onSwitch));
}

void backActiveToScene(std::string_view sceneActive, std::string_view sceneClear, std::function<void()> onSwitch) {
  startOnInitScript(backActiveRoutine(std::string(sceneActive), std::string(sceneClear), std::move(onSwitch)));
}

// Only the first loaded scene with this name is handled. Several roots sharing a listed name are
// all switched, and a listed name that matches no root is passed over silently.
void activateRootObjectsScene(std::string_view scene, bool isActive, const std::optional<std::vector<std::string>>& rootNames) {
  for (engine::Scene* loaded : engine::SceneManager::loadedScenes()) {
    if (loaded->name() != scene) continue;
    if (!rootNames || rootNames->empty()) {
      activateRootObjectsScene(*loaded, isActive);
      return;
    }
    // A copy: switching objects on may make new roots.
    const std::vector<engine::SceneObject*> roots = loaded->roots();
    for (engine::SceneObject* root : roots)
      if (!root->isPending() && std::ranges::find(*rootNames, root->name()) != rootNames->end())
        root->setActive(isActive);
    return;
  }
  engine::log::warning("SceneTransition: no loaded scene is named '" + std::string(scene) + "'");
}

void activateRootObjectsScene(engine::Scene& scene, bool isActive) {
  // Copied for the same reason as in the overload by name: the list may grow while objects are
  // switched on.
  const std::vector<engine::SceneObject*> roots = scene.roots();
  for (engine::SceneObject* root : roots)
    if (!root->isPending()) root->setActive(isActive);
}

void changedActiveScene(std::string_view sceneName) { engine::SceneManager::setActiveScene(sceneName); }

}  // namespace game::SceneTransition
