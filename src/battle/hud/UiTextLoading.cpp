/*
 * Runs one endless routine that rebuilds the label from the base word at every step.
 */
#include "battle/hud/UiTextLoading.h"

#include <string>

#include "battle/hud/Texts.h"
#include "engine/ui/Text.h"

namespace game {

void UiTextLoading::start() {
  if (!textLoading)
    if (engine::Text* own = object().getComponent<engine::Text>()) textLoading = engine::Ref<engine::Text>(*own);
  startRoutine(cycle());
}

engine::Routine UiTextLoading::cycle() {
  int dots = 0;
  for (;;) {
    std::string text(Texts::hudLoadingBase);
    for (int i = 0; i < dots; ++i) text += Texts::hudLoadingDot;
    if (engine::Text* label = textLoading.get()) label->setText(text);
    co_await engine::seconds(stepTime);
    // With maxDots at 3 the count runs 0, 1, 2, 3, 0: four steps, 1.2 s a cycle.
    dots = dots < maxDots ? dots + 1 : 0;
  }
}

}  // namespace game
