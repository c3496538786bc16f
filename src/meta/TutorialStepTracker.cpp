#include "meta/TutorialStepTracker.h"

#include <utility>

#include "core/CommonUtils.h"
#include "core/InitScript.h"
#include "core/PrefsArrayStore.h"
#include "core/ResourceLoader.h"
#include "core/SceneObjectExtensions.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/text/EnumNames.h"
#include "meta/Texts.h"
#include "meta/TutorialDirector.h"
#include "ui/CanvasGlobal.h"

namespace game::TutorialStepTracker {

namespace {

void show(TutorialStep step, bool hasParent, const engine::Ref<engine::Transform>& parent,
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
  director->onTutEndedOrSkipped = onEndedOrSkipped;
  if (onStart) onStart(*director);
}

}  // namespace

std::string templatePath(TutorialStep step) {
  return ResourceLoader::joinPath({Texts::tutorialFolder, engine::enumName(step)});
}

bool checkToShow(TutorialStep step, float delay, engine::Transform* parent,
                 std::function<void(TutorialDirector&)> onStart, std::function<void()> onEndedOrSkipped) {
  if (isDone(step)) {
    if (onEndedOrSkipped) onEndedOrSkipped();
    return false;
  }
  const bool hasParent = parent != nullptr;
  const engine::Ref<engine::Transform> parentRef = parent ? engine::Ref<engine::Transform>(*parent) : engine::Ref<engine::Transform>();
  if (delay <= 0)
    show(step, hasParent, parentRef, onStart, onEndedOrSkipped);
  else
    SceneObjectExtensions::invokeDelayed(*InitScript::instance(), delay,
                                         [step, hasParent, parentRef, onStart = std::move(onStart),
                                          onEndedOrSkipped = std::move(onEndedOrSkipped)] {
                                           show(step, hasParent, parentRef, onStart, onEndedOrSkipped);
                                         });
  setDone(step);
  return true;
}

std::string doneKey(TutorialStep step) { return CommonUtils::GetString(Texts::tutorialDoneKeyPrefix, step); }

bool isDone(TutorialStep step) { return PrefsArrayStore::GetBool(doneKey(step), false); }

void setDone(TutorialStep step) { PrefsArrayStore::SetBool(doneKey(step), true); }

}  // namespace game::TutorialStepTracker
