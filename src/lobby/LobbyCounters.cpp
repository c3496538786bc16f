/*
 * Holds the text setters and animations of the small lobby widgets; both animations are linked to
 * the widget's object, so they do not outlive it.
 */
#include "lobby/LobbyCounters.h"

#include <string>

#include "data/NumberFormatter.h"
#include "engine/tween/Tween.h"
#include "lobby/Texts.h"
#include "engine/ui/Text.h"

namespace game {

void VfxDiamond::setData(std::int64_t value) {
  if (engine::Text* text = textCoinValue.get())
    text->setText(NumberFormatter::formatNumber(static_cast<double>(value), Texts::lobbyDiamondPrefix,
                                                Texts::lobbyDiamondSuffix));
  amount = value;
  // Back to the start, so a widget used again rises the full way.
  if (engine::Transform* mover = move.get()) mover->setLocalPosition(engine::Vector3::zero());
}

void VfxDiamond::showVfx(engine::Vector3, engine::Vector3, std::function<void()>) {
  if (engine::Transform* mover = move.get())
    engine::tween::localMoveY(*mover, riseTo, 1).setEase(engine::tween::Ease::OutQuad).setLink(object());
}

void VfxBonusDiscountCard::startAnim(std::function<void()> action) {
  engine::Transform* card = cardDiscount.get();
  if (!card) {
    // With no card to animate, the action still runs at once, so whatever depends on it goes on.
    if (action) action();
    engine::destroy(object());
    return;
  }
  engine::tween::Sequence sequence = engine::tween::sequence();
  // The move is relative: a card at y 10 rises to 50 while the joined scale runs alongside.
  sequence.append(engine::tween::localMoveY(*card, rise, halfTime).setRelative().setEase(engine::tween::Ease::OutQuad));
  sequence.join(engine::tween::scale(*card, grownScale, halfTime).setEase(engine::tween::Ease::OutQuad));
  // The action may itself destroy the object, so the callback tests this reference afterwards.
  engine::Ref<VfxBonusDiscountCard> self(*this);
  sequence.setLoops(2, engine::tween::LoopType::Yoyo)
      .onComplete([self, action = std::move(action)] {
        if (action) action();
        if (self) engine::destroy(self->object());
      })
      .setLink(object());
}

void PopupLoading::setText(std::string_view text) {
  if (engine::Text* t = textContent.get()) t->setText(std::string(text));
}

}  // namespace game
