/*
 * Shows a step's tutorial from its template and keeps one saved done flag per step. checkToShow is
 * the gate: it reads the flag, hands over to show and then sets the flag. show either calls
 * showNow directly or schedules it on the start-up host, and showNow loads the template, creates
 * the director and connects the callbacks. A caller waiting for onEndedOrSkipped is also answered
 * when the step is already done or cannot be shown.
 */
#include "meta/TutorialStepTracker.h"

#include <utility>

#include "core/CommonUtils.h"
#include "core/InitScript.h"
#include "core/PrefsArrayStore.h"
#include "core/ResourceLoader.h"
#include "core/SceneObjectExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/text/EnumNames.h"
#include "meta/Texts.h"
#include "meta/TutorialDirector.h"
#include "ui/CanvasGlobal.h"

namespace game::TutorialStepTracker {

namespace {

// hasParent tells two empty references apart. False means that the caller gave no parent, so the
// global canvas is used; true with an empty parent means that it was destroyed during the delay,
// so no template is loaded and the failure branch below runs.
void showNow(TutorialStep step, bool hasParent, const engine::Ref<engine::Transform>& parent,
             const std::function<void(TutorialDirector&)>& onStart, const std::function<void()>& onEndedOrSkipped) {
  engine::Transform* root = hasParent ? parent.get() : CanvasGlobal::instanceTransform();
  engine::TemplateOf<TutorialDirector> tpl =
      (!hasParent || root) ? engine::Resources::loadTemplate<TutorialDirector>(templatePath(step))
                           : engine::TemplateOf<TutorialDirector>();
  engine::Ref<TutorialDirector> director = tpl ? engine::instantiate(tpl, root) : engine::Ref<TutorialDirector>();
  if (!director) {
    engine::log::warning("TutorialStepTracker: the tutorial " + engine::enumName(step) + " cannot be shown");
    if (onEndedOrSkipped) onEndedOrSkipped();
    return;
  }
  director->traceName = engine::enumName(step);
  // Set before onStart runs, so onStart receives a director that already carries its name and end
  // callback and may still change them.
  director->onTutEndedOrSkipped = onEndedOrSkipped;
  if (onStart) onStart(*director);
}

}  // namespace

std::string templatePath(TutorialStep step) {
  return ResourceLoader::joinPath({Texts::tutorialFolder, engine::enumName(step)});
}

void show(TutorialStep step, float delay, engine::Transform* parent, std::function<void(TutorialDirector&)> onStart,
          std::function<void()> onEndedOrSkipped) {
  engine::trace::emit(Texts::traceTutorialShow, {{"step", engine::enumName(step)}, {"delay", delay}});
  // Recorded now, because after the delay an empty reference alone would not show whether a parent
  // was ever given.
  const bool hasParent = parent != nullptr;
  const engine::Ref<engine::Transform> parentRef = parent ? engine::Ref<engine::Transform>(*parent) : engine::Ref<engine::Transform>();
  InitScript* host = InitScript::instance();
  if (delay <= 0 || !host) {
    if (delay > 0) engine::log::warning("TutorialStepTracker: no start-up host, " + engine::enumName(step) + " shows at once");
    showNow(step, hasParent, parentRef, onStart, onEndedOrSkipped);
    return;
  }
  SceneObjectExtensions::invokeDelayed(*host, delay,
                                       [step, hasParent, parentRef, onStart = std::move(onStart),
                                        onEndedOrSkipped = std::move(onEndedOrSkipped)] {
                                         showNow(step, hasParent, parentRef, onStart, onEndedOrSkipped);
                                       });
}

bool checkToShow(TutorialStep step, float delay, engine::Transform* parent,
                 std::function<void(TutorialDirector&)> onStart, std::function<void()> onEndedOrSkipped) {
  if (isDone(step)) {
    if (onEndedOrSkipped) onEndedOrSkipped();
    return false;
  }
  show(step, delay, parent, std::move(onStart), std::move(onEndedOrSkipped));
  // With a delay the flag is set while the tutorial is still waiting, so a second check in that
  // time answers false and does not queue it twice.
  setDone(step);
  return true;
}

std::string doneKey(TutorialStep step) { return CommonUtils::GetString(Texts::tutorialDoneKeyPrefix, step); }

bool isDone(TutorialStep step) { return PrefsArrayStore::GetBool(doneKey(step), false); }

void setDone(TutorialStep step) {
  PrefsArrayStore::SetBool(doneKey(step), true);
  // Written through at once: a tutorial cut short by closing the app is not shown again.
  engine::Prefs::save();
}

}  // namespace game::TutorialStepTracker
