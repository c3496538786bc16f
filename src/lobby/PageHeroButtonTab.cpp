/*
 * Handles taps on the hero page's tabs: it stores the index first, starts the highlight's slide,
 * then runs the callback, which can already read the new tabIndex.
 */
#include "lobby/PageHeroButtonTab.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace game {

void PageHeroButtonTab::onClickTab(int index) {
  switchTab(index, true);
  if (onTabChanged) onTabChanged();
}

void PageHeroButtonTab::switchTab(int index, bool /*animated*/) {
  tabIndex_ = index;
  engine::Text* hand = tabHand.get();
  if (!hand) return;
  // Ends a slide still running, so two tweens never pull the hand towards different labels.
  engine::tween::killAllOn(hand->object());
  engine::Text* label = index >= 0 && index < static_cast<int>(listText.size()) ? listText[static_cast<std::size_t>(index)].get() : nullptr;
  if (!label) return;
  engine::Ref<engine::Text> handRef(*hand);
  engine::Ref<engine::Text> labelRef(*label);
  engine::tween::moveX(hand->transform(), label->transform().position().x, 0.2f)
      .setLink(object())
      .onComplete([handRef, labelRef] {
        if (handRef && labelRef) handRef->setText(labelRef->text());
      });
}

}  // namespace game
