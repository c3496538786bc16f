/*
 * Builds the make-up that popup templates share: a stretched root with an alpha group and an
 * animator holding the open and close states.
 */
#include "ui/PopupTemplate.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/Popup.h"
#include "ui/Texts.h"

namespace game::PopupTemplate {

std::shared_ptr<const engine::AnimatorController> animatorController() {
  // Made at the first call and then shared, as const, by later callers.
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    // Popup plays these states by the same names and times its sequences with the same duration,
    // so both must stay in step.
    c->states.push_back({std::string(Texts::popupOpenState), Popup::ANIMATION_DURATION, false, {}});
    c->states.push_back({std::string(Texts::popupCloseState), Popup::ANIMATION_DURATION, false, {}});
    return std::shared_ptr<const engine::AnimatorController>(std::move(c));
  }();
  return controller;
}

void prepareRoot(engine::SceneObject& root) {
  if (auto* rect = engine::rectOf(root)) rect->stretch();
  root.addUniqueComponent<engine::CanvasGroup>();
  root.addUniqueComponent<engine::Animator>().setController(animatorController());
}

}  // namespace game::PopupTemplate
